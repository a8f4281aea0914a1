// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/solve/linear_form.h"

#include <algorithm>

namespace phasomat::calc {
namespace {

// Turns one side of an equation into a constant and one coefficient per unknown by walking its
// syntax tree. A subtree without an unknown is evaluated as a whole; the others are split by node
// kind, and their forms are joined coefficient by coefficient with the operations of the solver. A
// place where an unknown cannot be linear ends the walk with a SolveStop that carries the
// unknown's column and refuses the input.
[[noreturn]] void NotLinear(const Node& unknown, const std::string& where) {
    throw SolveStop{
        LineState::Refused,
        {"Nicht linear: die Unbekannte " + Quoted(unknown.Text) + where, unknown.Column},
        true};
}

// Holds references to the unknowns and the names, so both must outlive it; LinearFormOf uses it
// for a single call.
class Extraction {
public:
    Extraction(const std::vector<std::string>& unknowns, const NameResolver& names)
        : unknowns_(unknowns), names_(names) {}

    // The test comes first, so the switch below sees only nodes that read an unknown, and in (2 +
    // 3)·x the sum is evaluated in one piece.
    LinearForm Of(const Node& node) const {
        if (!FirstUnknown(node, unknowns_))
            return Constant(node);
        switch (node.Kind) {
            case NodeKind::Name:
                return Alone(node);
            case NodeKind::Negation:
                // The constant changes its sign along with the terms: -(x + 3) gives -1 for x and
                // the constant -3.
                return Each(Of(node.Children[0]),
                            [&](const Coefficient& c) { return Negated(c, node.Column); });
            case NodeKind::Binary:
                return Binary(node);
            case NodeKind::Power:
                // z^1 is z; any other power of an unknown is not linear.
                if (node.Exponent == 1)
                    return Of(node.Children[0]);
                NotLinear(*FirstUnknown(node, unknowns_), " steht in einer Potenz");
            case NodeKind::Call:
                NotLinear(*FirstUnknown(node, unknowns_),
                          " steht in der Funktion " + Quoted(node.Text));
            case NodeKind::Literal:
                break;
        }
        return Constant(node);
    }

private:
    // One term per unknown, in the order of the list and all Zero; Paired relies on forms of equal
    // length.
    LinearForm Empty() const {
        LinearForm form;
        form.Terms.resize(unknowns_.size());
        return form;
    }

    // The result has the kind Value even when it is 0, so a written 0 is calculated with and not
    // skipped like an absent term.
    LinearForm Constant(const Node& node) const {
        const Evaluation evaluation = Evaluate(node, names_);
        if (evaluation.State != LineState::Valid)
            throw SolveStop{evaluation.State, evaluation.Problem, evaluation.RefusesInput};
        LinearForm form = Empty();
        form.Constant = Coefficient::Of(evaluation.Value);
        return form;
    }

    LinearForm Alone(const Node& node) const {
        LinearForm form = Empty();
        // The search always succeeds, since a Name node gets here only after FirstUnknown has
        // found it in the same list.
        const auto at = std::ranges::find(unknowns_, node.Text);
        form.Terms[static_cast<std::size_t>(at - unknowns_.begin())].Is = Coefficient::Kind::One;
        return form;
    }

    // Works on the constant and each term alike. For 2·(x + 3) the inner form has the constant 3
    // and One for x; multiplying gives the constant 6 and the coefficient 2.
    template <typename Step>
    static LinearForm Each(LinearForm form, Step&& step) {
        form.Constant = step(form.Constant);
        for (Coefficient& term : form.Terms)
            term = step(term);
        return form;
    }

    template <typename Step>
    static LinearForm Paired(const LinearForm& a, const LinearForm& b, Step&& step) {
        LinearForm form = a;
        form.Constant = step(a.Constant, b.Constant);
        for (std::size_t k = 0; k < form.Terms.size(); ++k)
            form.Terms[k] = step(a.Terms[k], b.Terms[k]);
        return form;
    }

    // The value of a side known to read no unknown.
    Coefficient ValueOfSide(const Node& node) const { return Constant(node).Constant; }

    LinearForm Binary(const Node& node) const {
        const Node& left = node.Children[0];
        const Node& right = node.Children[1];
        const int column = node.Column;
        // The pointers serve twice: they tell which sides read an unknown, and they supply the
        // name and column for a refusal.
        const Node* const leftUnknown = FirstUnknown(left, unknowns_);
        const Node* const rightUnknown = FirstUnknown(right, unknowns_);
        switch (node.Operator) {
            case BinaryOperator::Plus:
                return Paired(Of(left), Of(right), [&](const Coefficient& a, const Coefficient& b) {
                    return Plus(a, b, column);
                });
            case BinaryOperator::Minus:
                return Paired(Of(left), Of(right), [&](const Coefficient& a, const Coefficient& b) {
                    return Minus(a, b, column);
                });
            case BinaryOperator::Times: {
                // What counts is that an unknown is written on both sides, not whether it would
                // cancel: (x - x)·x is refused too.
                if (leftUnknown && rightUnknown)
                    NotLinear(*rightUnknown,
                              " wird mit " + Quoted(leftUnknown->Text) + " multipliziert");
                // The factors keep the order they are written in.
                if (leftUnknown) {
                    const Coefficient factor = ValueOfSide(right);
                    return Each(Of(left),
                                [&](const Coefficient& c) { return Times(c, factor, column); });
                }
                const Coefficient factor = ValueOfSide(left);
                return Each(Of(right),
                            [&](const Coefficient& c) { return Times(factor, c, column); });
            }
            case BinaryOperator::Divide: {
                // An unknown in the divisor is refused even where it would cancel, as in x / x.
                if (rightUnknown)
                    NotLinear(*rightUnknown, " steht im Nenner");
                const Coefficient divisor = ValueOfSide(right);
                return Each(Of(left),
                            [&](const Coefficient& c) { return DividedBy(c, divisor, column); });
            }
            case BinaryOperator::Parallel:
                // One of the two pointers is set, because only a node that reads an unknown
                // reaches this method.
                NotLinear(leftUnknown ? *leftUnknown : *rightUnknown,
                          " steht in einer Parallelschaltung (∥)");
        }
        return Empty();
    }

    const std::vector<std::string>& unknowns_;
    const NameResolver& names_;
};

}  // namespace

const Node* FirstUnknown(const Node& node, const std::vector<std::string>& unknowns) {
    // Known ends the search for the whole subtree, so its names are not compared with the
    // unknowns.
    if (node.Known)
        return nullptr;
    if (node.Kind == NodeKind::Name && std::ranges::find(unknowns, node.Text) != unknowns.end())
        return &node;
    // Depth first in the order of the children, so a refusal names the first unknown in that
    // order.
    for (const Node& child : node.Children) {
        if (const Node* const found = FirstUnknown(child, unknowns))
            return found;
    }
    return nullptr;
}

LinearForm LinearFormOf(const Node& side, const std::vector<std::string>& unknowns,
                        const NameResolver& names) {
    return Extraction(unknowns, names).Of(side);
}

}  // namespace phasomat::calc
