// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Shows a fault that ended an event handler, or asks what to do. The window takes one, so that
// tests can listen and answer.
class ErrorDisplay {
public:
    virtual ~ErrorDisplay() = default;
    virtual void ShowError(const QString& text) = 0;
    // A question with the answers yes and no; true for yes. No is the answer that changes
    // nothing, and the answer of a display that cannot ask.
    virtual bool Ask(const QString& /*question*/) { return false; }
    // A choice between two answers, each named as its button; true for the first, which is
    // the default and the answer of a display that cannot ask.
    virtual bool Choose(const QString& /*question*/, const QString& /*first*/,
                        const QString& /*second*/) {
        return true;
    }
};

// The modal stop box with one OK button and the application's title as caption; a question
// in the modal question box with Yes and No, No the default; a choice there with its two
// buttons, the first the default and Escape's.
class MessageBoxErrorDisplay : public ErrorDisplay {
public:
    void ShowError(const QString& text) override;
    bool Ask(const QString& question) override;
    bool Choose(const QString& question, const QString& first, const QString& second) override;
};

// The message as the box shows it: a full stop is added unless the message already ends in
// a character at or below "." (a full stop, a blank, an exclamation mark).
QString ErrorBoxText(const QString& message);
