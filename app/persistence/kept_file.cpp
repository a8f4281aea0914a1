// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/persistence/kept_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <new>

#include "app/persistence/atomic_file.h"

namespace {

QString StandardFolder(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location) + QStringLiteral("/phasomat");
}

}  // namespace

KeptFile::KeptFile(ErrorDisplay& messages, const QString& stem, KeptFileTexts texts,
                   qint64 maxBytes)
    : messages_(messages),
      folder_(StandardFolder(QStandardPaths::GenericDataLocation)),
      stem_(stem),
      filePath_(folder_ + "/" + stem + ".json"),
      texts_(std::move(texts)),
      maxBytes_(maxBytes),
      lock_(filePath_ + QStringLiteral(".lock")) {
    // The lock is held for the whole run; only a dead owner makes it stale, never its age.
    lock_.setStaleLockTime(0);
}

void KeptFile::Open(const Reader& read) {
    Settle(Read(read));
}

QString KeptFile::Read(const Reader& read) const {
    QFile file(filePath_);
    if (!file.exists()) {
        return {};
    }
    // Checked before reading, so that an absurd file is never taken into memory.
    if (file.size() > maxBytes_) {
        return QStringLiteral("die Datei ist zu groß");
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("die Datei lässt sich nicht öffnen (%1)").arg(file.errorString());
    }
    // The readers bound what a file costs; should memory still run out, the file is refused
    // like any other rather than ending the start.
    try {
        return read(file.readAll());
    } catch (const std::bad_alloc&) {
        return QStringLiteral("die Datei ist zu groß");
    }
}

void KeptFile::Settle(const QString& problem) {
    if (problem.isEmpty()) {
        return;
    }
    // Only the window that writes the file may move it aside.
    Claim();
    const QString keptAs = lock_.isLocked() ? MoveAside() : QString();
    if (!keptAs.isEmpty()) {
        messages_.ShowError(texts_.keptAside.arg(problem, keptAs));
    } else {
        blocked_ = true;
        messages_.ShowError(texts_.leftInPlace.arg(filePath_, problem));
    }
}

void KeptFile::Claim() {
    if (claimed_) {
        return;
    }
    claimed_ = true;
    if (!lock_.isLocked() && !TakeLock() && lock_.error() == QLockFile::LockFailedError) {
        messages_.ShowError(texts_.otherWindowKeeps);
    }
}

void KeptFile::Save(const QByteArray& bytes) {
    if (blocked_) {
        return;
    }
    if (!lock_.isLocked() && !TakeLock()) {
        if (lock_.error() != QLockFile::LockFailedError) {
            ReportWriteFailure(QStringLiteral("keine Sperrdatei in „%1“ möglich").arg(folder_));
        }
        return;  // else the other window keeps the file
    }
    const QString failure = WriteAtomically(filePath_, bytes);
    if (failure.isEmpty()) {
        failing_ = false;
    } else {
        ReportWriteFailure(failure);
    }
}

void KeptFile::Remove() {
    if (lock_.isLocked() && !blocked_) {
        QFile file(filePath_);
        if (file.exists() && !file.remove()) {
            messages_.ShowError(texts_.removeFailed.arg(filePath_, file.errorString()));
        }
        lock_.unlock();
    }
    failing_ = false;
}

bool KeptFile::TakeLock() {
    QDir().mkpath(folder_);
    return lock_.tryLock(0);
}

// Under a name that says what happened and when, beside the file; a name already taken gets
// a number, so that no kept file is ever replaced.
QString KeptFile::MoveAside() {
    const QString stem =
        folder_ + "/" + stem_ + QStringLiteral(".unlesbar-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    for (int number = 1; number < 100; ++number) {
        const QString aside =
            stem + (number == 1 ? QString() : QStringLiteral("-%1").arg(number)) + ".json";
        if (QFile::exists(aside)) {
            continue;
        }
        return QFile::rename(filePath_, aside) ? aside : QString();
    }
    return {};
}

void KeptFile::ReportWriteFailure(const QString& reason) {
    if (!failing_) {
        messages_.ShowError(texts_.writeFailed.arg(filePath_, reason));
    }
    failing_ = true;
}
