// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "app/messages/error_display.h"
#include "calc/calculator_state.h"

// Writes the memory list as CSV to `path` at once and whole, numbers with `decimalSeparator`.
// Gives the system's reason when the write failed, nothing when it succeeded.
QString WriteMemoryCsv(const QString& path, const std::vector<phasomat::calc::MemoryRecord>& lines,
                       const QString& decimalSeparator);

// "Als CSV exportieren…": asks for the file in Qt's own dialog, then writes it; a failure is
// told in German.
void ExportMemoryCsv(QWidget* parent, const std::vector<phasomat::calc::MemoryRecord>& lines,
                     const QString& decimalSeparator, ErrorDisplay& messages);
