// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

#include "calc/expression/syntax_tree.h"

namespace phasomat::calc {

// What a name of the tape's own stands for.
enum class Meaning {
    PreviousLine,    // ans
    Operand1,        // op1
    Operand2,        // op2
    Result,          // erg
    MemoryLine,      // M1..M101, the memory list's lines
    Function,        // called as name(…; …)
    Solve,           // löse(…; …): a line of equations of its own
    NumberNotation,  // part of how numbers are written: "e" in 1e3 and e^j, "rad" after an angle
    Pi,              // pi and π, the nearest Extended
};

inline constexpr int kAnyNumberOfArguments = std::numeric_limits<int>::max();

// One name of the tape's own. No line can assign it, except a function's: followed by "(" it
// is a call, anywhere else a name like any other.
struct BuiltInName {
    std::string_view Spelling;
    Meaning Stands = Meaning::Function;
    Function Callee = Function::Abs;  // the rest for a function only
    int MinArguments = 0;
    int MaxArguments = 0;
};

// Every name of the tape's own. The memory lines' row stands for "M" and a line number, as
// MemoryLineNumber reads it. "j" and "i" need no row: the tokens read them as the imaginary unit.
inline constexpr std::array<BuiltInName, 47> kBuiltInNames = {{
    {"ans", Meaning::PreviousLine},
    {"op1", Meaning::Operand1},
    {"op2", Meaning::Operand2},
    {"erg", Meaning::Result},
    {"M", Meaning::MemoryLine},
    {"e", Meaning::NumberNotation},
    {"rad", Meaning::NumberNotation},
    {"pi", Meaning::Pi},
    {"π", Meaning::Pi},
    {"abs", Meaning::Function, Function::Abs, 1, 1},
    {"betrag", Meaning::Function, Function::Abs, 1, 1},
    {"arg", Meaning::Function, Function::Arg, 1, 1},
    {"winkel", Meaning::Function, Function::Arg, 1, 1},
    {"re", Meaning::Function, Function::Re, 1, 1},
    {"im", Meaning::Function, Function::Im, 1, 1},
    {"konj", Meaning::Function, Function::Konj, 1, 1},
    {"wurzel", Meaning::Function, Function::Sqrt, 1, 2},
    {"sqrt", Meaning::Function, Function::Sqrt, 1, 2},
    {"par", Meaning::Function, Function::Par, 2, kAnyNumberOfArguments},
    {"XL", Meaning::Function, Function::XL, 2, 2},
    {"XC", Meaning::Function, Function::XC, 2, 2},
    {"S", Meaning::Function, Function::S, 2, 2},
    {"löse", Meaning::Solve},
    {"loese", Meaning::Solve},
    {"solve", Meaning::Solve},
    {"exp", Meaning::Function, Function::Exp, 1, 1},
    {"ln", Meaning::Function, Function::Ln, 1, 1},
    {"lg", Meaning::Function, Function::Lg, 1, 1},
    {"sin", Meaning::Function, Function::Sin, 1, 1},
    {"cos", Meaning::Function, Function::Cos, 1, 1},
    {"tan", Meaning::Function, Function::Tan, 1, 1},
    {"arcsin", Meaning::Function, Function::ArcSin, 1, 1},
    {"asin", Meaning::Function, Function::ArcSin, 1, 1},
    {"arccos", Meaning::Function, Function::ArcCos, 1, 1},
    {"acos", Meaning::Function, Function::ArcCos, 1, 1},
    {"arctan", Meaning::Function, Function::ArcTan, 1, 1},
    {"atan", Meaning::Function, Function::ArcTan, 1, 1},
    {"sinh", Meaning::Function, Function::Sinh, 1, 1},
    {"cosh", Meaning::Function, Function::Cosh, 1, 1},
    {"tanh", Meaning::Function, Function::Tanh, 1, 1},
    {"arsinh", Meaning::Function, Function::ArSinh, 1, 1},
    {"asinh", Meaning::Function, Function::ArSinh, 1, 1},
    {"arcosh", Meaning::Function, Function::ArCosh, 1, 1},
    {"acosh", Meaning::Function, Function::ArCosh, 1, 1},
    {"artanh", Meaning::Function, Function::ArTanh, 1, 1},
    {"atanh", Meaning::Function, Function::ArTanh, 1, 1},
    {"dB", Meaning::Function, Function::Decibels, 1, 1},
}};

// The 1-based memory-list line that "M1".."M101" names. "M0", "M01" and "M102" name none and are
// ordinary names, as using "M102" has always read it ("Unbekannter Name"): reserving them would
// forbid names that stand for nothing, and refuse "M0 = 1" while "M0 + 1" asks for a definition.
inline std::optional<std::size_t> MemoryLineNumber(std::string_view name) {
    if (!name.starts_with('M'))
        return std::nullopt;
    const std::string_view digits = name.substr(1);
    if (digits.empty() || digits.front() == '0' ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::size_t number = 0;
    const std::from_chars_result read =
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (read.ec != std::errc() || number > static_cast<std::size_t>(MemoryList::kMaxLines))
        return std::nullopt;
    return number;
}

// The entry for `name`, or none for a name no built-in uses.
inline const BuiltInName* FindBuiltIn(std::string_view name) {
    if (name.empty())
        return nullptr;
    // Every name of every line passes here: the first letter decides most entries at once.
    for (const BuiltInName& entry : kBuiltInNames) {
        const bool named = entry.Stands == Meaning::MemoryLine
                               ? MemoryLineNumber(name).has_value()
                               : entry.Spelling.front() == name.front() && entry.Spelling == name;
        if (named)
            return &entry;
    }
    return nullptr;
}

// The entry of the function `name`, or none.
inline const BuiltInName* FindFunction(std::string_view name) {
    const BuiltInName* const entry = FindBuiltIn(name);
    return entry && entry->Stands == Meaning::Function ? entry : nullptr;
}

// A name no line may assign: every built-in but a function.
inline bool IsReserved(std::string_view name) {
    const BuiltInName* const entry = FindBuiltIn(name);
    return entry && entry->Stands != Meaning::Function;
}

}  // namespace phasomat::calc
