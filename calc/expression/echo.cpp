// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/echo.h"

namespace phasomat::calc {
namespace {

// Turns a parsed line back into text whose brackets show how it was grouped. Echo picks the shape
// of the line (equations, assignment or bare expression) and hands each expression to Write, which
// appends to one shared string and recurses through WriteBinary and WriteBracketed. The tree holds
// no bracket nodes, so each parent decides from the kind of its child whether brackets are needed.
// Operators fall into three groups, and mixing groups brings brackets even where the parser's
// precedence would do without them.
enum class Group { Additive, Multiplicative, Parallel };

Group GroupOf(BinaryOperator op) {
    switch (op) {
        case BinaryOperator::Plus:
        case BinaryOperator::Minus:
            return Group::Additive;
        case BinaryOperator::Times:
        case BinaryOperator::Divide:
            return Group::Multiplicative;
        case BinaryOperator::Parallel:
            return Group::Parallel;
    }
    return Group::Additive;
}

std::string_view Spelling(BinaryOperator op) {
    switch (op) {
        case BinaryOperator::Plus:
            return " + ";
        case BinaryOperator::Minus:
            return " - ";
        case BinaryOperator::Times:
            return " * ";
        case BinaryOperator::Divide:
            return " / ";
        case BinaryOperator::Parallel:
            return " ∥ ";
    }
    return " ";
}

bool IsPolar(const Node& node) {
    // The text of a polar literal contains an operator sign of its own, "5∠30°", so under a minus
    // or a power it is bracketed, unlike other literals.
    return node.Kind == NodeKind::Literal && node.Number.Form == LiteralForm::Polar;
}

void Write(const Node& node, std::string& out);

void WriteBracketed(const Node& node, bool bracketed, std::string& out) {
    if (bracketed)
        out += '(';
    Write(node, out);
    if (bracketed)
        out += ')';
}

void WriteBinary(const Node& node, std::string& out) {
    const Node& left = node.Children[0];
    const Node& right = node.Children[1];
    const Group group = GroupOf(node.Operator);
    // A chain of the same group reads left to right without brackets.
    const bool leftBracketed = left.Kind == NodeKind::Binary && GroupOf(left.Operator) != group;
    // The parser groups to the left, so a binary node on the right came from brackets: "a - (b -
    // c)" would change its value without them. A negation there is bracketed so that two signs do
    // not meet, "a * (-b)".
    const bool rightBracketed = right.Kind == NodeKind::Binary || right.Kind == NodeKind::Negation;
    WriteBracketed(left, leftBracketed, out);
    out += Spelling(node.Operator);
    WriteBracketed(right, rightBracketed, out);
}

void Write(const Node& node, std::string& out) {
    switch (node.Kind) {
        case NodeKind::Literal:
        case NodeKind::Name:
            out += node.Text;
            return;
        case NodeKind::Negation: {
            const Node& operand = node.Children[0];
            out += '-';
            // A power is not plain here: the negation of 2^3 is written "-(2^3)". A second
            // negation is, giving "--a".
            const bool plain = (operand.Kind == NodeKind::Literal && !IsPolar(operand)) ||
                               operand.Kind == NodeKind::Name || operand.Kind == NodeKind::Call ||
                               operand.Kind == NodeKind::Negation;
            WriteBracketed(operand, !plain, out);
            return;
        }
        case NodeKind::Binary:
            return WriteBinary(node, out);
        case NodeKind::Power: {
            const Node& base = node.Children[0];
            // A negated base needs its brackets: "(-2)^2" is 4, while "-2^2" reads as -(2^2) = -4.
            const bool simple = (base.Kind == NodeKind::Literal && !IsPolar(base)) ||
                                base.Kind == NodeKind::Name || base.Kind == NodeKind::Call;
            WriteBracketed(base, !simple, out);
            // Two children mean an exponent that is an expression; with one child the exponent is
            // the integer in node.Exponent.
            if (node.Children.size() == 2) {
                const Node& exponent = node.Children[1];
                const bool plain = (exponent.Kind == NodeKind::Literal && !IsPolar(exponent)) ||
                                   exponent.Kind == NodeKind::Name ||
                                   exponent.Kind == NodeKind::Call;
                out += '^';
                WriteBracketed(exponent, !plain, out);
                return;
            }
            const std::string exponent = std::to_string(node.Exponent);
            // A negative whole exponent gets brackets, "a^(-2)", which WholeExponent in the parser
            // reads back as the same number.
            out += node.Exponent < 0 ? "^(" + exponent + ")" : "^" + exponent;
            return;
        }
        case NodeKind::Call:
            out += node.Text + "(";
            for (std::size_t i = 0; i < node.Children.size(); ++i) {
                if (i > 0)
                    out += "; ";
                Write(node.Children[i], out);
            }
            out += ')';
            return;
    }
}

}  // namespace

std::string Echo(const ParsedLine& line) {
    // A non-empty Solve marks a line of equations; Name and Expression are then not looked at.
    if (!line.Solve.empty()) {
        std::string out = line.Solve + "(";
        for (std::size_t i = 0; i < line.Equations.size(); ++i) {
            out += i > 0 ? "; " : "";
            Write(line.Equations[i].Left, out);
            out += " = ";
            Write(line.Equations[i].Right, out);
        }
        return out + ")";
    }
    std::string out = line.Name.empty() ? "" : line.Name + " = ";
    Write(line.Expression, out);
    return out;
}

}  // namespace phasomat::calc
