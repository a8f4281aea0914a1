// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;
class QObject;

// The window's edit fields as a screen reader reads them. Qt 6.4 reports a line edit's text
// attributes as empty runs of no length, from which Orca makes a last run that stops one
// character short and reads every value without its last character; here one run spans the
// whole text. An empty input field says "leer". Installed before the window is made.
void InstallEditFieldAccessibility();

// The fields that show a value text (operands, results) or a sign give the screen reader their
// value in words, as a German voice says it well ("plus j", "Betrag … Winkel … Grad", "minus"),
// in place of the symbols they show; the caret there, which the keyboard does not move through
// words, stays at their start.
void GiveValueInWords(QLineEdit& field);
bool GivesValueInWords(const QObject* field);
