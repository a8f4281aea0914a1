// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include "app/form/accessible_texts.h"
#include "app/form/window_layout.h"
#include "app/menus/menus.h"
#include "app/persistence/memory_keeping.h"

// Joins the form, the tape dock, the stores and the menus into one window of fixed size. The form
// is created first, because the dock is built from it.
PhasomatWindow::PhasomatWindow(ErrorDisplay& errorDisplay, const QLocale& regionalSettings,
                               MemoryStore* memoryStore, TapeStore* tapeStore, QWidget* parent)
    : QMainWindow(parent),
      form_(new Tfrm_KomplexeRechnung(errorDisplay, regionalSettings)),
      errorDisplay_(errorDisplay),
      regionalSettings_(regionalSettings),
      memoryStore_(memoryStore),
      tape_(new TapeDock(*this, *form_, tapeStore, errorDisplay)) {
    setObjectName("PhasomatWindow");
    setCentralWidget(form_);
    if (memoryStore_) {
        KeepMemoryAcrossRuns(*form_, *memoryStore_);
    }
    // Needs the dock to exist, since FillViewMenu looks for it among the window's children, and
    // must come before the size is fixed, so that the size hint counts the menu bar.
    BuildMenuBar({*this, *form_, memoryStore_, errorDisplay_, regionalSettings_});
    // The window grows by the menu bar and no more; the form below it stays 650 x 382.
    setFixedSize(sizeHint());
    SetUpFixedFrame(*this);
    DescribeFrame(*this);
    tape_->RestoreAtStart();
}
