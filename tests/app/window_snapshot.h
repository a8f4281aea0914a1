// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>

#include "app/form/Tfrm_KomplexeRechnung.h"

// Everything a user can see of the window, by aspect: each edit field's text ("Edit_Real")
// and font colour ("Edit_Real colour"), the number of memory lines ("ListBox1 lines"), each
// line ("ListBox1 line 3"), the selected line ("ListBox1 selected") and the selected item of
// each radio group ("Operator").
using WindowSnapshot = QMap<QString, QString>;

WindowSnapshot TakeSnapshot(const Tfrm_KomplexeRechnung& window);

QString ColourAspect(const QString& field);
QString LineAspect(int line);

// One line per aspect that differs, naming it with both values; empty when none does.
QString Differences(const WindowSnapshot& expected, const WindowSnapshot& actual);
