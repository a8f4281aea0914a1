// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QMainWindow>

#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/messages/error_display.h"
#include "app/persistence/memory_store.h"
#include "app/persistence/tape_store.h"
#include "app/tape/tape_dock.h"

// The program's top-level window: the menu bar above the calculator's form, which keeps its
// size and every control where it was.
class PhasomatWindow : public QMainWindow {
    Q_OBJECT
public:
    // With a `memoryStore` (the program's; it must outlive the window) the memory list starts
    // as it was saved and every change of it is saved; likewise the Rechenstreifen with a
    // `tapeStore`.
    PhasomatWindow(ErrorDisplay& errorDisplay, const QLocale& regionalSettings,
                   MemoryStore* memoryStore = nullptr, TapeStore* tapeStore = nullptr,
                   QWidget* parent = nullptr);

    Tfrm_KomplexeRechnung& Form() { return *form_; }
    const Tfrm_KomplexeRechnung& Form() const { return *form_; }
    // What the menus and the windows beside the form need: the store (none in a window that
    // keeps nothing), where to tell of failures, and the regional settings the numbers are
    // written in.
    MemoryStore* MemoryKeeper() const { return memoryStore_; }
    ErrorDisplay& Messages() const { return errorDisplay_; }
    const QLocale& RegionalSettings() const { return regionalSettings_; }
    TapeDock& Tape() const { return *tape_; }

private:
    Tfrm_KomplexeRechnung* const form_;
    ErrorDisplay& errorDisplay_;
    const QLocale regionalSettings_;
    MemoryStore* const memoryStore_;
    TapeDock* const tape_;
};
