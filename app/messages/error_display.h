// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Shows a fault that ended an event handler. The window takes one, so that tests can listen.
class ErrorDisplay {
public:
    virtual ~ErrorDisplay() = default;
    virtual void ShowError(const QString& text) = 0;
};

// The modal stop box with one OK button and the application's title as caption.
class MessageBoxErrorDisplay : public ErrorDisplay {
public:
    void ShowError(const QString& text) override;
};

// The message as the box shows it: a full stop is added unless the message already ends in
// a character at or below "." (a full stop, a blank, an exclamation mark).
QString ErrorBoxText(const QString& message);
