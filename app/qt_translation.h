// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

// Qt's own texts (a field's context menu, standard buttons and dialogs, key names such as
// "Strg") in German whatever the system's language, as the rest of the window. Numbers keep
// following the regional settings: a translation does not touch the locale. False when
// Qt's German catalogue is not installed; the texts then stay English.
bool InstallGermanQtTexts(QCoreApplication& application);
