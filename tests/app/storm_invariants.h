// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "tests/app/storm_actions.h"
#include "tests/app/window_snapshot.h"

// What the storm remembers between actions beyond what the window shows.
struct StormModel {
    QList<int> lineModes;               // the display kind each memory line was stored in
    bool resultFieldTypedInto = false;  // the one editable result field holds the user's text
};

// What must hold after every action, judged from the window before and after it and the
// messages it showed: only the known messages, and only where something can fail; no "nan"
// or "inf" anywhere; nothing changed that the action cannot change; the memory list as the
// action leaves it, at most 101 lines, each new one in the display kind of its moment; the
// result colours by the rules; every written text of the right shape. Returns what is
// wrong, empty when nothing is, and brings the model up to date.
QString CheckInvariants(const StormAction& action, const WindowSnapshot& before,
                        const WindowSnapshot& after, const QStringList& messages,
                        StormModel& model);
