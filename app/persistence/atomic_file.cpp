// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/persistence/atomic_file.h"

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

// `path`, a dot, six random letters and this ending: a name no other program gives a file.
constexpr char kTemporaryEnding[] = ".neu";

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::generic_category().message(error));
}

// QFile (and QSaveFile, whose commit does not look at the flush's result) buffers small
// writes, so that a full disk shows only at the flush; the sync may fail too.
QString WriteAndSync(QFile& file, const QByteArray& bytes) {
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0) {
            return file.errorString();
        }
        written += now;
    }
    if (!file.flush()) {
        return file.errorString();
    }
    // A file system that cannot sync (EINVAL) keeps the bytes as well as it can.
    if (fsync(file.handle()) != 0 && errno != EINVAL) {
        return SystemReason(errno);
    }
    return {};
}

}  // namespace

QString WriteAtomically(const QString& path, const QByteArray& bytes) {
    QTemporaryFile file(path + QStringLiteral(".XXXXXX") + kTemporaryEnding);
    if (!file.open()) {
        return file.errorString();
    }
    const QFileInfo old(path);
    file.setPermissions(old.exists() ? old.permissions()
                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                           QFile::ReadOther);
    if (QString failure = WriteAndSync(file, bytes); !failure.isEmpty()) {
        return failure;  // the temporary file goes with `file`
    }
    file.close();
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0) {
        return SystemReason(errno);
    }
    file.setAutoRemove(false);
    return {};
}

void RemoveInterruptedWrites(const QString& path) {
    const QFileInfo target(path);
    const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z]{6}") +
        QRegularExpression::escape(kTemporaryEnding)));
    QDir folder = target.dir();
    const QStringList names = folder.entryList(
        {target.fileName() + QStringLiteral(".*") + kTemporaryEnding}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (ours.match(name).hasMatch()) {
            folder.remove(name);
        }
    }
}
