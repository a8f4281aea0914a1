// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculator_state.h"

namespace phasomat::calc {

enum class NodeKind { Literal, Name, Negation, Binary, Power, Call };
enum class BinaryOperator { Plus, Minus, Times, Divide, Parallel };
enum class Function {
    Abs,
    Arg,
    Re,
    Im,
    Konj,
    Sqrt,
    Par,
    XL,
    XC,
    S,
    Exp,
    Ln,
    Lg,
    Sin,
    Cos,
    Tan,
    ArcSin,
    ArcCos,
    ArcTan,
    Sinh,
    Cosh,
    Tanh,
    ArSinh,
    ArCosh,
    ArTanh,
    Decibels,
};

// A number as an input group takes it: Re and Im, or Betrag and Phi.
enum class LiteralForm { Component, Polar };
struct Literal {
    LiteralForm Form = LiteralForm::Component;
    Extended First = 0;   // Re or Betrag
    Extended Second = 0;  // Im or Phi, in radians when Radians
    bool Radians = false;
};

inline Literal ComponentLiteral(Extended re, Extended im) {
    Literal number;
    number.First = re;
    number.Second = im;
    return number;
}

// One node of a read line. Column is the 1-based character column of its first character,
// or of its operator for Binary and Power.
struct Node {
    NodeKind Kind = NodeKind::Literal;
    int Column = 1;
    std::string Text;  // a literal as echoed, a name, a function as spelled
    Literal Number;
    BinaryOperator Operator = BinaryOperator::Plus;
    Function Callee = Function::Abs;
    int Exponent = 0;  // a Power with one child; one with two raises to the second
    std::vector<Node> Children;
    // The value of a part that uses no name, computed once when the line is read; held apart,
    // so that the nodes the parser moves about stay small.
    std::shared_ptr<const Phasor> Known;
};

// One equation of a solve line; Column is that of its "=".
struct Equation {
    Node Left;
    Node Right;
    int Column = 1;
};

// A whole line: perhaps "Name =", then the expression; or a solve line "löse(eq; eq; …)".
struct ParsedLine {
    std::string Name;  // empty when the line assigns none
    int NameColumn = 0;
    Node Expression;
    std::string Solve;  // "löse", "loese" or "solve" as typed; empty unless a solve line
    int SolveColumn = 0;
    std::vector<Equation> Equations;  // a solve line's, in order
};

}  // namespace phasomat::calc
