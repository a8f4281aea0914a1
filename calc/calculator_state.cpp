// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculator_state.h"

#include <utility>

#include "core/fault.h"

namespace phasomat::calc {
namespace {

// Takes the count the list would have after the change, so 101 passes and 102 throws. Callers ask
// before they touch records_, which leaves the list as it was on a fault.
void RequireLineCount(std::size_t count) {
    if (count > MemoryList::kMaxLines)
        throw RangeFault();
}

}  // namespace

int MemoryList::Count() const {
    return static_cast<int>(records_.size());
}

MemoryRecord& MemoryList::At(int line) {
    RequireLine(line);
    return records_[static_cast<std::size_t>(line)];
}

const MemoryRecord& MemoryList::At(int line) const {
    RequireLine(line);
    return records_[static_cast<std::size_t>(line)];
}

void MemoryList::RequireLine(int line) const {
    // Count() is signed, so -1 is refused here, before At casts the index to an unsigned type
    // where it would become a huge one.
    if (line < 0 || line >= Count())
        throw RangeFault();
}

void MemoryList::RequireRoom() const {
    // Asks for one line more than there is: 100 lines give 101 and pass, 101 give 102 and throw.
    RequireLineCount(records_.size() + 1);
}

void MemoryList::Append(MemoryRecord record) {
    RequireRoom();
    records_.push_back(std::move(record));
}

void MemoryList::Clear() {
    records_.clear();
}

void MemoryList::Replace(std::vector<MemoryRecord> records) {
    RequireLineCount(records.size());
    records_ = std::move(records);
}

NumberStyle StyleOf(const CalculatorState& state) {
    // Any other item index writes as "Normal" does.
    const DisplayKind kind = state.DisplayMode == 1   ? DisplayKind::Engineering
                             : state.DisplayMode == 2 ? DisplayKind::Scientific
                                                      : DisplayKind::Normal;
    return {kind, state.NormalFormat, state.DecimalSeparator};
}

// Writes these two fields only; operands, memory and display mode keep what they hold.
void InitialiseOnWindowCreation(CalculatorState& state) {
    state.NormalFormat = "0.0#####";
    state.OperatorIndex = 0;
}

}  // namespace phasomat::calc
