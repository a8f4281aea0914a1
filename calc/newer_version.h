// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace phasomat::calc {

// Why a saved file written by a newer version of the program is refused. The program knows the
// problem again by its words, so as to tell the user how to get such a file back.
std::string NewerVersionProblem(std::string_view version);
bool IsNewerVersionProblem(std::string_view problem);

}  // namespace phasomat::calc
