// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to a temporary file beside `path` and renames it over `path` at the end, so
// that a crash or a full disk leaves the old file or the new one, never a part of either.
// Every write, the flush and the sync to the disk are checked before the rename. Gives the
// system's reason when the write failed, nothing when it succeeded.
QString WriteAtomically(const QString& path, const QByteArray& bytes);

// Removes the temporary files an interrupted WriteAtomically of `path` left beside it, and
// no other file. Only the one process that writes `path` may call it, since a temporary file
// of a write in progress looks the same.
void RemoveInterruptedWrites(const QString& path);
