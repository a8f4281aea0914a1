// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The title the program shows outside its window, e.g. as the caption of an error box.
inline constexpr char kApplicationTitle[] = "Phasomat";

// What the program is, in the words of its desktop entry.
inline constexpr char kProgramDescription[] =
    "Rechner für komplexe Zahlen (Zeiger) der Elektrotechnik";
inline constexpr char kLicenceName[] = "GNU General Public License, Version 3 oder später";
