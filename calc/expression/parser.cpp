// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/parser.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calc/expression/built_in_names.h"
#include "calc/expression/input_refusal.h"
#include "calc/expression/tokens.h"

namespace phasomat::calc {
namespace {

const BuiltInName* FindFunction(std::string_view name) {
    const BuiltInName* const entry = FindBuiltIn(name);
    return entry && entry->Stands == Meaning::Function ? entry : nullptr;
}

// A wrong count of values is worded for one value, for two, and for two or more.
constexpr bool HasWordedArity(const BuiltInName& entry) {
    const bool worded = entry.MinArguments == 1 || entry.MinArguments == 2;
    return entry.Stands != Meaning::Function ||
           (worded && (entry.MaxArguments == entry.MinArguments ||
                       entry.MaxArguments == kAnyNumberOfArguments));
}
static_assert(std::ranges::all_of(kBuiltInNames, HasWordedArity));

std::string ArityProblem(const BuiltInName& function) {
    const std::string values = function.MinArguments == 1 ? "einen Wert" : "zwei Werte";
    const std::string separated = function.MinArguments > 1 ? ", getrennt durch ';'" : "";
    if (function.MaxArguments == kAnyNumberOfArguments)
        return " braucht mindestens " + values + separated;
    return " nimmt genau " + values + separated;
}

Node LiteralNode(int column, std::string text, Literal number) {
    Node node;
    node.Kind = NodeKind::Literal;
    node.Column = column;
    node.Text = std::move(text);
    node.Number = number;
    return node;
}

// The children are moved in: a braced list would copy each subtree whole.
template <typename... Parts>
Node Combined(NodeKind kind, int column, Parts&&... parts) {
    Node node;
    node.Kind = kind;
    node.Column = column;
    node.Children.reserve(sizeof...(Parts));
    (node.Children.push_back(std::forward<Parts>(parts)), ...);
    return node;
}

Extended Negative(Extended x) {
    return checked::Mul(x, -1);  // as a "-" in an input group's sign field
}

class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    ParsedLine Line() {
        ParsedLine line;
        if (IsSolve(Peek()) && Peek(1).Kind == TokenKind::LeftParen)
            return SolveLine();
        RefuseImaginaryUnitAsName();
        if (Peek().Kind == TokenKind::Name && Peek(1).Kind == TokenKind::Assign) {
            const Token& name = Take();
            if (FindBuiltIn(name.Text))
                Refuse("Der Name " + Quoted(name.Text) + " ist vorbehalten", name.Column);
            line.Name = std::string(name.Text);
            line.NameColumn = name.Column;
            Take();
        }
        if (Peek().Kind == TokenKind::End)
            Refuse("Nach '=' fehlt der Wert", Peek().Column);
        line.Expression = Sum();
        ExpectEnd();
        return line;
    }

private:
    static bool IsSolve(const Token& token) {
        const BuiltInName* const entry =
            token.Kind == TokenKind::Name ? FindBuiltIn(token.Text) : nullptr;
        return entry && entry->Stands == Meaning::Solve;
    }

    // "löse(left = right; …)": the whole line.
    ParsedLine SolveLine() {
        ParsedLine line;
        const Token& solve = Take();
        line.Solve = std::string(solve.Text);
        line.SolveColumn = solve.Column;
        const Token& opening = Take();
        const Level level(*this, opening.Column);
        do {
            Equation& equation = line.Equations.emplace_back();
            equation.Left = Sum();
            if (Peek().Kind != TokenKind::Assign)
                Refuse("In " + line.Solve + "(…) ist jede Gleichung 'Ausdruck = Ausdruck'",
                       Peek().Column);
            equation.Column = Take().Column;
            equation.Right = Sum();
            if (Peek().Kind == TokenKind::Assign)
                Refuse("Eine Gleichung hat genau ein '='", Peek().Column);
        } while (TakeIf(TokenKind::Semicolon));
        ExpectClosing(opening);
        ExpectEnd();
        return line;
    }

    // "i1 = …", as engineers name currents: j and i before a number are the imaginary unit.
    void RefuseImaginaryUnitAsName() const {
        const std::size_t assign = Peek(1).Kind == TokenKind::Number ? 2 : 1;
        if (Peek().Kind != TokenKind::ImaginaryUnit || Peek(assign).Kind != TokenKind::Assign)
            return;
        const std::string name =
            std::string(Peek().Text) + (assign == 2 ? std::string(Peek(1).Text) : std::string());
        Refuse(Quoted(name) + " ist kein Name: j und i stehen für die imaginäre Einheit",
               Peek().Column);
    }

    const Token& Peek(std::size_t ahead = 0) const {
        return tokens_[std::min(at_ + ahead, tokens_.size() - 1)];
    }
    const Token& Take() {
        const Token& token = tokens_[at_];
        if (token.Kind != TokenKind::End)
            ++at_;
        return token;
    }
    bool TakeIf(TokenKind kind) {
        if (Peek().Kind != kind)
            return false;
        Take();
        return true;
    }

    [[noreturn]] void RefuseOperatorExpected() {
        const Token& token = Peek();
        if (token.Kind == TokenKind::RightParen)
            Refuse("Klammer ')' ohne öffnende Klammer", token.Column);
        if (token.Kind == TokenKind::Assign)
            Refuse("'=' steht nur nach einem Namen am Anfang der Zeile", token.Column);
        if (token.Kind == TokenKind::Name && IsUnitSymbol(token.Text))
            Refuse("Einheiten werden nicht gerechnet: " + Quoted(token.Text), token.Column);
        if (token.Kind == TokenKind::Degree || token.Suffix == NumberSuffix::Radians)
            Refuse(Quoted(token.Text) + " steht nur nach dem Winkel einer Polarzahl", token.Column);
        Refuse("Operator erwartet vor " + Quoted(token.Text), token.Column);
    }
    void ExpectEnd() {
        if (Peek().Kind != TokenKind::End)
            RefuseOperatorExpected();
    }
    void ExpectClosing(const Token& opening) {
        if (TakeIf(TokenKind::RightParen))
            return;
        if (Peek().Kind == TokenKind::End)
            Refuse("Klammer nicht geschlossen", opening.Column);
        RefuseOperatorExpected();
    }

    // One level deeper: a bracket or a call.
    class Level {
    public:
        Level(Parser& parser, int column) : parser_(parser) {
            if (++parser_.depth_ > kMaxNesting)
                Refuse("Zu tief geschachtelt: mehr als " + std::to_string(kMaxNesting) + " Ebenen",
                       column);
        }
        ~Level() { --parser_.depth_; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        Parser& parser_;
    };

    Node Sum() {
        Node left = Product();
        while (Peek().Kind == TokenKind::Plus || Peek().Kind == TokenKind::Minus) {
            const Token& op = Take();
            Node right = Product();
            Node node = Combined(NodeKind::Binary, op.Column, std::move(left), std::move(right));
            node.Operator =
                op.Kind == TokenKind::Plus ? BinaryOperator::Plus : BinaryOperator::Minus;
            left = std::move(node);
        }
        return left;
    }

    static bool IsProductOperator(TokenKind kind) {
        return kind == TokenKind::Times || kind == TokenKind::Divide || kind == TokenKind::Parallel;
    }

    Node Product() {
        Node left = Signed();
        while (IsProductOperator(Peek().Kind)) {
            const Token& op = Take();
            Node right = Signed();
            Node node = Combined(NodeKind::Binary, op.Column, std::move(left), std::move(right));
            node.Operator = op.Kind == TokenKind::Times    ? BinaryOperator::Times
                            : op.Kind == TokenKind::Divide ? BinaryOperator::Divide
                                                           : BinaryOperator::Parallel;
            left = std::move(node);
        }
        return left;
    }

    Node Signed() {
        if (Peek().Kind != TokenKind::Minus && Peek().Kind != TokenKind::Plus)
            return Powered();
        const Token& sign = Take();
        Node operand = Signed();
        if (sign.Kind == TokenKind::Plus)
            return operand;
        return Combined(NodeKind::Negation, sign.Column, std::move(operand));
    }

    Node Powered() {
        Node base = Atom();
        while (Peek().Kind == TokenKind::Power) {
            const Token& power = Take();
            Node node = Combined(NodeKind::Power, power.Column, std::move(base));
            node.Exponent = IntegerExponent();
            base = std::move(node);
        }
        return base;
    }

    // "^3", "^-1", "^(-1)": a whole number of at most kMaxExponent.
    int IntegerExponent() {
        const bool bracketed = TakeIf(TokenKind::LeftParen);
        const bool negative = TakeIf(TokenKind::Minus);
        if (!negative)
            TakeIf(TokenKind::Plus);
        const Token& number = Peek();
        if (number.Kind != TokenKind::Number ||
            number.Text.find_first_not_of("0123456789") != std::string_view::npos)
            Refuse("Der Exponent nach '^' muss eine ganze Zahl sein", number.Column);
        const std::string limit = std::to_string(kMaxExponent);
        if (number.Text.size() > limit.size() || std::stoi(std::string(number.Text)) > kMaxExponent)
            Refuse("Der Exponent ist größer als " + limit, number.Column);
        const int exponent = std::stoi(std::string(Take().Text));
        if (bracketed && !TakeIf(TokenKind::RightParen))
            Refuse("Klammer nicht geschlossen", number.Column);
        return negative ? -exponent : exponent;
    }

    Node Atom() {
        const Token& token = Peek();
        switch (token.Kind) {
            case TokenKind::Number:
                return NumberAtom();
            case TokenKind::ImaginaryUnit:
                return ImaginaryAtom();
            case TokenKind::EulerPower:
                return EulerTail(LiteralNode(token.Column, "1", ComponentLiteral(1, 0)), 0);
            case TokenKind::MemoryLine: {
                Take();
                return LiteralNode(token.Column, std::string(token.Text), token.Number);
            }
            case TokenKind::Name:
                return NameAtom();
            case TokenKind::LeftParen: {
                const Token& opening = Take();
                const Level level(*this, opening.Column);
                Node inner = Sum();
                ExpectClosing(opening);
                return inner;
            }
            case TokenKind::End:
                Refuse("Am Zeilenende fehlt ein Wert", token.Column);
            default:
                if (token.Kind == TokenKind::Degree)
                    Refuse("'°' steht nur nach dem Winkel einer Polarzahl", token.Column);
                Refuse("Wert erwartet statt " + Quoted(token.Text), token.Column);
        }
    }

    Node NumberAtom() {
        const Token& number = Take();
        if (number.Suffix == NumberSuffix::Radians)
            Refuse("'rad' steht nur nach dem Winkel einer Polarzahl", number.Column);
        if (number.Suffix == NumberSuffix::Imaginary)
            return LiteralNode(number.Column, std::string(number.Text),
                               ComponentLiteral(0, number.Number.First));
        Node real = LiteralNode(number.Column, std::string(number.Text),
                                ComponentLiteral(number.Number.First, 0));
        if (Peek().Kind == TokenKind::Angle) {
            Take();
            return PolarTail(std::move(real), false);
        }
        if (Peek().Kind == TokenKind::EulerPower)
            return EulerTail(std::move(real), 0);
        if (Peek().Kind == TokenKind::Times && Peek(1).Kind == TokenKind::EulerPower)
            return EulerTail(std::move(real), 1);
        return real;
    }

    // After "∠" or "e^j": a signed number, then "°" or "rad" (degrees when neither).
    Node PolarTail(Node magnitude, bool degreeRequired) {
        const bool negative = TakeIf(TokenKind::Minus);
        if (!negative)
            TakeIf(TokenKind::Plus);
        const Token& angle = Peek();
        if (angle.Kind != TokenKind::Number || angle.Suffix == NumberSuffix::Imaginary)
            Refuse("Hier fehlt der Winkel", angle.Column);
        Take();
        const bool radians = angle.Suffix == NumberSuffix::Radians;
        const bool degrees = !radians && TakeIf(TokenKind::Degree);
        if (degreeRequired && !radians && !degrees)
            Refuse("In e^(j…) steht der Winkel mit '°' oder 'rad'", angle.Column);
        Literal& number = magnitude.Number;
        number.Form = LiteralForm::Polar;
        number.Second = negative ? Negative(angle.Number.First) : angle.Number.First;
        number.Radians = radians;
        std::string written(angle.Text);
        if (!radians)
            written += "°";
        magnitude.Text += "∠" + std::string(negative ? "-" : "") + written;
        return magnitude;
    }

    // "m *e^j p", "m e^(jp°)" and "e^j p" alone: the exponential form the program writes.
    Node EulerTail(Node magnitude, std::size_t skip) {
        at_ += skip;
        const Token& euler = Take();
        const bool bracketed = TakeIf(TokenKind::LeftParen);
        if (!TakeIf(TokenKind::ImaginaryUnit))
            Refuse("Nach 'e^' steht j und der Winkel", euler.Column);
        Node polar = PolarTail(std::move(magnitude), bracketed);
        if (bracketed && !TakeIf(TokenKind::RightParen))
            Refuse("Klammer nicht geschlossen", euler.Column);
        return polar;
    }

    // "j", "j4", "j 4,0", "j -5" (a sign joined to the number), "j(…)".
    Node ImaginaryAtom() {
        const Token& unit = Take();
        const Token& next = Peek();
        const bool signedNumber = (next.Kind == TokenKind::Minus || next.Kind == TokenKind::Plus) &&
                                  Peek(1).Kind == TokenKind::Number && !Peek(1).BlankBefore;
        if (next.Kind == TokenKind::Number || signedNumber) {
            const bool negative = signedNumber && Take().Kind == TokenKind::Minus;
            const Token& number = Take();
            if (number.Suffix != NumberSuffix::None)
                Refuse("Operator erwartet vor " + Quoted(number.Text), number.Column);
            const Extended im = negative ? Negative(number.Number.First) : number.Number.First;
            return LiteralNode(
                unit.Column,
                std::string(unit.Text) + (negative ? "-" : "") + std::string(number.Text),
                ComponentLiteral(0, im));
        }
        Node j = LiteralNode(unit.Column, std::string(unit.Text), ComponentLiteral(0, 1));
        if (next.Kind != TokenKind::LeftParen)
            return j;
        Node bracket = Atom();
        Node product = Combined(NodeKind::Binary, unit.Column, std::move(j), std::move(bracket));
        product.Operator = BinaryOperator::Times;
        return product;
    }

    Node NameAtom() {
        const Token& name = Take();
        if (IsSolve(name))
            Refuse(Quoted(std::string(name.Text) + "(…)") + " steht allein in seiner Zeile",
                   name.Column);
        const BuiltInName* const function = FindFunction(name.Text);
        if (Peek().Kind != TokenKind::LeftParen) {
            if (function)
                Refuse(Quoted(name.Text) + " ist eine Funktion: " + std::string(name.Text) + "(…)",
                       name.Column);
            Node node = Combined(NodeKind::Name, name.Column);
            node.Text = std::string(name.Text);
            return node;
        }
        if (!function)
            Refuse("Unbekannte Funktion " + Quoted(name.Text), name.Column);
        const Token& opening = Take();
        const Level level(*this, opening.Column);
        Node call = Combined(NodeKind::Call, name.Column);
        call.Text = std::string(name.Text);
        call.Callee = function->Callee;
        call.Children.push_back(Sum());
        while (TakeIf(TokenKind::Semicolon))
            call.Children.push_back(Sum());
        ExpectClosing(opening);
        const int count = static_cast<int>(call.Children.size());
        if (count < function->MinArguments || count > function->MaxArguments)
            Refuse(Quoted(name.Text) + ArityProblem(*function), name.Column);
        return call;
    }

    std::vector<Token> tokens_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

ParsedLine ParseLine(std::string_view line, std::string_view decimalSeparator) {
    if (CharacterCount(line) > kMaxLineCharacters)
        Refuse("Die Zeile ist länger als " + std::to_string(kMaxLineCharacters) + " Zeichen",
               kMaxLineCharacters + 1);
    if (line.find_first_not_of(" \t") == std::string_view::npos)
        Refuse("Die Zeile ist leer");
    return Parser(Tokenize(line, decimalSeparator)).Line();
}

}  // namespace phasomat::calc
