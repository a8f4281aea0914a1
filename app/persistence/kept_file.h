// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <functional>
#include <optional>

#include "app/messages/error_display.h"

// What the user is told about one kept file, in German. %1 and %2 as each text says.
struct KeptFileTexts {
    QString otherWindowKeeps;  // no arguments
    QString keptAside;         // %1 the problem, %2 where the file now lies
    QString leftInPlace;       // %1 the file, %2 the problem
    QString writeFailed;       // %1 the file, %2 the reason
    QString removeFailed;      // %1 the file, %2 the reason
    QString foreignLock;       // a question; %1 the lock file, %2 what makes its owner unsure
    QString folderAside;       // %1 the file, %2 where the folder in its place now lies
    QString otherWindowSaved;  // a choice, named by kAppendOwn and kTakeSaved; no arguments
    QString ownKeptAside;      // %1 where this window's own content now lies
    QString ownDoesNotFit;     // the same, when appending it would make too many lines
};

// One file of the user's data in $XDG_DATA_HOME/phasomat, written whole after every change.
// One window at a time writes it (a lock file beside it, held for the whole run); a file that
// cannot be read is moved aside, or, where that is not possible, never written over. A lock
// whose owner cannot be judged from here (another machine's, or unreadable) is offered to the
// user for taking over, once a run. Whatever goes wrong is told through `messages`, a failing
// write once until it succeeds again. A window never writes over what another window saved
// after this one read the file: its first save after taking the lock reads the file again.
class KeptFile {
public:
    // The answers to texts.otherWindowSaved.
    static const QString kAppendOwn;
    static const QString kTakeSaved;

    // `stem` names the file ("speicher" for speicher.json); a file above `maxBytes` is not read.
    KeptFile(ErrorDisplay& messages, const QString& stem, KeptFileTexts texts, qint64 maxBytes);

    // Takes the file's content and gives why it is unusable, or nothing when it was taken.
    using Reader = std::function<QString(const QByteArray&)>;
    // What Read found: why the file is unusable, or nothing; and which content was read.
    struct Reading {
        QString problem;
        QByteArray seen;
    };
    // At start: a missing file is read as nothing; an unreadable one is set aside or, by a
    // window that does not hold the lock, left alone and kept from being written. The writer
    // replaces the file whole, so reading needs no lock; only setting a file aside claims it.
    void Open(const Reader& read);
    // Open in two steps: Read gives why the file is unusable, or nothing, and touches nothing
    // but the file, so it may run on any thread; Settle then deals with what Read gave.
    Reading Read(const Reader& read) const;
    void Settle(const Reading& reading);
    // Becomes the one window that writes the file, or says that another window keeps it, and
    // then this one saves nothing. Once; apart from Open, since taking the lock waits for the
    // disk (the lock file is synced), which a start should not.
    void Claim();
    // A failed write leaves the file as it was; the next change tries again. When another
    // window saved the file after this one read it, nothing is written and the file's content
    // is given instead, counted as read: the caller settles it with its own and saves again.
    std::optional<QByteArray> Save(const QByteArray& bytes);
    // After Save gave the other window's content: true to append this window's own.
    bool AskToAppendOwn();
    // This window's own content beside the file, under a name of its own, and the user told
    // where (`tooMany`: since appending it would have made too many lines). False when it
    // could not be written, which is told; the file then counts as unread again.
    bool KeepOwnAside(const QByteArray& bytes, bool tooMany);
    // Keeping turned off: the writer removes the file (never an unreadable one it found) and
    // gives up the lock.
    void Remove();

    QString FilePath() const { return filePath_; }

private:
    bool TakeLock();
    bool TryLock();
    QString LockInDoubt() const;
    bool FolderIsReadOnly() const;
    QString ReadBytes(QByteArray& bytes) const;
    std::optional<QByteArray> SavedByAnother(const QByteArray& bytes);
    QString NameAside(const QString& what, const QString& extension) const;
    QString MoveAside(const QString& what, const QString& extension);
    void ReportWriteFailure(const QString& reason);

    ErrorDisplay& messages_;
    const QString folder_;
    const QString stem_;
    const QString filePath_;
    const KeptFileTexts texts_;
    const qint64 maxBytes_;
    QLockFile lock_;
    bool claimed_ = false;   // Claim has run, which it does once
    bool failing_ = false;   // the last write failed, and the user was told
    bool blocked_ = false;   // an unreadable file lies where ours would be written
    bool offered_ = false;   // the user was asked whether to take over a lock in doubt
    bool declined_ = false;  // and said no
    // What this window last read of the file: a fingerprint of its content, nothing for no
    // file, or a mark for not known. Checked at the first save after taking the lock.
    QByteArray seen_;
    bool current_ = false;  // holds the lock, and the file is what this window last saw
};
