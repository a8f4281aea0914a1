// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// The file an export goes to, asked in Qt's own dialog, starting in the documents folder with
// `fileName`; empty when the user cancelled.
QString AskExportPath(QWidget* parent, const QString& caption, const QString& fileName,
                      const QString& filter);
