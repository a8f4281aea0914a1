// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/persistence/memory_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/persistence/atomic_file.h"
#include "calc/saved_list_format.h"

namespace {

const QString kKeepListKey = QStringLiteral("Speicher/DauerhaftSichern");

QString StandardFolder(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location) + QStringLiteral("/phasomat");
}

struct FileReading {
    std::vector<phasomat::calc::SavedLine> Lines;
    QString Problem;
};

FileReading ReadListFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return {};
    }
    // Checked before reading, so that an absurd file is never taken into memory.
    if (file.size() > static_cast<qint64>(phasomat::calc::kMaxSavedListBytes)) {
        return {{}, QStringLiteral("die Datei ist zu groß")};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {{},
                QStringLiteral("die Datei lässt sich nicht öffnen (%1)").arg(file.errorString())};
    }
    const QByteArray text = file.readAll();
    phasomat::calc::SavedListReading reading =
        phasomat::calc::ReadSavedList(std::string_view(text.constData(), text.size()));
    return {std::move(reading.Lines), QString::fromStdString(reading.Problem)};
}

}  // namespace

MemoryStore::MemoryStore(ErrorDisplay& messages)
    : messages_(messages),
      folder_(StandardFolder(QStandardPaths::GenericDataLocation)),
      filePath_(folder_ + QStringLiteral("/speicher.json")),
      settings_(
          StandardFolder(QStandardPaths::GenericConfigLocation) + QStringLiteral("/phasomat.conf"),
          QSettings::IniFormat),
      lock_(filePath_ + QStringLiteral(".lock")) {
    // The lock is held for the whole run; only a dead owner makes it stale, never its age.
    lock_.setStaleLockTime(0);
}

std::vector<phasomat::calc::SavedLine> MemoryStore::Open() {
    if (!KeepsList()) {
        return {};
    }
    // The writer replaces the file whole (atomic_file), so reading needs no lock.
    FileReading reading = ReadListFile(filePath_);
    if (reading.Problem.isEmpty()) {
        return std::move(reading.Lines);
    }
    // Only the window that keeps the list may move the file aside.
    ClaimList();
    const QString keptAs = lock_.isLocked() ? MoveAside() : QString();
    if (!keptAs.isEmpty()) {
        messages_.ShowError(QStringLiteral("Die gesicherte Speicherliste konnte nicht gelesen "
                                           "werden: %1. Sie wurde unverändert als „%2“ "
                                           "aufbewahrt; die Liste beginnt leer.")
                                .arg(reading.Problem, keptAs));
    } else {
        blocked_ = true;
        messages_.ShowError(QStringLiteral("Die gesicherte Speicherliste „%1“ konnte nicht "
                                           "gelesen werden: %2. Die Liste beginnt leer und wird "
                                           "nicht gesichert, damit die Datei erhalten bleibt.")
                                .arg(filePath_, reading.Problem));
    }
    return {};
}

void MemoryStore::ClaimList() {
    if (claimed_ || !KeepsList()) {
        return;
    }
    claimed_ = true;
    if (!lock_.isLocked() && !TakeLock() && lock_.error() == QLockFile::LockFailedError) {
        messages_.ShowError(QStringLiteral(
            "Ein anderes Phasomat-Fenster sichert bereits die Speicherliste. Solange es läuft, "
            "wird die Liste dieses Fensters nicht gesichert."));
    }
}

void MemoryStore::Save(const std::vector<phasomat::calc::SavedLine>& lines) {
    if (!KeepsList() || blocked_) {
        return;
    }
    if (!lock_.isLocked() && !TakeLock()) {
        if (lock_.error() != QLockFile::LockFailedError) {
            ReportWriteFailure(QStringLiteral("keine Sperrdatei in „%1“ möglich").arg(folder_));
        }
        return;  // else the other window keeps the list
    }
    const QString failure = WriteAtomically(
        filePath_, QByteArray::fromStdString(phasomat::calc::WriteSavedList(lines)));
    if (failure.isEmpty()) {
        failing_ = false;
    } else {
        ReportWriteFailure(failure);
    }
}

bool MemoryStore::KeepsList() const {
    return settings_.value(kKeepListKey, true).toBool();
}

void MemoryStore::SetKeepsList(bool keep, const std::vector<phasomat::calc::SavedLine>& lines) {
    settings_.setValue(kKeepListKey, keep);
    settings_.sync();
    if (keep) {
        Save(lines);
        return;
    }
    // Only the writer removes the file, and never an unreadable one it found.
    if (lock_.isLocked() && !blocked_) {
        QFile file(filePath_);
        if (file.exists() && !file.remove()) {
            messages_.ShowError(
                QStringLiteral(
                    "Die gesicherte Speicherliste „%1“ konnte nicht gelöscht werden (%2).")
                    .arg(filePath_, file.errorString()));
        }
        lock_.unlock();
    }
    failing_ = false;
}

bool MemoryStore::TakeLock() {
    QDir().mkpath(folder_);
    return lock_.tryLock(0);
}

// Under a name that says what happened and when, beside the list; a name already taken gets
// a number, so that no kept file is ever replaced.
QString MemoryStore::MoveAside() {
    const QString stem =
        folder_ + QStringLiteral("/speicher.unlesbar-") +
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

void MemoryStore::ReportWriteFailure(const QString& reason) {
    if (!failing_) {
        messages_.ShowError(QStringLiteral("Die Speicherliste konnte nicht in „%1“ gesichert "
                                           "werden (%2). Die Liste im Fenster bleibt, wie sie "
                                           "ist; bei der nächsten Änderung wird es erneut "
                                           "versucht.")
                                .arg(filePath_, reason));
    }
    failing_ = true;
}
