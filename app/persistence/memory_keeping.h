// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/persistence/memory_store.h"

// Fills the window's memory list with the saved one, claims the list once the form is on
// the screen, and saves the list after every change.
void KeepMemoryAcrossRuns(Tfrm_KomplexeRechnung& form, MemoryStore& store);

// The lines a save gave in place of the window's own, since another window saved the list
// (MemoryStore::Save): shown and saved. Nothing to do without them.
void ShowInstead(Tfrm_KomplexeRechnung& form, MemoryStore& store,
                 std::optional<std::vector<phasomat::calc::MemoryRecord>> lines);
