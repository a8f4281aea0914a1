// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The title the program shows outside its window, e.g. as the caption of an error box.
inline constexpr char kApplicationTitle[] = "Phasomat";

// Style, title, fonts and accessibility of the running QApplication, before the window is made.
void SetUpApplication();
