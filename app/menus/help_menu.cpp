// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/help/about_box.h"
#include "app/help/shortcut_table.h"
#include "app/menus/menus.h"

namespace {

// Window-modal and gone once closed: the calculator stays as it was.
void Open(QDialog* dialog) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

}  // namespace

// Help on the program.
void FillHelpMenu(QMenu& menu, const MenuHost& host) {
    QMainWindow& window = host.window;
    QAction* shortcuts = menu.addAction(QStringLiteral("&Tastenkürzel"));
    shortcuts->setShortcut(Qt::Key_F1);
    // Read when asked, so the table shows every menu as it is then.
    QObject::connect(shortcuts, &QAction::triggered, &window, [&window] {
        Open(MakeShortcutDialog(ShortcutRows(*window.menuBar()), &window));
    });
    QAction* about = menu.addAction(QStringLiteral("Über &Phasomat"));
    QObject::connect(about, &QAction::triggered, &window,
                     [&window] { Open(MakeAboutBox(&window)); });
}
