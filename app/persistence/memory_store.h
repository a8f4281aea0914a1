// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <future>
#include <optional>
#include <vector>

#include "app/messages/error_display.h"
#include "app/persistence/kept_file.h"
#include "app/persistence/program_settings.h"
#include "calc/calculator_state.h"

// Keeps the memory list across runs in $XDG_DATA_HOME/phasomat/speicher.json, written whole
// after every change, and the choice to keep the user's data in the program's settings, which
// it holds for the whole run. One window at a time writes the file (a lock file beside it); a
// file that cannot be read is never written over. Whatever goes wrong is told once through
// `messages`, in German.
class MemoryStore {
public:
    // Starts reading the saved list on a worker thread, which the window is built beside.
    explicit MemoryStore(ErrorDisplay& messages);

    // At start: the saved list as its file was when the store was made, when the list is kept
    // and the file can be read. An unreadable file is moved aside and the list starts empty.
    std::vector<phasomat::calc::MemoryRecord> Open();
    // Once the window is on the screen: becomes the one window that saves the list, or says
    // that another window keeps it, and then this one reads it but saves nothing.
    void ClaimList();
    // After every change of the list. A failed write leaves the file as it was; the next
    // change tries again. When another window saved the list after this one read it, nothing
    // is written and this gives the lines to show and save instead (SaveBesideOtherWindows).
    std::optional<std::vector<phasomat::calc::MemoryRecord>> Save(
        const std::vector<phasomat::calc::MemoryRecord>& lines);

    bool KeepsList() const;
    // Off removes the saved file (the caller has asked the user) and saves nothing more; on
    // saves `lines` at once, and gives what Save gives. Whatever else is kept under the same
    // switch follows.
    std::optional<std::vector<phasomat::calc::MemoryRecord>> SetKeepsList(
        bool keep, const std::vector<phasomat::calc::MemoryRecord>& lines);
    // For the other kept files: told after every turn of the switch.
    void FollowKeeping(std::function<void(bool keep)> follower);

    QString FilePath() const { return file_.FilePath(); }
    // The program's settings, for whatever else keeps its choices there.
    ProgramSettings& Settings() { return settings_; }

private:
    struct Reading {
        std::vector<phasomat::calc::MemoryRecord> lines;
        KeptFile::Reading file;  // its problem empty when the lines were read or there is none
    };
    static Reading ReadList(const KeptFile& file);

    ProgramSettings settings_;
    KeptFile file_;
    std::vector<phasomat::calc::MemoryRecord> read_;  // the list as this window last read it
    std::vector<std::function<void(bool)>> followers_;
    // Last, so that the worker has ended before the file it reads goes.
    std::future<Reading> reading_;
};
