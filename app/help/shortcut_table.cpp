// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help/shortcut_table.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Collects the shortcuts of a menu bar into plain rows and shows such rows in a dialog.
// ShortcutRows takes the top-level menus in order and hands each to AddRows, which descends
// through submenus and has KeysOf write an entry's keys as text. MakeShortcutDialog sees only the
// finished rows, so the table is a snapshot and does not follow later changes to the menus.
QString KeysOf(const QAction& action) {
    QStringList keys;
    for (const QKeySequence& sequence : action.shortcuts()) {
        keys << sequence.toString(QKeySequence::NativeText);
    }
    return keys.join(QStringLiteral(", "));
}

// The name of the top-level menu is passed down unchanged, so an entry in a submenu is listed
// under the menu the user opens first. An action that holds a submenu gives no row itself.
void AddRows(const QMenu& menu, const QString& menuName, QList<ShortcutRow>& rows) {
    for (const QAction* action : menu.actions()) {
        if (action->menu() != nullptr) {
            AddRows(*action->menu(), menuName, rows);
        } else if (!action->shortcuts().isEmpty()) {
            rows.append({KeysOf(*action), action->iconText(), menuName});  // without "&"
        }
    }
}

}  // namespace

QList<ShortcutRow> ShortcutRows(const QMenuBar& menuBar) {
    QList<ShortcutRow> rows;
    QStringList menuKeys;
    for (const QAction* menuAction : menuBar.actions()) {
        if (const QMenu* menu = menuAction->menu()) {
            AddRows(*menu, menuAction->iconText(), rows);
            // Taken from the title, because iconText has already lost the "&": "&Hilfe" gives
            // Alt+H, and a title without "&" gives an empty sequence, which is skipped.
            const QKeySequence mnemonic = QKeySequence::mnemonic(menu->title());
            if (!mnemonic.isEmpty()) {
                menuKeys << mnemonic.toString(QKeySequence::NativeText);
            }
        }
    }
    if (!menuKeys.isEmpty()) {
        rows.append({menuKeys.join(QStringLiteral(", ")), QStringLiteral("Menü öffnen"),
                     QStringLiteral("Menüleiste")});
    }
    return rows;
}

QDialog* MakeShortcutDialog(const QList<ShortcutRow>& rows, QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(QStringLiteral("Tastenkürzel"));

    auto* table = new QTableWidget(rows.size(), 3, dialog);
    table->setObjectName(QStringLiteral("ShortcutTable"));
    table->setAccessibleName(QStringLiteral("Tastenkürzel"));
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Tasten"), QStringLiteral("Befehl"), QStringLiteral("Menü")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int row = 0; row < rows.size(); ++row) {
        const ShortcutRow& line = rows[row];
        int column = 0;
        // The order here must match the header labels above.
        for (const QString& text : {line.Keys, line.Entry, line.Menu}) {
            table->setItem(row, column++, new QTableWidgetItem(text));
        }
    }
    // Only after the items are set, since the widths come from their texts.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(table);
    layout->addWidget(buttons);
    // Wide enough for the three columns, tall enough for every row without scrolling.
    const int width = table->horizontalHeader()->length() + 2 * table->frameWidth() + 40;
    // The hidden vertical header still knows its sections, so its length is the height of all rows
    // together.
    const int height = table->horizontalHeader()->height() + table->verticalHeader()->length() +
                       2 * table->frameWidth();
    table->setMinimumSize(width, height);
    return dialog;
}
