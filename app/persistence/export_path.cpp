// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/persistence/export_path.h"

#include <QDir>
#include <QFileDialog>

// Asks where an export goes, offering the suggested name inside a start folder that exists.
QString ExportStartFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    // QDir takes an empty path for the working folder, which exists, so the empty answer needs its
    // own test.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

QString AskExportPath(QWidget* parent, const QString& caption, const QString& fileName,
                      const QString& filter) {
    return QFileDialog::getSaveFileName(
        parent, caption,
        QDir(ExportStartFolder(QStandardPaths::DocumentsLocation)).filePath(fileName), filter,
        nullptr, QFileDialog::DontUseNativeDialog);
}
