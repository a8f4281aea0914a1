// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/recalculation_queue.h"

#include <algorithm>

namespace phasomat::calc {

// The lines before Next() are up to date with every change so far: going back for a new one,
// the earlier changes still count only from where they had come.
void RecalculationQueue::Reach(std::size_t line) {
    if (line >= next_)
        return;
    if (next_ != kNone) {
        for (auto& [name, from] : changedFrom_)
            from = std::max(from, next_);
        if (everyFrom_ != kNone)
            everyFrom_ = std::max(everyFrom_, next_);
    }
    next_ = line;
}

void RecalculationQueue::Mark(std::size_t line) {
    Reach(line);
    if (marked_.size() <= line)
        marked_.resize(line + 1);
    marked_[line] = true;
}

void RecalculationQueue::MarkFrom(std::size_t line) {
    Reach(line);
    everyFrom_ = std::min(everyFrom_, line);
}

void RecalculationQueue::NameChanged(std::string_view name, std::size_t line) {
    Reach(line);
    const auto [found, added] = changedFrom_.try_emplace(std::string(name), line);
    if (!added)
        found->second = std::min(found->second, line);
}

bool RecalculationQueue::NextIsDue(std::string_view own,
                                   const std::vector<std::string>& names) const {
    if (next_ >= everyFrom_ || (next_ < marked_.size() && marked_[next_]))
        return true;
    // A line whose own name changed may now be refused as taken, or no longer.
    const auto changed = [&](std::string_view name) {
        const auto found = changedFrom_.find(std::string(name));
        return found != changedFrom_.end() && found->second <= next_;
    };
    return (!own.empty() && changed(own)) || std::ranges::any_of(names, changed);
}

void RecalculationQueue::Advance(std::size_t end) {
    if (next_ < marked_.size())
        marked_[next_] = false;
    if (++next_ >= end)
        Clear();
}

void RecalculationQueue::Evaluated(std::size_t line, std::size_t end) {
    if (next_ == line)
        Advance(end);
}

void RecalculationQueue::Clear() {
    next_ = everyFrom_ = kNone;
    marked_.clear();
    changedFrom_.clear();
}

}  // namespace phasomat::calc
