// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/persistence/export_path.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

// Asks where to save, with folder and file name already filled in. The home folder steps in when
// the system names no documents folder.
QString AskExportPath(QWidget* parent, const QString& caption, const QString& fileName,
                      const QString& filter) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(
        parent, caption, QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(fileName),
        filter, nullptr, QFileDialog::DontUseNativeDialog);
}
