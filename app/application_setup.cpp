// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include "app/accessibility/accessible_edit_field.h"
#include "app/accessibility/accessible_memory_list.h"
#include "app/accessibility/accessible_radio_group.h"
#include "app/accessibility/screen_reader_events.h"
#include "app/help/program_info.h"
#include "app/windowing/window_states.h"

void SetUpApplication() {
    // Fusion paints the palette's colours on every platform, so the coloured fields look the
    // same everywhere.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // The name, not a display name: that one would be appended to the window's caption.
    QApplication::setApplicationName(kApplicationTitle);
    // Qt turns to a substitute only when the named family itself is missing.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Courier", "Liberation Mono");
    // Menus and dialogs in the form's family at the desktop's size: they match the form, and
    // a start opens no font file beyond those the form needs.
    QFont applicationFont = QApplication::font();
    applicationFont.setFamily(QStringLiteral("Liberation Sans"));
    QApplication::setFont(applicationFont);
    InstallRadioGroupAccessibility();
    InstallMemoryListAccessibility();
    InstallEditFieldAccessibility();
    InstallScreenReaderEventFixes();
    KeepWindowsWholeOnWayland();
}
