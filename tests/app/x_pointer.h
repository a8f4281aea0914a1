// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QStringList>
#include <QWidget>

// The X server's own pointer, moved and pressed with xdotool: the window hears of it through
// its event queue, as of a user's hand.

// xdotool commands that move the pointer to the centre of `control`.
inline QStringList PointerTo(const QWidget* control) {
    const QPoint centre = control->mapToGlobal(control->rect().center());
    return {"mousemove", QString::number(centre.x()), QString::number(centre.y())};
}

inline bool Xdotool(const QStringList& commands) {
    return QProcess::execute("xdotool", commands) == 0;
}
