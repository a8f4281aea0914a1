// SPDX-License-Identifier: GPL-3.0-or-later
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>

#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/menus/menus.h"
#include "app/persistence/csv_export.h"
#include "app/persistence/memory_keeping.h"
#include "app/persistence/memory_store.h"

namespace {

// Fills the memory menu with a switch for keeping the list permanently and an entry for the CSV
// export. Both handlers ask the form for its lines when triggered, so they work on the list as it
// is then. The export's shortcut also needs an event filter on the form's line edits, or a focused
// field would take the key first.
const QKeySequence kExportCsvKeys{Qt::CTRL | Qt::Key_E};

// X11's key bindings give Ctrl+E to a line edit (to the end of the line), which would take
// the key from the menu whenever a field has the focus; the End key still does that.
class ExportKeysOverFields : public QObject {
public:
    using QObject::QObject;

protected:
    // Before a shortcut runs, Qt offers the key to the focused widget as ShortcutOverride, and
    // accepting it there would claim the key. Ignoring the event and returning true hides it from
    // the field, so the shortcut gets it; everything else passes through.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride ||
            static_cast<QKeyEvent*>(event)->keyCombination() != kExportCsvKeys[0]) {
            return false;
        }
        event->ignore();  // left to the shortcut
        return true;
    }
};

bool ConfirmRemoval(QWidget* parent) {
    // "No" is the default button, so a hasty Enter deletes nothing, and any answer but "Yes"
    // counts as a refusal.
    return QMessageBox::question(
               parent, QStringLiteral("Phasomat"),
               QStringLiteral("Die gesicherte Speicherliste und der gesicherte Rechenstreifen "
                              "werden gelöscht, und Änderungen werden nicht mehr gesichert; der "
                              "nächste Start beginnt mit leerer Liste und leerem "
                              "Rechenstreifen.\n\nDauerhaftes Sichern ausschalten?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

// The memory list beyond the window's session.
void FillMemoryMenu(QMenu& menu, const MenuHost& host) {
    Tfrm_KomplexeRechnung& form = host.form;
    MemoryStore* const store = host.memoryStore;
    QMainWindow& window = host.window;

    QAction* keep = menu.addAction(QStringLiteral("Speicher &dauerhaft sichern"));
    keep->setObjectName("actionDauerhaftSichern");
    keep->setCheckable(true);
    keep->setChecked(store && store->KeepsList());
    // Without a store the entry is disabled and cannot be triggered, which is why the handler may
    // dereference the pointer.
    keep->setEnabled(store != nullptr);
    QObject::connect(keep, &QAction::triggered, &window, [&window, &form, store, keep](bool on) {
        if (!on && !ConfirmRemoval(&window)) {
            // The action has already switched itself off by now, so a refusal sets the tick again.
            // setChecked does not emit triggered, so the handler is not entered a second time.
            keep->setChecked(true);
            return;
        }
        ShowInstead(form, *store, store->SetKeepsList(on, form.MemoryLines()));
    });

    QAction* exportCsv = menu.addAction(QStringLiteral("Als &CSV exportieren…"));
    exportCsv->setObjectName("actionAlsCsvExportieren");
    exportCsv->setShortcut(kExportCsvKeys);
    auto* overFields = new ExportKeysOverFields(&form);
    // Reaches the line edits that exist now; one added to the form later would need the filter
    // too.
    for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
        field->installEventFilter(overFields);
    }
    // The decimal point is copied while the menu is filled, whereas `messages` is held by
    // reference and has to outlive the connection.
    QObject::connect(exportCsv, &QAction::triggered, &window,
                     [&window, &form, &messages = host.messages,
                      decimalPoint = host.regionalSettings.decimalPoint()] {
                         ExportMemoryCsv(&window, form.MemoryLines(), decimalPoint, messages);
                     });
}
