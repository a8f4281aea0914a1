// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/other_window_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace phasomat::calc {
namespace {

using Lines = std::vector<std::string>;

struct Case {
    const char* what;
    Lines read, own, saved;
    OtherWindowOutcome outcome;
    Lines merged;
};

const auto kSame = [](const std::string& a, const std::string& b) { return a == b; };

// The other window's lines always stay whole and first; this window's own lines follow, each
// one that it did not read, also repeated and edited ones.
TEST(MeetSavedLines, KeepsTheSavedLinesAndAddsOnlyWhatThisWindowAdded) {
    const Case cases[] = {
        {"unchanged", {"a"}, {"a"}, {"a", "b"}, OtherWindowOutcome::TakeSaved, {"a", "b"}},
        {"only deleted", {"a", "b"}, {"b"}, {"c"}, OtherWindowOutcome::TakeSaved, {"c"}},
        {"cleared", {"a"}, {}, {"a", "b"}, OtherWindowOutcome::TakeSaved, {"a", "b"}},
        {"appended", {"a"}, {"a", "x"}, {"a", "b"}, OtherWindowOutcome::Ask, {"a", "b", "x"}},
        {"from nothing", {}, {"x", "y"}, {"b"}, OtherWindowOutcome::Ask, {"b", "x", "y"}},
        {"edited", {"a", "b"}, {"a2", "b"}, {"a", "b"}, OtherWindowOutcome::Ask, {"a", "b", "a2"}},
        {"repeated", {"a"}, {"a", "a"}, {"c"}, OtherWindowOutcome::Ask, {"c", "a"}},
        {"reordered", {"a", "b"}, {"b", "a", "x"}, {}, OtherWindowOutcome::Ask, {"x"}},
    };
    for (const Case& c : cases) {
        const OtherWindowMeeting<std::string> meeting =
            MeetSavedLines(c.read, c.own, c.saved, kSame);
        EXPECT_EQ(meeting.Outcome, c.outcome) << c.what;
        EXPECT_EQ(meeting.Merged, c.merged) << c.what;
    }
}

}  // namespace
}  // namespace phasomat::calc
