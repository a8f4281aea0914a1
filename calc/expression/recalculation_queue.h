// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace phasomat::calc {

// The lines of a tape still to be recalculated after changes, taken in the order of the lines
// so that each is evaluated after every line it reads. A line is due when it was marked, when
// every line from some place on is, or when it reads a name that changed before it. Changes
// that come while lines are still due join them: each name remembers the first line it
// changed for, so that lines passed already are not evaluated again for an earlier change.
class RecalculationQueue {
public:
    // No line is due.
    bool Empty() const { return next_ == kNone; }
    // Every line before Next() is up to date.
    std::size_t Next() const { return next_; }

    void Mark(std::size_t line);
    void MarkFrom(std::size_t line);
    // The lines from `line` on that read `name`.
    void NameChanged(std::string_view name, std::size_t line);

    // Whether line Next(), which assigns `own` and reads `names`, is due.
    bool NextIsDue(std::string_view own, const std::vector<std::string>& names) const;
    // Line Next() is up to date; `end` is the number of lines that can be due.
    void Advance(std::size_t end);
    // Line `line`, up to date and evaluated anew, need not be evaluated when reached.
    void Evaluated(std::size_t line, std::size_t end);
    void Clear();

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    void Reach(std::size_t line);

    std::size_t next_ = kNone;
    std::size_t everyFrom_ = kNone;
    std::vector<bool> marked_;
    std::unordered_map<std::string, std::size_t> changedFrom_;
};

}  // namespace phasomat::calc
