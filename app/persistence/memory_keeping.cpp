// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/persistence/memory_keeping.h"

#include "app/windowing/after_first_paint.h"

// Joins the form's memory list to the store: the saved lines go into the form before Changed is
// connected, so filling the form does not save them again. Both lambdas hold the store by
// reference, so it must outlive the form.
void KeepMemoryAcrossRuns(Tfrm_KomplexeRechnung& form, MemoryStore& store) {
    form.RestoreMemoryLines(store.Open());
    AfterFirstPaint(form, [&store] { store.ClaimList(); });
    QObject::connect(&form, &Tfrm_KomplexeRechnung::Changed, &form,
                     [&form, &store](const phasomat::calc::FormChanges& changes) {
                         if (changes.MemoryList) {
                             ShowInstead(form, store, store.Save(form.MemoryLines()));
                         }
                     });
}

void ShowInstead(Tfrm_KomplexeRechnung& form, MemoryStore& store,
                 std::optional<std::vector<phasomat::calc::MemoryRecord>> lines) {
    if (lines) {
        form.RestoreMemoryLines(std::move(*lines));
        // Read back from the form, as `lines` has been moved from.
        store.Save(form.MemoryLines());
    }
}
