// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/solve/solve_line.h"

#include <algorithm>

#include "calc/solve/complex_system.h"
#include "calc/solve/condition_estimate.h"
#include "calc/solve/linear_form.h"

namespace phasomat::calc {
namespace {

// Takes a parsed solve line through to its outcome: the names are checked, the equations counted,
// each one made a row of the system, the system eliminated, its condition judged and the solution
// put back into the equations. The order matters, since each stage relies on what the earlier ones
// have ruled out. A stage that cannot go on throws SolveStop, and SolveLine turns that into the
// state and problem of the outcome.
std::string Listed(const std::vector<std::string>& names) {
    std::string listed;
    for (const std::string& name : names)
        listed += (listed.empty() ? "" : ", ") + name;
    return listed;
}

// For faults in the line as typed: the last member is true, so the input is not taken, unlike in
// NoUniqueSolution.
[[noreturn]] void RefuseInput(std::string message, int column) {
    throw SolveStop{LineState::Refused, {std::move(message), column}, true};
}

// A name that is no unknown and may not be used here (defined only further down) is refused
// before the unknowns are counted, which would not count it.
void CheckNames(const Node& node, const std::vector<std::string>& unknowns,
                const NameResolver& names) {
    if (node.Kind == NodeKind::Name && std::ranges::find(unknowns, node.Text) == unknowns.end()) {
        const NameValue found = names(node.Text);
        // Other names without a value pass here and are reported when the part that reads them is
        // evaluated.
        if (!found.Value && found.RefusesInput)
            RefuseInput(found.Problem, node.Column);
    }
    for (const Node& child : node.Children)
        CheckNames(child, unknowns, names);
}

void CheckCount(const ParsedLine& line, const std::vector<std::string>& unknowns) {
    const int column = line.SolveColumn;
    if (unknowns.empty())
        RefuseInput(line.Solve + "(…) hat keine Unbekannte: jeder Name ist schon festgelegt",
                    column);
    if (unknowns.size() > kMaxUnknowns)
        RefuseInput("Höchstens " + std::to_string(kMaxUnknowns) + " Unbekannte, hier " +
                        std::to_string(unknowns.size()) + ": " + Listed(unknowns),
                    column);
    // Equal counts make the matrix square, which the elimination takes for granted. Two equations
    // in a, b and c end here with "2 Gleichungen für 3 Unbekannte: a, b, c".
    const std::size_t equations = line.Equations.size();
    if (equations != unknowns.size())
        RefuseInput(std::to_string(equations) + (equations == 1 ? " Gleichung" : " Gleichungen") +
                        " für " + std::to_string(unknowns.size()) +
                        " Unbekannte: " + Listed(unknowns),
                    column);
}

// Each equation left = right as (left - right) without constant = -(its constant).
ComplexSystem SystemOf(const ParsedLine& line, const std::vector<std::string>& unknowns,
                       const NameResolver& names) {
    // For 2·x + 3 = x + 7 the row gets 2 - 1 = 1 for x and the right side 7 - 3 = 4. The terms are
    // appended equation by equation, which is the row order that At expects.
    ComplexSystem system;
    system.Size = unknowns.size();
    for (const Equation& equation : line.Equations) {
        const LinearForm left = LinearFormOf(equation.Left, unknowns, names);
        const LinearForm right = LinearFormOf(equation.Right, unknowns, names);
        for (std::size_t k = 0; k < system.Size; ++k)
            system.A.push_back(Minus(left.Terms[k], right.Terms[k], equation.Column));
        system.B.push_back(Minus(right.Constant, left.Constant, equation.Column));
    }
    return system;
}

[[noreturn]] void NoUniqueSolution(const ComplexSystem& system, const ParsedLine& line) {
    const std::size_t equation = DependentEquation(system);
    // The index counts from 0, the message from 1. The input is not refused, since the line is
    // well formed and only its numbers allow no single solution.
    throw SolveStop{LineState::Refused,
                    {"keine eindeutige Lösung: Gleichung " + std::to_string(equation + 1) +
                         " hängt von den anderen ab",
                     line.Equations[equation].Column},
                    false};
}

// Each equation with the values put in: the rest b - A·x of its row, in the elimination's own
// steps. A rest whose steps fault is no measure and is left out.
void Substitute(const ComplexSystem& system, SolveOutcome& outcome) {
    std::vector<Coefficient> x;
    for (const Phasor& value : outcome.Values)
        x.push_back(Coefficient::Of(value).WithComponents());
    for (std::size_t i = 0; i < system.Size; ++i) {
        // Caught within the loop, so that one faulting row neither ends the check of the others
        // nor reaches SolveLine, which would discard the solution.
        try {
            Coefficient rest = system.B[i];
            for (std::size_t k = 0; k < system.Size; ++k)
                rest = MinusProduct(rest, system.At(i, k), x[k], 0);
            const Extended size = MagnitudeOf(rest);
            // Strictly greater, so of equal rests the first equation is the one reported.
            if (size > outcome.LargestResidual) {
                outcome.LargestResidual = size;
                outcome.ResidualEquation = i;
            }
        } catch (const SolveStop&) {
        }
    }
}

}  // namespace

SolveOutcome SolveLine(const ParsedLine& line, const std::vector<std::string>& unknowns,
                       const NameResolver& names) {
    SolveOutcome outcome;
    outcome.Names = unknowns;
    try {
        for (const Equation& equation : line.Equations) {
            CheckNames(equation.Left, unknowns, names);
            CheckNames(equation.Right, unknowns, names);
        }
        CheckCount(line, unknowns);
        const ComplexSystem system = SystemOf(line, unknowns, names);
        Elimination elimination = Eliminate(system);
        // Must come before the condition number, which reads Upper in full, and that is empty
        // without a pivot.
        if (elimination.ZeroPivot)
            NoUniqueSolution(system, line);
        outcome.SureDigits = SureDigits(ConditionNumber(system, elimination.Factored));
        // No sure digit counts as singular, although the elimination found its pivots. A condition
        // of 1e4 times 2^-64 is about 5.4e-16 and leaves 15 digits; from about 1.8e18 on none is
        // left.
        if (outcome.SureDigits == 0)
            NoUniqueSolution(system, line);
        // Substitute reads the solution from the outcome, so it has to be moved there first.
        outcome.Values = std::move(elimination.X);
        Substitute(system, outcome);
    } catch (const SolveStop& stop) {
        outcome.State = stop.State;
        outcome.Problem = stop.Problem;
        outcome.RefusesInput = stop.RefusesInput;
        // An outcome that was stopped holds no values, even if the stop came after they were set.
        outcome.Values.clear();
    }
    return outcome;
}

}  // namespace phasomat::calc
