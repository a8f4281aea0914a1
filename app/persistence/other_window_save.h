// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "app/persistence/kept_file.h"
#include "calc/other_window_lines.h"

// Saves a window's lines (`own`, written as `ownBytes`) to `file`, unless another window saved
// it after this one had read it (as `read`): then nothing is written, and this gives the lines
// the window is to show and save in place of its own. They are the saved lines when this
// window added none of its own; else, as the user chooses, the saved lines followed by this
// window's own, or the saved lines alone with this window's own kept aside in a file, which is
// all that is left when appending would make more than `maxLines`. Nothing when this window
// keeps its own: they were written, or the file could not be read and was set aside, or this
// window's own could not be kept aside and the next save meets the file again. `parse` gives
// a content's lines and why it has none; `same` tells two lines apart.
template <class Line, class Parse, class Same>
std::optional<std::vector<Line>> SaveBesideOtherWindows(KeptFile& file, std::vector<Line>& read,
                                                        const std::vector<Line>& own,
                                                        const QByteArray& ownBytes,
                                                        std::size_t maxLines, Parse parse,
                                                        Same same) {
    const std::optional<QByteArray> content = file.Save(ownBytes);
    if (!content) {
        return {};
    }
    auto [saved, problem] = parse(*content);
    if (!QString(problem).isEmpty()) {
        file.Settle({problem, {}});
        file.Save(ownBytes);
        return {};
    }
    phasomat::calc::OtherWindowMeeting<Line> meeting =
        phasomat::calc::MeetSavedLines(read, own, saved, same);
    if (meeting.Outcome == phasomat::calc::OtherWindowOutcome::Ask) {
        const bool fits = meeting.Merged.size() <= maxLines;
        if (fits && file.AskToAppendOwn()) {
            read = std::move(saved);
            return std::move(meeting.Merged);
        }
        if (!file.KeepOwnAside(ownBytes, !fits)) {
            return {};
        }
    }
    read = saved;
    return saved;
}
