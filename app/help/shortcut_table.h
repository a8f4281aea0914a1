// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QMenuBar;

// One line of the table of shortcuts, as the menus show it.
struct ShortcutRow {
    QString Keys;   // "Strg+C", several joined by ", "
    QString Entry;  // "Kopieren"
    QString Menu;   // "Bearbeiten"

    bool operator==(const ShortcutRow&) const = default;
};

// Every entry of the menu bar that has keys, in menu order, and after them the Alt keys of
// the menus themselves. Read from the menus, so an entry added anywhere shows up here.
QList<ShortcutRow> ShortcutRows(const QMenuBar& menuBar);

// The dialog that "Tastenkürzel" (F1) opens: the rows as a table, and a button to close it.
QDialog* MakeShortcutDialog(const QList<ShortcutRow>& rows, QWidget* parent);
