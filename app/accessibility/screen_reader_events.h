// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Puts right what Qt 6.4 tells a screen reader about the window, before it reaches the
// desktop's accessibility bus:
// - a changed description is sent with its words, not with a reference to the object, which
//   Orca cannot speak;
// - a field's text selected or unselected as the focus arrives or leaves is not told, so that
//   the value is heard once, with the field, and no "Text ist nicht mehr ausgewählt" follows;
// - the caret of a field that gives its value in words is not told;
// - the memory list taking the focus hands it to its current line, so that the line and its
//   position are heard on arrival and the announcements reach the object Orca follows.
// Installed once the application exists.
void InstallScreenReaderEventFixes();
