// SPDX-License-Identifier: GPL-3.0-or-later
// Any file text: the saved list's reader either refuses it as a whole, with a reason and no
// line, or takes a list the window could hold (at most 101 lines, texts within their limits,
// each label the one its line shows), which the writer writes and the reader reads back
// unchanged, every value to the bit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/memory_list.h"
#include "calc/saved_list_format.h"
#include "core/extended_bits.h"
#include "fuzz_report.h"

namespace phasomat::fuzz {
namespace {

bool SameBits(const calc::Phasor& a, const calc::Phasor& b) {
    return BitsOf(a.Re()) == BitsOf(b.Re()) && BitsOf(a.Im()) == BitsOf(b.Im()) &&
           BitsOf(a.Betrag()) == BitsOf(b.Betrag()) && BitsOf(a.Phi()) == BitsOf(b.Phi());
}

std::string Describe(std::string_view text, const calc::SavedListReading& reading) {
    return "file of " + std::to_string(text.size()) + " bytes, " +
           std::to_string(reading.Lines.size()) + " lines read, problem \"" + reading.Problem +
           "\"";
}

}  // namespace
}  // namespace phasomat::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace phasomat;
    using namespace phasomat::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const calc::SavedListReading reading = calc::ReadSavedList(text);
    const auto describe = [&] { return Describe(text, reading); };
    if (!reading.Problem.empty()) {
        Require(reading.Lines.empty(), "a refused file gives no line", describe);
        return 0;
    }
    Require(reading.Lines.size() <= calc::MemoryList::kMaxLines, "at most 101 lines", describe);
    for (const calc::MemoryRecord& line : reading.Lines) {
        Require(calc::ShownLine(line).size() <= calc::kMaxLineBytes &&
                    line.Label.size() <= calc::kMaxLabelBytes,
                "texts within their limits", describe);
    }
    const calc::SavedListReading again = calc::ReadSavedList(calc::WriteSavedList(reading.Lines));
    Require(again.Problem.empty() && again.Lines.size() == reading.Lines.size(),
            "what was read is written readably", describe);
    for (std::size_t i = 0; i < again.Lines.size(); ++i) {
        Require(calc::ShownLine(again.Lines[i]) == calc::ShownLine(reading.Lines[i]) &&
                    SameBits(again.Lines[i].Value, reading.Lines[i].Value),
                "what was read comes back unchanged", describe);
    }
    return 0;
}
