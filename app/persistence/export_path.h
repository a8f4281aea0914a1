// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStandardPaths>
#include <QString>
#include <QWidget>

// The folder an export dialog starts in: the desktop's folder for `location` where it exists,
// else the home folder. A folder that does not exist would have Qt's dialog open in the
// program's working folder instead.
QString ExportStartFolder(QStandardPaths::StandardLocation location);

// The file an export goes to, asked in Qt's own dialog, starting with `fileName` in the
// export start folder for documents; empty when the user cancelled.
QString AskExportPath(QWidget* parent, const QString& caption, const QString& fileName,
                      const QString& filter);
