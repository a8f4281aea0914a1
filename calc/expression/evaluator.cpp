// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/evaluator.h"

#include "calc/calculation.h"
#include "calc/expression/tape_number_text.h"
#include "calc/phasor/phasor_functions.h"
#include "calc/phasor/phasor_operations.h"
#include "core/conversion_register.h"
#include "core/fault.h"

namespace phasomat::calc {
namespace {

// A number as its input group takes it.
Phasor LiteralValue(const Literal& number) {
    // The Radians mark is not looked at for this form: in sin(0,5rad) the value stays 0.5, and
    // Elementary reads the mark from the node.
    if (number.Form == LiteralForm::Component)
        return Phasor::FromComponents(number.First, number.Second);
    // First is the magnitude and Second the angle. FromExponential gets degrees, so an angle
    // marked as radians is converted first.
    return Phasor::FromExponential(number.First,
                                   number.Radians ? Degrees(number.Second) : number.Second);
}

ComplexFunction ElementaryOf(Function callee) {
    switch (callee) {
        case Function::Ln:
            return ComplexFunction::Ln;
        case Function::Lg:
            return ComplexFunction::Lg;
        case Function::Sin:
            return ComplexFunction::Sin;
        case Function::Cos:
            return ComplexFunction::Cos;
        case Function::Tan:
            return ComplexFunction::Tan;
        case Function::ArcSin:
            return ComplexFunction::ArcSin;
        case Function::ArcCos:
            return ComplexFunction::ArcCos;
        case Function::ArcTan:
            return ComplexFunction::ArcTan;
        case Function::Sinh:
            return ComplexFunction::Sinh;
        case Function::Cosh:
            return ComplexFunction::Cosh;
        case Function::Tanh:
            return ComplexFunction::Tanh;
        case Function::ArSinh:
            return ComplexFunction::ArSinh;
        case Function::ArCosh:
            return ComplexFunction::ArCosh;
        case Function::ArTanh:
            return ComplexFunction::ArTanh;
        default:
            // Call sends every function it does not handle itself here, so a callee without a case
            // above is computed as Exp.
            return ComplexFunction::Exp;
    }
}

// A step ended in "Fehler!", as the window's failed state.
struct LineFailed {};
// A name the typed line may not use.
struct NameRefusal {
    // Wraps the refusal instead of deriving from it, so that Evaluate can catch it apart from an
    // ordinary InputRefusal and set RefusesInput.
    InputRefusal Refusal;
};

// Walks the tree depth first, operands before their operator. The first problem is thrown and ends
// the whole walk, so no method returns a partial value.
class Run {
public:
    explicit Run(const NameResolver& names) : names_(names) {}

    Phasor Value(const Node& node) {
        // A part computed by FoldConstants is taken as it is, and its children are not visited.
        if (node.Known)
            return *node.Known;
        switch (node.Kind) {
            case NodeKind::Literal:
                return Guarded(node.Column, [&] { return LiteralValue(node.Number); });
            case NodeKind::Name:
                return Named(node);
            case NodeKind::Negation:
                return Apply(UnaryOperation::Negation, Value(node.Children[0]), node.Column);
            case NodeKind::Binary:
                return Binary(node);
            case NodeKind::Power:
                // The parser adds a second child just for an exponent that is not a plain whole
                // number; otherwise the integer in node.Exponent counts.
                if (node.Children.size() == 2)
                    return Step(GeneralPower(Value(node.Children[0]), Value(node.Children[1])),
                                node.Column);
                return Step(IntegerPower(Value(node.Children[0]), node.Exponent), node.Column);
            case NodeKind::Call:
                return Call(node);
        }
        return {};
    }

private:
    // A fault other than the division's reaches the line as the window's message.
    template <typename Make>
    Phasor Guarded(int column, Make&& make) {
        // Turns a Fault into an InputRefusal that carries the column. Refuse does not return, so
        // the catch needs no value. Other exceptions pass through.
        try {
            return make();
        } catch (const Fault& fault) {
            Refuse(fault.what(), column);
        }
    }

    static Phasor Step(const PhasorResult& result, int column) {
        // Translates a result into control flow: a valid one gives its value, Failed ends the line
        // with neither message nor column, and Fault becomes a refusal at the operator's column.
        switch (result.State) {
            case Outcome::Valid:
                break;
            case Outcome::Failed:
                throw LineFailed{};
            case Outcome::Fault:
                Refuse(result.Message, column);
        }
        return result.Value;
    }

    Phasor Real(Extended x, int column) {
        return Guarded(column, [&] { return Phasor::FromComponents(x, 0); });
    }

    Phasor Named(const Node& node) {
        const NameValue found = names_(node.Text);
        // A value wins over whatever else the resolver filled in. Without one, RefusesInput
        // decides which exception carries the problem, and so whether Evaluate reports that the
        // typed line must not use the name.
        if (found.Value)
            return *found.Value;
        if (found.RefusesInput)
            throw NameRefusal{{found.Problem, node.Column}};
        Refuse(found.Problem, node.Column);
    }

    static Phasor Combine(BinaryOperation operation, const Phasor& a, const Phasor& b, int column) {
        return Step(Compute(operation, a, b), column);
    }

    static Phasor Apply(UnaryOperation operation, const Phasor& z, int column) {
        return Step(Compute(operation, z), column);
    }

    Phasor Binary(const Node& node) {
        // Both operands are computed before the operator is looked at, the left one first, so when
        // both have a problem the left one's is reported.
        const Phasor a = Value(node.Children[0]);
        const Phasor b = Value(node.Children[1]);
        switch (node.Operator) {
            case BinaryOperator::Plus:
                return Combine(BinaryOperation::Sum, a, b, node.Column);
            case BinaryOperator::Minus:
                return Combine(BinaryOperation::Difference, a, b, node.Column);
            case BinaryOperator::Times:
                return Combine(BinaryOperation::Product, a, b, node.Column);
            case BinaryOperator::Divide:
                return Combine(BinaryOperation::Quotient, a, b, node.Column);
            case BinaryOperator::Parallel:
                return Combine(BinaryOperation::Parallel, a, b, node.Column);
        }
        return {};
    }

    // 2 pi f, the angular frequency of XL and XC.
    Phasor Omega(const Phasor& f, int column) {
        // Computed as (2 pi) * f by the ordinary product, so a problem in f's product is reported
        // at the column of XL or XC.
        return Combine(BinaryOperation::Product, Real(checked::Mul(kPi, 2), column), f, column);
    }
    Phasor Imaginary(Extended im, int column) {
        return Guarded(column, [&] { return Phasor::FromComponents(0, im); });
    }

    Phasor Call(const Node& node) {
        const int column = node.Column;
        std::vector<Phasor> arguments;
        arguments.reserve(node.Children.size());
        for (const Node& child : node.Children)
            arguments.push_back(Value(child));
        // Needs at least one argument, which the parser ensures by reading one before it looks for
        // ';'. The reference stays valid because nothing is added to the vector after this point.
        const Phasor& z = arguments[0];
        switch (node.Callee) {
            case Function::Abs:
                return Real(Abs(z.Betrag()), column);
            case Function::Arg:
                // The angle comes back as a plain real number, brought within half a turn first.
                return Real(AngleWithinHalfTurn(z.Phi()), column);
            case Function::Re:
                return Real(z.Re(), column);
            case Function::Im:
                return Real(z.Im(), column);
            case Function::Konj:
                return Apply(UnaryOperation::Conjugate, z, column);
            case Function::Sqrt:
                // With a second argument this is the root of that degree; with one it is the
                // square root.
                if (arguments.size() == 2)
                    return Step(NthRoot(z, arguments[1], node.Text), column);
                return Apply(UnaryOperation::SquareRoot, z, column);
            case Function::Par: {
                // Folds from the left: par(a; b; c) is (a ∥ b) ∥ c, and a single value would come
                // back unchanged.
                Phasor result = z;
                for (std::size_t i = 1; i < arguments.size(); ++i)
                    result = Combine(BinaryOperation::Parallel, result, arguments[i], column);
                return result;
            }
            case Function::XL: {  // j * (2pi * f * L)
                // With f = 50 and L = 0.1 omegaL is 2pi * 50 * 0.1 = 31.4, and the result is
                // j31.4.
                const Phasor omegaL =
                    Combine(BinaryOperation::Product, Omega(z, column), arguments[1], column);
                return Combine(BinaryOperation::Product, Imaginary(1, column), omegaL, column);
            }
            case Function::XC: {  // -j / (2pi * f * C)
                // With f = 50 and C = 0.0001 omegaC is 0.0314, and -j divided by it gives about
                // -j31.8.
                const Phasor omegaC =
                    Combine(BinaryOperation::Product, Omega(z, column), arguments[1], column);
                return Combine(BinaryOperation::Quotient, Imaginary(-1, column), omegaC, column);
            }
            case Function::S:  // U * konj(I)
                // The conjugate flips the angle of the current: 230∠0° and 2∠-30° give 460∠30°.
                return Combine(BinaryOperation::Product, z,
                               Apply(UnaryOperation::Conjugate, arguments[1], column), column);
            case Function::Decibels:
                return Step(Decibels(z, node.Text), column);
            default:
                return Elementary(node, z);
        }
    }

    // sin, cos and tan of a number written in radians take it as it is; everything else is
    // in degrees.
    static Phasor Elementary(const Node& node, const Phasor& z) {
        const Node& argument = node.Children[0];
        // Decided by how the argument was written, not by its value. The parser sets Radians on a
        // component literal just for a lone number such as sin(0,5rad). A polar literal in radians
        // is excluded because LiteralValue has already converted its angle.
        const bool radians = argument.Kind == NodeKind::Literal && argument.Number.Radians &&
                             argument.Number.Form == LiteralForm::Component;
        const AngleUnit unit = radians ? AngleUnit::Radians : AngleUnit::Degrees;
        return Step(ApplyFunction(ElementaryOf(node.Callee), z, unit, node.Text), node.Column);
    }

    const NameResolver& names_;
};

}  // namespace

Evaluation Evaluate(const Node& expression, const NameResolver& names) {
    // Starts out Valid with a zero value. The value is assigned only when the whole walk succeeds,
    // so each catch below has just the state and the problem to set.
    Evaluation evaluation;
    try {
        evaluation.Value = Run(names).Value(expression);
    } catch (const LineFailed&) {
        evaluation.State = LineState::Failed;
    } catch (const NameRefusal& refusal) {
        evaluation.State = LineState::Refused;
        evaluation.Problem = refusal.Refusal;
        evaluation.RefusesInput = true;
    } catch (const InputRefusal& refusal) {
        evaluation.State = LineState::Refused;
        evaluation.Problem = refusal;
    }
    return evaluation;
}

namespace {

bool UsesNoName(const Node& node) {
    // One name anywhere below is enough; the search stops at the first.
    if (node.Kind == NodeKind::Name)
        return false;
    for (const Node& child : node.Children) {
        if (!UsesNoName(child))
            return false;
    }
    return true;
}

}  // namespace

void FoldConstants(Node& node) {
    // Goes down only while a name is in the way, so the largest parts are folded. In "2 * 3 + U *
    // (4 + 5)" the parts 2 * 3 and 4 + 5 get a Known value, while the sum, the product with U and
    // U itself do not.
    if (!UsesNoName(node)) {
        for (Node& child : node.Children)
            FoldConstants(child);
        return;
    }
    // The resolver is there for the signature alone: a part without names does not call it.
    const Evaluation evaluation = Evaluate(node, [](std::string_view) { return NameValue{}; });
    if (evaluation.State == LineState::Valid)
        node.Known = std::make_shared<const Phasor>(evaluation.Value.Completed());
}

void WriteOutcome(const Evaluation& evaluation, const NumberStyle& style, TapeLine& line) {
    // Every field of the outcome is overwritten or cleared before anything else, so a line that is
    // recalculated keeps nothing from its previous outcome.
    line.State = evaluation.State;
    line.Value = {};
    line.Message = evaluation.Problem.Message;
    line.Column = evaluation.Problem.Column;
    line.ComponentText.clear();
    line.ExponentialText.clear();
    line.AngleText.clear();
    if (evaluation.State == LineState::Refused)
        return;
    if (evaluation.State == LineState::Failed) {
        // A failed line shows the word in both forms; its angle text stays empty and its value
        // zero.
        line.ComponentText = line.ExponentialText = "Fehler!";
        return;
    }
    // The tape's own texts, with all their digits kept: the angle brought into range as the
    // third result field shows it.
    try {
        const Phasor value = evaluation.Value.Completed();
        const Extended angle = AngleWithinHalfTurn(value.Phi());
        line.ComponentText = TapeComponentText(style, value);
        line.AngleText = TapeNumberText(style, angle);
        line.ExponentialText = TapeExponentialText(style, value.Betrag(), angle);
        // Assigned last: if completing or writing the value throws, line.Value is still the zero
        // set above.
        line.Value = value;
    } catch (const Fault& fault) {
        // The fault may come after some texts were written, so all three are cleared again. It
        // belongs to no place in the input, hence column 0.
        line.State = LineState::Refused;
        line.ComponentText.clear();
        line.ExponentialText.clear();
        line.AngleText.clear();
        line.Message = fault.what();
        line.Column = 0;
    }
}

}  // namespace phasomat::calc
