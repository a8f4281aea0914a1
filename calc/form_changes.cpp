// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/form_changes.h"

#include <algorithm>

namespace phasomat::calc {
namespace {

// Compares two calculator states group by group and raises a flag for each group that differs.
// Values go through SameValue, while the overloads of SameTexts cover the written forms, so a
// retyped text counts as a change even when its value stays equal. ChangesBetween sets the flags
// independently of each other, and one action can raise several.
bool SameTexts(const OperandTexts& a, const OperandTexts& b) {
    return a.Component == b.Component && a.Exponential == b.Exponential && a.Angle == b.Angle;
}

bool SameTexts(const ResultTexts& a, const ResultTexts& b) {
    return a.Component == b.Component && a.Exponential == b.Exponential &&
           a.ShownExponential == b.ShownExponential && a.Angle == b.Angle;
}

bool SameRecord(const MemoryRecord& a, const MemoryRecord& b) {
    return SameValue(a.Value, b.Value) && a.Text == b.Text && a.Label == b.Label;
}

}  // namespace

FormChanges ChangesBetween(const CalculatorState& before, const CalculatorState& after) {
    FormChanges changes;
    changes.Operands = !SameValue(before.Operand1, after.Operand1) ||
                       !SameValue(before.Operand2, after.Operand2) ||
                       !SameTexts(before.Operand1Texts, after.Operand1Texts) ||
                       !SameTexts(before.Operand2Texts, after.Operand2Texts);
    // The failed and stale flags are compared on their own: a result that only turns stale keeps
    // its value and texts, yet must be reported.
    changes.Result = !SameValue(before.ResultValue, after.ResultValue) ||
                     before.CalcFailed != after.CalcFailed ||
                     before.ResultStale != after.ResultStale ||
                     !SameTexts(before.ResultFieldTexts, after.ResultFieldTexts);
    changes.Operation = before.OperatorIndex != after.OperatorIndex;
    changes.DisplayKind = before.DisplayMode != after.DisplayMode;
    const std::vector<MemoryRecord>& a = before.Memory.Records();
    const std::vector<MemoryRecord>& b = after.Memory.Records();
    // With both ends given, lists of different length are unequal and neither is read past its
    // end. Records are compared by position, so a changed order counts too.
    changes.MemoryList = !std::equal(a.begin(), a.end(), b.begin(), b.end(), SameRecord);
    return changes;
}

}  // namespace phasomat::calc
