// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/frequency/sweep_range.h"

#include <cmath>

#include "calc/expression/evaluator.h"
#include "calc/expression/parser.h"
#include "core/extended_to_double.h"

namespace phasomat::frequency {
namespace {

// Reads the ends of a range from typed text, checks that the range can be swept and lays out its
// points. RangeProblem has to return none before SweepParameters runs, because the latter takes
// the logarithm of From and casts the step count to int without testing either. Both get their
// interval count from Steps, so the limit is tested on the same count that the points are built
// from.
double Decades(const SweepRange& range) {
    return std::log10(ToDouble(range.To)) - std::log10(ToDouble(range.From));
}

// Intervals between the points.
double Steps(const SweepRange& range) {
    // The default range, 10 to 100000 at density 50, spans 4 decades and so has 200 intervals and
    // 201 points. A broken interval is rounded up; on a linear scale 50 points have 49 intervals.
    return range.Scale == SweepScale::Logarithmic ? std::ceil(Decades(range) * range.Density)
                                                  : range.Density - 1;
}

}  // namespace

std::optional<Extended> RangeValue(std::string_view text, std::string_view decimalSeparator) {
    try {
        const calc::ParsedLine parsed = calc::ParseLine(text, decimalSeparator);
        if (!parsed.Name.empty())
            return std::nullopt;
        const calc::Evaluation value =
            calc::Evaluate(parsed.Expression, [](std::string_view) { return calc::NameValue{}; });
        // Even a tiny imaginary part refuses the text, since the comparison with 0 is exact.
        if (value.State != calc::LineState::Valid || !(value.Value.Im() == 0))
            return std::nullopt;
        return value.Value.Re();
    } catch (const calc::InputRefusal&) {
        return std::nullopt;
    }
}

std::optional<std::string> RangeProblem(const SweepRange& range) {
    if (!(range.From < range.To))
        return "Der Bereich muss von einem kleineren zu einem größeren Wert gehen";
    if (range.Scale == SweepScale::Logarithmic && !(range.From > 0))
        return "Ein logarithmischer Bereich muss über 0 beginnen";
    if (range.Density < 2)
        return "Es braucht mindestens 2 Punkte";
    // Compared while still a double, so that a huge count is refused before SweepParameters
    // narrows it to int.
    if (Steps(range) + 1 > kMaxSweepPoints)
        return "Mehr als " + std::to_string(kMaxSweepPoints) + " Punkte sind zu viele";
    return std::nullopt;
}

std::vector<Extended> SweepParameters(const SweepRange& range) {
    const int steps = static_cast<int>(Steps(range));
    std::vector<Extended> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    points.push_back(range.From);
    const Extended width = checked::Sub(range.To, range.From);
    for (int k = 1; k < steps; ++k) {
        // A whole decade is a power of ten exactly, so 10, 100, 1000 from 1 are hit exactly.
        const Extended point =
            range.Scale == SweepScale::Logarithmic
                ? checked::Mul(range.From, std::pow(10.0, double(k) / range.Density))
                : checked::Add(range.From, checked::Div(checked::Mul(width, k), steps));
        // Rounding in Steps can give one interval too many, and the last computed point would then
        // meet To. Stopping here keeps the points strictly rising, with To in the list once.
        if (!(point < range.To))
            break;
        points.push_back(point);
    }
    // The end is added as given, so the last logarithmic interval may be shorter: 1 to 20 at
    // density 2 gives 1, about 3.16, 10 and 20.
    points.push_back(range.To);
    return points;
}

}  // namespace phasomat::frequency
