// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/persistence/kept_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <new>

#include "app/persistence/atomic_file.h"
#include "calc/newer_version.h"

namespace {

QString StandardFolder(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location) + QStringLiteral("/phasomat");
}

// What a window saw of its file: no file, or a content whose fingerprint matches no other;
// kUnknown matches no content at all.
const QByteArray kNoFile;
const QByteArray kUnknown = QByteArrayLiteral("?");

QByteArray Fingerprint(const QByteArray& content) {
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

}  // namespace

const QString KeptFile::kAppendOwn = QStringLiteral("Eigenen Stand anhängen");
const QString KeptFile::kTakeSaved = QStringLiteral("Gespeicherten Stand übernehmen");

KeptFile::KeptFile(ErrorDisplay& messages, const QString& stem, KeptFileTexts texts,
                   qint64 maxBytes)
    : messages_(messages),
      folder_(StandardFolder(QStandardPaths::GenericDataLocation)),
      stem_(stem),
      filePath_(folder_ + "/" + stem + ".json"),
      texts_(std::move(texts)),
      maxBytes_(maxBytes),
      lock_(filePath_ + QStringLiteral(".lock")),
      seen_(kUnknown) {
    // The lock is held for the whole run; only a dead owner makes it stale, never its age.
    lock_.setStaleLockTime(0);
}

void KeptFile::Open(const Reader& read) {
    Settle(Read(read));
}

KeptFile::Reading KeptFile::Read(const Reader& read) const {
    if (!QFileInfo::exists(filePath_)) {
        return {{}, kNoFile};
    }
    QByteArray bytes;
    QString problem = ReadBytes(bytes);
    // The readers bound what a file costs; should memory still run out, the file is refused
    // like any other rather than ending the start.
    try {
        if (problem.isEmpty()) {
            problem = read(bytes);
        }
    } catch (const std::bad_alloc&) {
        problem = QStringLiteral("die Datei ist zu groß");
    }
    return {problem, Fingerprint(bytes)};
}

// The file's content, or why it cannot be read.
QString KeptFile::ReadBytes(QByteArray& bytes) const {
    QFile file(filePath_);
    if (QFileInfo(filePath_).isDir()) {
        return QStringLiteral("unter diesem Namen liegt ein Ordner, keine Datei");
    }
    // Checked before reading, so that an absurd file is never taken into memory.
    if (file.size() > maxBytes_) {
        return QStringLiteral("die Datei ist zu groß");
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("die Datei lässt sich nicht öffnen (%1)").arg(file.errorString());
    }
    try {
        bytes = file.readAll();
    } catch (const std::bad_alloc&) {
        return QStringLiteral("die Datei ist zu groß");
    }
    return {};
}

void KeptFile::Settle(const Reading& reading) {
    seen_ = reading.seen;
    const QString& problem = reading.problem;
    if (problem.isEmpty()) {
        return;
    }
    // Only the window that writes the file may move it aside. A folder is no file, and its
    // new name does not pretend to be one.
    Claim();
    const bool folder = QFileInfo(filePath_).isDir();
    const QString keptAs = !lock_.isLocked() ? QString()
                           : folder
                               ? MoveAside(QStringLiteral("ordner"), QString())
                               : MoveAside(QStringLiteral("unlesbar"), QStringLiteral(".json"));
    if (!keptAs.isEmpty()) {
        seen_ = kNoFile;
    }
    if (keptAs.isEmpty()) {
        blocked_ = true;
        messages_.ShowError(texts_.leftInPlace.arg(filePath_, problem));
    } else if (folder) {
        messages_.ShowError(texts_.folderAside.arg(filePath_, keptAs));
    } else if (phasomat::calc::IsNewerVersionProblem(problem.toStdString())) {
        // The program starts empty; the user's data lies only in the kept file.
        messages_.ShowError(texts_.keptAside.arg(problem, keptAs) + ' ' +
                            QStringLiteral("Die Datei lässt sich mit der neueren "
                                           "Phasomat-Version weiter verwenden: Phasomat beenden, "
                                           "„%1“ wieder in „%2“ umbenennen (was hier inzwischen "
                                           "gesichert wurde, wird dabei ersetzt) und die neuere "
                                           "Version starten.")
                                .arg(keptAs, filePath_));
    } else {
        messages_.ShowError(texts_.keptAside.arg(problem, keptAs));
    }
}

void KeptFile::Claim() {
    if (claimed_) {
        return;
    }
    claimed_ = true;
    if (!lock_.isLocked() && !TakeLock() && lock_.error() == QLockFile::LockFailedError &&
        !declined_ && !FolderIsReadOnly()) {
        messages_.ShowError(texts_.otherWindowKeeps);
    }
}

std::optional<QByteArray> KeptFile::Save(const QByteArray& bytes) {
    if (blocked_) {
        return {};
    }
    if (!lock_.isLocked() && !TakeLock()) {
        if (lock_.error() == QLockFile::PermissionError || FolderIsReadOnly()) {
            ReportWriteFailure(QStringLiteral("der Ordner „%1“ ist schreibgeschützt").arg(folder_));
        } else if (lock_.error() != QLockFile::LockFailedError) {
            ReportWriteFailure(QStringLiteral("keine Sperrdatei in „%1“ möglich").arg(folder_));
        }
        return {};  // else the other window keeps the file
    }
    if (!current_) {
        current_ = true;
        if (std::optional<QByteArray> saved = SavedByAnother(bytes)) {
            return saved;
        }
        if (blocked_) {
            return {};
        }
    }
    const QString failure = WriteAtomically(filePath_, bytes);
    if (failure.isEmpty()) {
        failing_ = false;
    } else {
        ReportWriteFailure(failure);
    }
    return {};
}

// The file's content when another window saved it after this one saw it, unless it is what
// this window would write. A file gone holds nothing to keep; an unreadable one is set aside.
std::optional<QByteArray> KeptFile::SavedByAnother(const QByteArray& bytes) {
    if (!QFileInfo::exists(filePath_)) {
        return {};
    }
    QByteArray now;
    const QString problem = ReadBytes(now);
    if (!problem.isEmpty()) {
        Settle({problem, kUnknown});
        return {};
    }
    const QByteArray fingerprint = Fingerprint(now);
    if (fingerprint == seen_ || now == bytes) {
        return {};
    }
    seen_ = fingerprint;
    return now;
}

bool KeptFile::AskToAppendOwn() {
    return messages_.Choose(texts_.otherWindowSaved, kAppendOwn, kTakeSaved);
}

bool KeptFile::KeepOwnAside(const QByteArray& bytes, bool tooMany) {
    const QString aside = NameAside(QStringLiteral("fenster"), QStringLiteral(".json"));
    const QString failure =
        aside.isEmpty() ? QStringLiteral("kein freier Dateiname") : WriteAtomically(aside, bytes);
    if (!failure.isEmpty()) {
        messages_.ShowError(texts_.writeFailed.arg(aside.isEmpty() ? filePath_ : aside, failure));
        seen_ = kUnknown;
        current_ = false;
        return false;
    }
    messages_.ShowError((tooMany ? texts_.ownDoesNotFit : texts_.ownKeptAside).arg(aside));
    return true;
}

void KeptFile::Remove() {
    if (lock_.isLocked() && !blocked_) {
        QFile file(filePath_);
        if (file.exists() && !file.remove()) {
            messages_.ShowError(texts_.removeFailed.arg(filePath_, file.errorString()));
        }
        lock_.unlock();
        seen_ = kNoFile;
        current_ = false;
    }
    failing_ = false;
}

// Whoever holds the lock is the only writer, so that what a write left behind is a killed
// write's, never one in progress.
bool KeptFile::TakeLock() {
    QDir().mkpath(folder_);
    if (!TryLock()) {
        return false;
    }
    RemoveInterruptedWrites(filePath_);
    return true;
}

// tryLock takes over the lock of a dead owner on this machine by itself; a lock in doubt the
// user may take over, and removing it fails while a live process on this machine holds it.
bool KeptFile::TryLock() {
    if (lock_.tryLock(0)) {
        return true;
    }
    if (lock_.error() != QLockFile::LockFailedError || offered_) {
        return false;
    }
    if (!QFileInfo::exists(lock_.fileName())) {
        return lock_.tryLock(0);  // its owner has just given it up
    }
    // In a folder nobody can write, no window saves, and a stale lock cannot be removed: there
    // is nothing to take over, and the folder is what the user is told about.
    if (FolderIsReadOnly()) {
        return false;
    }
    const QString doubt = LockInDoubt();
    if (doubt.isEmpty()) {
        return false;
    }
    offered_ = true;
    declined_ = !messages_.Ask(texts_.foreignLock.arg(lock_.fileName(), doubt));
    return !declined_ && lock_.removeStaleLockFile() && lock_.tryLock(0);
}

// By the effective rights, which a write meets.
bool KeptFile::FolderIsReadOnly() const {
    return faccessat(AT_FDCWD, QFile::encodeName(folder_).constData(), W_OK, AT_EACCESS) != 0 &&
           (errno == EACCES || errno == EROFS);
}

// Why the lock's owner cannot be judged from here, or nothing when it is a live process on this
// machine. tryLock has taken over the lock of a dead process or of another program here; what
// it leaves of a lock naming this machine and a process not running, it judged by the machine's
// id to be another machine's.
QString KeptFile::LockInDoubt() const {
    qint64 pid = 0;
    QString host;
    if (!lock_.getLockInfo(&pid, &host, nullptr)) {
        return QStringLiteral("deren Inhalt sich nicht lesen lässt");
    }
    const bool here = host.isEmpty() || host == QSysInfo::machineHostName();
    const bool running = kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
    if (here && running) {
        return {};
    }
    return host.isEmpty() ? QStringLiteral("die ein anderer Rechner angelegt hat")
                          : QStringLiteral("die der Rechner „%1“ angelegt hat").arg(host);
}

// A name beside the file that says what happened (`what`) and when; a name already taken gets
// a number, so that nothing kept is ever replaced. Nothing when all are taken.
QString KeptFile::NameAside(const QString& what, const QString& extension) const {
    const QString stem =
        folder_ + "/" + stem_ + "." + what + "-" +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    for (int number = 1; number < 100; ++number) {
        const QString aside =
            stem + (number == 1 ? QString() : QStringLiteral("-%1").arg(number)) + extension;
        if (!QFile::exists(aside)) {
            return aside;
        }
    }
    return {};
}

QString KeptFile::MoveAside(const QString& what, const QString& extension) {
    const QString aside = NameAside(what, extension);
    return !aside.isEmpty() && QFile::rename(filePath_, aside) ? aside : QString();
}

void KeptFile::ReportWriteFailure(const QString& reason) {
    if (!failing_) {
        messages_.ShowError(texts_.writeFailed.arg(filePath_, reason));
    }
    failing_ = true;
}
