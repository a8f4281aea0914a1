// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/persistence/memory_store.h"

// Fills the window's memory list with the saved one, claims the list once the form is on
// the screen, and saves the list after every change.
void KeepMemoryAcrossRuns(Tfrm_KomplexeRechnung& form, MemoryStore& store);
