// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>
#include <QString>
#include <string>

// Has a screen reader speak `message` at once, wherever the focus is.
//
// Screen readers speak a change they see on the control that has the focus and stay silent about
// changes elsewhere. Orca speaks a new description of the focused object, taking the words from
// the event itself; Qt 6.4 knows no announcement event yet. So the message goes out as the
// focused object's new description (see TellDescription). Orca speaks each such event, a repeat
// of the one before too.
void AnnounceToScreenReader(const QString& message);
inline void AnnounceToScreenReader(const std::string& message) {
    AnnounceToScreenReader(QString::fromStdString(message));
}

// Tells the desktop's accessibility bus that `object` has the new `description`, with the words
// in the event, where Qt 6.4's own event carries a reference to the object in their place (which
// Orca cannot speak). Sent on the connection that Qt's bridge has opened; without an
// accessibility bus nothing happens.
void TellDescription(QAccessibleInterface* object, const QString& description);
