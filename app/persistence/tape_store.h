// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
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
    // After every change of the tape.
    void Save(const phasomat::calc::Tape& tape);

    QString FilePath() const { return file_.FilePath(); }
    // The program's settings, where the tape's place on the screen is kept.
    ProgramSettings& Settings() { return keeping_.Settings(); }

private:
    MemoryStore& keeping_;
    KeptFile file_;
};
