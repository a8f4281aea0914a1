// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>

// "--version" and "--help" ("-h") print their text to `out` and give the exit status: the
// program then ends before any window exists. Nothing for every other command line, which
// is left to Qt (it takes options such as -platform).
std::optional<int> RunInformationOption(int argc, const char* const* argv, std::ostream& out);
