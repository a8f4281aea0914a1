// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/newer_version.h"

namespace phasomat::calc {

namespace {

// Builds the refusal from a version between two fixed texts and recognizes it by the same two, so
// both functions have to share these constants.
constexpr std::string_view kStart = "die Formatversion ";
constexpr std::string_view kEnd = " ist neuer als dieses Programm";

}  // namespace

std::string NewerVersionProblem(std::string_view version) {
    return std::string(kStart).append(version).append(kEnd);
}

bool IsNewerVersionProblem(std::string_view problem) {
    // The strict comparison demands at least one character between the two texts, so a problem
    // built from an empty version is not recognized.
    return problem.size() > kStart.size() + kEnd.size() && problem.starts_with(kStart) &&
           problem.ends_with(kEnd);
}

}  // namespace phasomat::calc
