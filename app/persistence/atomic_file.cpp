// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/persistence/atomic_file.h"

#include <QSaveFile>

// Writes through QSaveFile and stops at the first failing step, whose reason errorString then
// gives.
QString WriteAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
        return {};
    }
    return file.errorString();
}
