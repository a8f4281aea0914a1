// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include "app/messages/error_display.h"
#include "calc/expression/tape.h"

// Writes the tape as plain UTF-8 text to `path` at once and whole. Gives the system's reason
// when the write failed, nothing when it succeeded.
QString WriteTapeText(const QString& path, const phasomat::calc::Tape& tape);

// "Als Text exportieren…": asks for the file in Qt's own dialog, then writes it; a failure is
// told in German.
void ExportTapeText(QWidget* parent, const phasomat::calc::Tape& tape, ErrorDisplay& messages);
