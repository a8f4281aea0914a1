// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "app/messages/error_display.h"
#include "app/persistence/kept_file.h"
#include "app/persistence/memory_store.h"
#include "app/persistence/program_settings.h"
#include "calc/expression/tape.h"

// Keeps the Rechenstreifen across runs in $XDG_DATA_HOME/phasomat/rechenstreifen.json under
// the memory list's rules and its switch ("Speicher dauerhaft sichern"): written whole after
// every change, one writer, an unreadable file set aside, failures told in German.
class TapeStore {
public:
    // `keeping` holds the switch; turned off, the saved tape is removed with the list.
    TapeStore(ErrorDisplay& messages, MemoryStore& keeping);

    // At start: the saved inputs, when keeping is on and the file can be read.
    std::vector<std::string> Open();
    // After every change of the tape. When another window saved the tape after this one read
    // it, nothing is written and this gives the inputs to load and save instead
    // (SaveBesideOtherWindows).
    std::optional<std::vector<std::string>> Save(const phasomat::calc::Tape& tape);

    QString FilePath() const { return file_.FilePath(); }
    // The program's settings, where the tape's place on the screen is kept.
    ProgramSettings& Settings() { return keeping_.Settings(); }

private:
    MemoryStore& keeping_;
    KeptFile file_;
    std::vector<std::string> read_;  // the inputs as this window last read them
};
