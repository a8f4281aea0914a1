// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/evaluator.h"

#include "calc/calculation.h"
#include "calc/value_completion.h"
#include "core/conversion_register.h"
#include "core/fault.h"

namespace phasomat::calc {
namespace {

// A number as its input group takes it, in both forms.
ComplexValue LiteralValue(ConversionRegister& reg, const Literal& number) {
    // Only the typed pair is set here; the completion call derives the other pair from it.
    ComplexValue value;
    if (number.Form == LiteralForm::Component) {
        value.Re = number.First;
        value.Im = number.Second;
        CompleteFromComponents(reg, value);
    } else {
        value.Betrag = number.First;
        // Phi is kept in degrees, so an angle typed in radians is converted before the completion
        // reads it.
        value.Phi = number.Radians ? Degrees(number.Second) : number.Second;
        CompleteFromExponential(reg, value);
    }
    return value;
}

// A step ended in "Fehler!", as the window's failed state.
struct LineFailed {};
// A name the typed line may not use.
struct NameRefusal {
    // Wrapped in a type of its own so that Evaluate can tell it from a plain InputRefusal and set
    // RefusesInput.
    InputRefusal Refusal;
};

// Walks the tree depth first and runs each operation on the shared CalculatorState, as the window
// would. Every step overwrites the state's operands, so intermediate results travel as returned
// ComplexValue copies. Failures leave by exception, which abandons the rest of the line, and
// Evaluate turns them into a LineState. Both references must outlive the run.
class Run {
public:
    Run(CalculatorState& state, const NameResolver& names) : state_(state), names_(names) {}

    ComplexValue Value(const Node& node) {
        switch (node.Kind) {
            case NodeKind::Literal:
                // Completing a literal can raise a Fault, so it runs guarded, with the literal's
                // own column for the message.
                return Guarded(node.Column, [&] { return FromLiteral(node.Number); });
            case NodeKind::Name:
                return Named(node);
            case NodeKind::Negation:
                return Apply(Operation::Negation, Value(node.Children[0]), {}, node.Column);
            case NodeKind::Binary:
                return Binary(node);
            case NodeKind::Power:
                return Power(Value(node.Children[0]), node.Exponent, node.Column);
            case NodeKind::Call:
                return Call(node);
        }
        return {};
    }

private:
    // A fault other than the division's reaches the line as the window's message.
    template <typename Step>
    ComplexValue Guarded(int column, Step&& step) {
        // LineFailed is not a Fault and passes through untouched, so a failed calculation stays
        // distinct from a refusal. Refuse must not return, as this path has no value to give back.
        try {
            return step();
        } catch (const Fault& fault) {
            Refuse(fault.what(), column);
        }
    }

    ComplexValue FromLiteral(const Literal& number) {
        // Takes the value CompleteLiterals stored, if there is one; otherwise the conversion is
        // done now and its Fault reaches the caller.
        return number.Completed ? *number.Completed : LiteralValue(state_.Register, number);
    }

    ComplexValue Real(Extended x, int column) {
        return Guarded(column, [&] { return FromLiteral(ComponentLiteral(x, 0)); });
    }

    ComplexValue Named(const Node& node) {
        // A found value wins. Without one, RefusesInput decides between NameRefusal, whose message
        // also spells out the column, and an ordinary refusal of the line.
        const NameValue found = names_(node.Text);
        if (found.Value)
            return *found.Value;
        if (found.RefusesInput)
            throw NameRefusal{
                {found.Problem + " (Spalte " + std::to_string(node.Column) + ")", node.Column}};
        Refuse(found.Problem, node.Column);
    }

    // "=" with the radio group's operator.
    ComplexValue Combine(std::int32_t operatorIndex, const ComplexValue& a, const ComplexValue& b,
                         int column) {
        return Guarded(column, [&] {
            // Operands and operator index must all be in place before Calculate, which takes its
            // input from the state.
            state_.Operand1 = a;
            state_.Operand2 = b;
            state_.OperatorIndex = operatorIndex;
            Calculate(state_);
            return Outcome();
        });
    }

    // An operation of the menu "Rechnen"; b is used by the parallel connection only.
    ComplexValue Apply(Operation operation, const ComplexValue& a, const ComplexValue& b,
                       int column) {
        return Guarded(column, [&] {
            state_.Operand1 = a;
            state_.Operand2 = b;
            Calculate(state_, operation);
            return Outcome();
        });
    }

    ComplexValue Outcome() {
        // The flag is checked first, so the result of a failed step never enters the next one.
        if (state_.CalcFailed)
            throw LineFailed{};
        return state_.ResultValue;
    }

    ComplexValue Binary(const Node& node) {
        // Separate statements fix the order: the left side is evaluated first, and if both sides
        // fail, the left one's problem is reported.
        const ComplexValue a = Value(node.Children[0]);
        const ComplexValue b = Value(node.Children[1]);
        switch (node.Operator) {
            case BinaryOperator::Plus:
                return Combine(0, a, b, node.Column);
            case BinaryOperator::Minus:
                return Combine(1, a, b, node.Column);
            case BinaryOperator::Times:
                return Combine(2, a, b, node.Column);
            case BinaryOperator::Divide:
                return Combine(3, a, b, node.Column);
            case BinaryOperator::Parallel:
                return Apply(Operation::Parallel, a, b, node.Column);
        }
        return {};
    }

    // Repeated "=" with "*", then the reciprocal for a negative exponent.
    ComplexValue Power(const ComplexValue& base, int exponent, int column) {
        // Any base gives 1 here, zero included. The base has already been evaluated, so a failure
        // inside it still ends the line.
        if (exponent == 0)
            return Real(1, column);
        ComplexValue result = base;
        // Starts from one factor: exponent -3 multiplies twice and then takes the reciprocal,
        // while exponent 1 skips the loop and returns the base unchanged.
        for (int i = 1; i < (exponent < 0 ? -exponent : exponent); ++i)
            result = Combine(2, result, base, column);
        return exponent < 0 ? Apply(Operation::Reciprocal, result, {}, column) : result;
    }

    ComplexValue TwoPi(int column) { return Real(checked::Mul(kPi, 2), column); }
    ComplexValue Imaginary(Extended im, int column) {
        return Guarded(column, [&] { return FromLiteral(ComponentLiteral(0, im)); });
    }

    ComplexValue Call(const Node& node) {
        const int column = node.Column;
        // All arguments are evaluated from left to right before the function is chosen, so a
        // failing argument ends the line whatever the callee.
        std::vector<ComplexValue> arguments;
        for (const Node& child : node.Children)
            arguments.push_back(Value(child));
        // Needs at least one argument; XL, XC and S also read a second. The reference stays valid
        // because the vector no longer grows.
        const ComplexValue& z = arguments[0];
        switch (node.Callee) {
            case Function::Abs:
                return Real(Abs(z.Betrag), column);
            case Function::Arg:
                // The angle becomes an ordinary real number in degrees, passed through the same
                // ShownAngle that WriteTexts uses for results.
                return Real(ShownAngle(z.Phi), column);
            case Function::Re:
                return Real(z.Re, column);
            case Function::Im:
                return Real(z.Im, column);
            case Function::Konj:
                return Apply(Operation::Conjugate, z, {}, column);
            case Function::Sqrt:
                return Apply(Operation::SquareRoot, z, {}, column);
            case Function::Par: {
                // Folds from the left: three arguments give (a ∥ b) ∥ c, and a single one comes
                // back unchanged.
                ComplexValue result = z;
                for (std::size_t i = 1; i < arguments.size(); ++i)
                    result = Apply(Operation::Parallel, result, arguments[i], column);
                return result;
            }
            case Function::XL: {  // j * (2pi * f * L)
                const ComplexValue omega = Combine(2, TwoPi(column), z, column);
                // The inner product may overwrite the state's operands, since the outer Combine
                // holds its own copies and sets both again before calculating.
                return Combine(2, Imaginary(1, column), Combine(2, omega, arguments[1], column),
                               column);
            }
            case Function::XC: {  // -j / (2pi * f * C)
                const ComplexValue omega = Combine(2, TwoPi(column), z, column);
                return Combine(3, Imaginary(-1, column), Combine(2, omega, arguments[1], column),
                               column);
            }
            case Function::S:  // U * konj(I)
                return Combine(2, z, Apply(Operation::Conjugate, arguments[1], {}, column), column);
        }
        return {};
    }

    CalculatorState& state_;
    const NameResolver& names_;
};

}  // namespace

// Stores each literal's completed value in the tree, so that later evaluations reuse it instead of
// converting again.
void CompleteLiterals(Node& node) {
    if (node.Kind == NodeKind::Literal) {
        // A fresh register for every literal keeps its value independent of the literals completed
        // before it.
        ConversionRegister reg;
        try {
            node.Number.Completed = LiteralValue(reg, node.Number);
        } catch (const Fault&) {
            // Left to the evaluation, which shows the fault on the line.
        }
    }
    for (Node& child : node.Children)
        CompleteLiterals(child);
}

Evaluator::Evaluator(const TapeContext& context) {
    // Comes first, so that the context's settings below replace whatever the initialisation put
    // there.
    InitialiseOnWindowCreation(state_);
    state_.DisplayMode = context.DisplayMode;
    state_.NormalFormat = context.NormalFormat;
    state_.DecimalSeparator = context.DecimalSeparator;
}

Evaluation Evaluator::Evaluate(const Node& expression, const NameResolver& names) {
    Evaluation evaluation;
    try {
        // State is not set on success, so a valid line relies on the default of Evaluation. The
        // calculator state itself is kept from one call to the next.
        evaluation.Value = Run(state_, names).Value(expression);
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

void Evaluator::WriteTexts(Evaluation& evaluation, TapeLine& line) {
    line.State = evaluation.State;
    // Only a valid line carries a value; failed and refused lines get a default one.
    line.Value = evaluation.State == LineState::Valid ? evaluation.Value : ComplexValue{};
    line.Message = evaluation.Problem.Message;
    line.Column = evaluation.Problem.Column;
    line.ComponentText.clear();
    line.ExponentialText.clear();
    // A refused line has just its message and column; both texts stay empty.
    if (evaluation.State == LineState::Refused)
        return;
    // The result as "=" leaves it, so that its texts are the result fields' texts.
    state_.CalcFailed = evaluation.State == LineState::Failed;
    state_.ResultValue = line.Value;
    try {
        // ResultText reads from the state, so the shown magnitude and angle must be set before the
        // two calls.
        state_.ResultShown.Betrag = line.Value.Betrag;
        state_.ResultShown.Phi = ShownAngle(line.Value.Phi);
        line.ComponentText = ResultText(state_, ResultField::RealImag_AusTxt);
        line.ExponentialText = ResultText(state_, ResultField::Expotential_AusTxt2);
    } catch (const Fault& fault) {
        // A value that cannot be written out turns the line into a refused one and drops a text
        // already produced. Column 0 is used because the fault belongs to no node. The evaluation
        // passed in keeps its own state.
        line.State = LineState::Refused;
        line.Value = {};
        line.ComponentText.clear();
        line.ExponentialText.clear();
        line.Message = fault.what();
        line.Column = 0;
    }
}

}  // namespace phasomat::calc
