// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/frequency/axis_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "calc/diagram/round_step.h"
#include "core/zahl_to_ing_str.h"

namespace phasomat::frequency {
namespace {

// The prefixes of the exponents -15, -12, ..., 12.
constexpr std::array<std::string_view, 10> kPrefixes{"f", "p", "n", "µ", "m",
                                                     "",  "k", "M", "G", "T"};

// Ticks a hair outside the range, from the rounding of log10 and of products, still count.
constexpr double kTolerance = 1e-9;

// The tolerance is relative to each limit: from 10 on, a value of 9.99999999 still counts. This
// widens the range only for positive limits, as on a logarithmic axis; below zero it would narrow
// it.
bool Inside(double value, double from, double to) {
    return value >= from * (1 - kTolerance) && value <= to * (1 + kTolerance);
}

}  // namespace

std::string PrefixedText(double value, std::string_view unit, std::string_view decimalSeparator) {
    if (value == 0)
        return unit.empty() ? "0" : "0 " + std::string(unit);
    // Engineering notation gives the mantissa and an exponent in steps of three.
    const std::string text = ZahlToIngStr(3, Extended(value), decimalSeparator);
    // Splits at the "E", which the text must contain: what precedes it is the mantissa, what
    // follows is read as a whole number.
    const std::size_t e = text.find('E');
    std::string mantissa = text.substr(0, e);
    int exponent = std::stoi(text.substr(e + 1));
    // Rounded up to a thousand, as 1e-6 in binary is a hair below it: the next prefix.
    if (mantissa.starts_with("1000") || mantissa.starts_with("-1000")) {
        // Only the sign survives: "1000" with exponent -9 becomes "1" with -6, which is written
        // with "µ".
        mantissa = mantissa.starts_with("-") ? "-1" : "1";
        exponent += 3;
    }
    // Zeros may go only behind a separator, or "100" would shrink to "1". "2,50" becomes "2,5";
    // "3,00" becomes "3," and then loses the separator as well.
    if (mantissa.find(decimalSeparator) != std::string::npos) {
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.ends_with(decimalSeparator))
            mantissa.resize(mantissa.size() - decimalSeparator.size());
    }
    // Exponent 0 gives index 5, the empty prefix; -6 gives 3, "µ". Beyond the table, as for 15
    // with index 10, the untouched text with its exponent is returned instead of the altered
    // mantissa.
    const int index = exponent / 3 + 5;
    if (index < 0 || index >= static_cast<int>(kPrefixes.size()))
        return text + (unit.empty() ? "" : " " + std::string(unit));
    const std::string suffix =
        std::string(kPrefixes[static_cast<std::size_t>(index)]) + std::string(unit);
    return suffix.empty() ? mantissa : mantissa + " " + suffix;
}

std::vector<Tick> DecadeTicks(double from, double to, std::string_view unit,
                              std::string_view decimalSeparator) {
    std::vector<Tick> ticks;
    // The tolerance keeps a logarithm that lands just below a whole number in its own decade. A
    // range from 20 to 5000 gives the decades 1 to 3.
    const int first = static_cast<int>(std::floor(std::log10(from) + kTolerance));
    const int last = static_cast<int>(std::floor(std::log10(to) + kTolerance));
    const bool withinDecade = first == last;
    for (int exponent = first; exponent <= last; ++exponent) {
        const double decade = std::pow(10.0, exponent);
        for (int mantissa = 1; mantissa <= 9; ++mantissa) {
            const double value = mantissa * decade;
            // The first and last decades are walked in full, so their multiples beyond the range
            // are dropped here: 10 for a range that starts at 20.
            if (!Inside(value, from, to))
                continue;
            const bool labelled =
                mantissa == 1 || (withinDecade && (mantissa == 2 || mantissa == 5));
            ticks.push_back({value, labelled ? PrefixedText(value, unit, decimalSeparator) : ""});
        }
    }
    const bool anyLabel =
        std::any_of(ticks.begin(), ticks.end(), [](const Tick& t) { return !t.Text.empty(); });
    // Happens only within one decade, since a longer range contains a power of ten. From 60 to 90
    // no multiple by 1, 2 or 5 fits, so both ends get a label and the short ticks stay between
    // them.
    if (!anyLabel) {
        ticks.insert(ticks.begin(), {from, PrefixedText(from, unit, decimalSeparator)});
        ticks.push_back({to, PrefixedText(to, unit, decimalSeparator)});
    }
    return ticks;
}

namespace {

// Multiples of `width` from `from` to `to`, each written by `text`.
template <typename Text>
std::vector<Tick> Multiples(double from, double to, double width, Text&& text) {
    std::vector<Tick> ticks;
    // Written this way round to stop NaN as well as zero and negative widths, with which the loop
    // might not end.
    if (!(width > 0))
        return ticks;
    // Counts whole multiples: from -7 with width 5 it starts at n = -1, which is -5. From -2 the
    // start is a negative zero, which the test for n == 0 turns into a plain 0, so that no "-0" is
    // written.
    for (double n = std::ceil(from / width - kTolerance); n * width <= to + width * kTolerance;
         ++n) {
        // Multiples, not sums, so that zero is zero and 0,3 is not 0,30000000000000004.
        const double value = n == 0 ? 0 : n * width;
        ticks.push_back({value, text(value)});
    }
    return ticks;
}

}  // namespace

std::vector<Tick> LinearTicks(double from, double to, int count, std::string_view unit,
                              std::string_view decimalSeparator) {
    // The width is rounded up, so `count` bounds the intervals: 0 to 7 with 5 asks for at least
    // 1.4, takes 2 and gives 0, 2, 4, 6.
    const double width = diagram::RoundStepAtLeast((to - from) / count).Value();
    return Multiples(from, to, width,
                     [&](double value) { return PrefixedText(value, unit, decimalSeparator); });
}

std::vector<Tick> PlainTicks(double from, double to, int count, std::string_view unit,
                             std::string_view decimalSeparator, const std::vector<double>& steps) {
    const auto fits = [&](double step) { return (to - from) / step <= count; };
    // Takes the first step that fits, so `steps` must ascend for the finest one to win. For a span
    // of 200 and a count of 5, 30 gives 6.7 intervals and 45 gives 4.4, so 45 is chosen.
    const auto chosen = std::find_if(steps.begin(), steps.end(), fits);
    const diagram::RoundStep round = diagram::RoundStepAtLeast((to - from) / count);
    const double width = chosen != steps.end() ? *chosen : round.Value();
    // Steps from the list are written without decimals and so must be whole numbers. A round step
    // of 0.5 has exponent -1 and gets one decimal; one of 20 gets none.
    const int decimals = chosen != steps.end() ? 0 : std::max(0, -round.Exponent);
    return Multiples(from, to, width, [&](double value) {
        std::string text(32, '\0');
        text.resize(static_cast<std::size_t>(
            std::snprintf(text.data(), text.size(), "%.*f", decimals, value)));
        // Replaces the point that printf writes in the C locale; a text without decimals has none
        // and stays as it is.
        if (const std::size_t point = text.find('.'); point != std::string::npos)
            text.replace(point, 1, decimalSeparator);
        return unit.empty() ? text : text + " " + std::string(unit);
    });
}

}  // namespace phasomat::frequency
