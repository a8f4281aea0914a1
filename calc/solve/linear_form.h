// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "calc/expression/evaluator.h"
#include "calc/expression/syntax_tree.h"
#include "calc/solve/coefficient.h"

namespace phasomat::calc {

// Constant + the sum of Terms[k] times unknown k.
struct LinearForm {
    Coefficient Constant;
    std::vector<Coefficient> Terms;
};

// The form of one side of an equation in `unknowns`. Every part without an unknown is
// evaluated as a line would evaluate it, its names taken from `names`. Throws SolveStop for a
// side that is not linear, naming the unknown and its column, and for a part without value.
LinearForm LinearFormOf(const Node& side, const std::vector<std::string>& unknowns,
                        const NameResolver& names);

// The first unknown that `node` reads, or none.
const Node* FirstUnknown(const Node& node, const std::vector<std::string>& unknowns);

}  // namespace phasomat::calc
