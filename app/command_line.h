// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <optional>

// "--version" and "--help" ("-h") print their text to `out` and give the exit status: the
// program then ends before any window exists. Nothing for every other command line, which
// is left to Qt (it takes options such as -platform). C's streams, as the program has no
// other use for C++'s: <iostream> alone makes every start initialise them and their locale.
std::optional<int> RunInformationOption(int argc, const char* const* argv, std::FILE* out);
