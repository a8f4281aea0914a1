// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

namespace phasomat::calc {

// What a window does with the lines of a kept file (memory list, tape) that another window
// saved after this one had read it.
enum class OtherWindowOutcome {
    TakeSaved,  // this window added no line of its own: it shows the saved lines
    Ask,        // both have lines the other lacks: the user chooses
};

template <class Line>
struct OtherWindowMeeting {
    OtherWindowOutcome Outcome;
    // The saved lines, then this window's lines that were not among those it read, in its
    // order: nothing of either is lost. A line this window deleted comes back, since the other
    // window may still have meant it.
    std::vector<Line> Merged;
};

// `read` as this window read the file, `own` as it is now, `saved` as the file is now; `same`
// tells two lines apart.
template <class Line, class Same>
OtherWindowMeeting<Line> MeetSavedLines(const std::vector<Line>& read, const std::vector<Line>& own,
                                        std::vector<Line> saved, Same same) {
    // A window mostly adds behind what it read; the rest is matched line by line, each line
    // read standing for one own line at most.
    std::size_t common = 0;
    while (common < read.size() && common < own.size() && same(read[common], own[common])) {
        ++common;
    }
    std::vector<bool> matched(read.size(), false);
    std::vector<Line> added;
    for (std::size_t i = common; i < own.size(); ++i) {
        bool found = false;
        for (std::size_t j = common; j < read.size() && !found; ++j) {
            if (!matched[j] && same(read[j], own[i])) {
                matched[j] = found = true;
            }
        }
        if (!found) {
            added.push_back(own[i]);
        }
    }
    const OtherWindowOutcome outcome =
        added.empty() ? OtherWindowOutcome::TakeSaved : OtherWindowOutcome::Ask;
    saved.insert(saved.end(), added.begin(), added.end());
    return {outcome, std::move(saved)};
}

}  // namespace phasomat::calc
