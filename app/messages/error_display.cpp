// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messages/error_display.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

// Puts each text into a modal box whose exec() holds the caller until the user answers, so the
// result comes straight back and no state is kept between calls.
void MessageBoxErrorDisplay::ShowError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok);
    box.exec();
}

bool MessageBoxErrorDisplay::Ask(const QString& question) {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), question,
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool MessageBoxErrorDisplay::Choose(const QString& question, const QString& first,
                                    const QString& second) {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), question);
    QPushButton* const firstButton = box.addButton(first, QMessageBox::AcceptRole);
    box.addButton(second, QMessageBox::RejectRole);
    box.setDefaultButton(firstButton);
    // Without this Qt would take the one button with the reject role, `second`, for Escape, and
    // dismissing the box would pick the other answer.
    box.setEscapeButton(firstButton);
    box.exec();
    return box.clickedButton() == firstButton;
}

QString ErrorBoxText(const QString& message) {
    // "Datei fehlt" ends above "." and gains a full stop; "Fertig!" stays; an empty message has no
    // back() to look at.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}
