// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program is, in the words of its desktop entry.
inline constexpr char kProgramDescription[] =
    "Rechner für komplexe Zahlen (Zeiger) der Elektrotechnik";
inline constexpr char kLicenceName[] = "GNU General Public License, Version 3 oder später";
