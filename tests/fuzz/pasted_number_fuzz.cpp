// SPDX-License-Identifier: GPL-3.0-or-later
// Any clipboard text: reading it never throws; a number read fills its fields with texts
// taken from the pasted text, each a number StrToZahl takes, and written back in the
// program's own form it reads to the same fields; a refusal quotes the text on one line.
// Input: one byte choosing the decimal separator, then the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/pasted_number.h"
#include "core/fault.h"
#include "core/str_to_zahl.h"
#include "fuzz_report.h"
#include "value_input.h"

namespace phasomat::fuzz {
namespace {

using calc::PastedNumber;
using calc::PasteGroup;
using calc::PasteReading;

bool IsNumber(std::string_view text) {
    Extended value = 0;
    try {
        return StrToZahl(text, value);
    } catch (const Fault&) {
        return false;
    }
}

// Typed by the user, or the "0" of a missing part.
bool FromText(std::string_view field, std::string_view text) {
    return field == "0" || text.find(field) != std::string_view::npos;
}

std::string Describe(std::string_view text, std::string_view separator,
                     const PasteReading& reading) {
    std::string shown =
        "text \"" + std::string(text) + "\", separator \"" + std::string(separator) + "\": ";
    if (!reading.Number)
        return shown + "refused with \"" + reading.Message + "\"";
    const PastedNumber& number = *reading.Number;
    return shown + (number.Group == PasteGroup::Component ? "component" : "exponential") + " \"" +
           number.First + "\" \"" + number.Sign + "\" \"" + number.Second + "\"";
}

void CheckNumber(std::string_view text, std::string_view separator, const PasteReading& reading) {
    const PastedNumber& number = *reading.Number;
    const auto describe = [&] { return Describe(text, separator, reading); };
    Require(reading.Message.empty(), "no message with a number", describe);
    Require(number.Sign == "+" || number.Sign == "-", "the sign field gets a sign", describe);
    Require(IsNumber(number.First) && IsNumber(number.Second), "both fields hold numbers",
            describe);
    Require(number.Second.front() != '+' && number.Second.front() != '-',
            "the sign is taken off the second number", describe);
    Require(FromText(number.First, text) && FromText(number.Second, text), "the numbers as typed",
            describe);

    const std::string written = number.First +
                                (number.Group == PasteGroup::Component ? " +j " : " *e^j ") +
                                (number.Sign == "-" ? "-" : "") + number.Second;
    // A number alone gains the other part's "0" and may pass the length limit.
    if (written.size() > 200)
        return;
    const PasteReading again = calc::ReadPastedNumber(written, separator);
    Require(again.Number && again.Number->Group == number.Group &&
                again.Number->First == number.First && again.Number->Sign == number.Sign &&
                again.Number->Second == number.Second,
            "the program's own form of it reads the same", describe);
}

void CheckRefusal(std::string_view text, std::string_view separator, const PasteReading& reading) {
    const auto describe = [&] { return Describe(text, separator, reading); };
    Require(!reading.Message.empty(), "a refusal says why", describe);
    for (const char c : reading.Message)
        Require(static_cast<unsigned char>(c) >= 0x20, "the message stays on one line", describe);
}

}  // namespace
}  // namespace phasomat::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace phasomat::fuzz;
    if (size == 0)
        return 0;
    const std::string_view separator = SeparatorFor(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const phasomat::calc::PasteReading reading = phasomat::calc::ReadPastedNumber(text, separator);
    if (reading.Number)
        CheckNumber(text, separator, reading);
    else
        CheckRefusal(text, separator, reading);
    return 0;
}
