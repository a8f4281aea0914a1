// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Has a screen reader speak `message` at once, wherever the focus is.
//
// Screen readers speak a change they see on the control that has the focus and stay silent about
// changes elsewhere. Orca speaks a new description of the focused object, taking the words from
// the event itself; Qt 6.4 sends that event with a reference to the object in place of the words,
// and knows no announcement event yet. So the event goes out here, on the desktop's
// accessibility bus connection that Qt's bridge has opened, carrying the message as the focused
// object's new description. Qt's own change notice goes first, so that a screen reader never takes
// the message for a repeat of the one before. Without an accessibility bus nothing happens.
void AnnounceToScreenReader(const QString& message);
