// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A disk that fills up under the test, for files in one folder of this process only: a shared
// library that, linked into a test, stands in for the C library's write, fsync and fdatasync,
// which all of Qt's file writes end in. The other files of the process are written as always.
namespace full_disk {

enum class Failing {
    Nothing,
    Writes,  // every write fails, as on a disk that is full
    Syncs,   // writes land in the cache; the sync fails, as on a disk that fills up late
};

// From now on, files under `folder` (an absolute path) fail as `failing` says, with ENOSPC.
void Fill(const char* folder, Failing failing);
// The disk has room again.
void Free();

}  // namespace full_disk
