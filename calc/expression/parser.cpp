// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/parser.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/expression/built_in_names.h"
#include "calc/expression/input_refusal.h"
#include "calc/expression/tokens.h"
#include "core/conversion_register.h"

namespace phasomat::calc {
namespace {

// A wrong count of values is worded for one value, for two, for one or two, and for two or
// more.
constexpr bool HasWordedArity(const BuiltInName& entry) {
    const bool worded = entry.MinArguments == 1 || entry.MinArguments == 2;
    return entry.Stands != Meaning::Function ||
           (worded && (entry.MaxArguments == entry.MinArguments ||
                       entry.MaxArguments == kAnyNumberOfArguments ||
                       (entry.MinArguments == 1 && entry.MaxArguments == 2)));
}
// Stops the build when the table gains a function whose argument count ArityProblem has no wording
// for, say exactly three.
static_assert(std::ranges::all_of(kBuiltInNames, HasWordedArity));

std::string ArityProblem(const BuiltInName& function) {
    const std::string values = function.MinArguments == 1 ? "einen Wert" : "zwei Werte";
    const std::string separated = function.MinArguments > 1 ? ", getrennt durch ';'" : "";
    // Tested before the next condition, since an unlimited maximum is also greater than the
    // minimum and would be worded as "one or two values". The text follows the quoted name, hence
    // the leading blank.
    if (function.MaxArguments == kAnyNumberOfArguments)
        return " braucht mindestens " + values + separated;
    if (function.MaxArguments > function.MinArguments)
        return " nimmt einen Wert oder zwei Werte, getrennt durch ';'";
    return " nimmt genau " + values + separated;
}

Node LiteralNode(int column, std::string text, Literal number) {
    // Keeps the number next to the text it was written as: evaluation uses Number, the echo uses
    // Text.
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
    // The caller sets what is particular to the kind afterwards, such as Operator, Exponent or
    // Text. Without parts the node has no children, which is how names and calls start.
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

// Recursive descent over the tokens of one line. Binding grows tighter from Sum through Product,
// Signed and Powered to Atom, each method parsing its operands with a tighter one. Each consumes
// exactly what belongs to it and leaves at_ on the next token; the first problem is thrown, so
// there is no recovery. The token list has to end with an End token, since Peek and Take stop
// there.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    ParsedLine Line() {
        ParsedLine line;
        if (IsSolve(Peek()) && Peek(1).Kind == TokenKind::LeftParen)
            return SolveLine();
        // Comes before the test for a name because "i" is a token of its own kind. "i = 3" would
        // otherwise fail at the '=' with a message that does not explain why.
        RefuseImaginaryUnitAsName();
        if (Peek().Kind == TokenKind::Name && Peek(1).Kind == TokenKind::Assign) {
            const Token& name = Take();
            if (IsReserved(name.Text))
                Refuse("Der Name " + Quoted(name.Text) + " ist vorbehalten", name.Column);
            line.Name = std::string(name.Text);
            line.NameColumn = name.Column;
            Take();
        }
        // Caught here for its own message; Atom would report a missing value in general terms.
        if (Peek().Kind == TokenKind::End)
            Refuse("Nach '=' fehlt der Wert", Peek().Column);
        line.Expression = Sum();
        // Sum stops at the first token it cannot use, so without this check the rest of the line
        // would be dropped silently.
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
        // The bracket of the equations counts as a nesting level like any other.
        const Level level(*this, opening.Column);
        do {
            // The reference holds for this round only, as the next emplace_back may move the
            // equations.
            Equation& equation = line.Equations.emplace_back();
            equation.Left = Sum();
            if (Peek().Kind != TokenKind::Assign)
                Refuse("In " + line.Solve + "(…) ist jede Gleichung 'Ausdruck = Ausdruck'",
                       Peek().Column);
            equation.Column = Take().Column;
            equation.Right = Sum();
            // Catches "a = b = c" here, because ExpectClosing would answer with the message about
            // '=' after a name at the start of the line.
            if (Peek().Kind == TokenKind::Assign)
                Refuse("Eine Gleichung hat genau ein '='", Peek().Column);
        } while (TakeIf(TokenKind::Semicolon));
        ExpectClosing(opening);
        ExpectEnd();
        return line;
    }

    // "i1 = …", as engineers name currents: j and i before a number are the imaginary unit.
    void RefuseImaginaryUnitAsName() const {
        // Where the '=' has to stand: one token ahead in "i = …", two in "i1 = …", where the digit
        // is a number token of its own.
        const std::size_t assign = Peek(1).Kind == TokenKind::Number ? 2 : 1;
        if (Peek().Kind != TokenKind::ImaginaryUnit || Peek(assign).Kind != TokenKind::Assign)
            return;
        const std::string name =
            std::string(Peek().Text) + (assign == 2 ? std::string(Peek(1).Text) : std::string());
        Refuse(Quoted(name) + " ist kein Name: j und i stehen für die imaginäre Einheit",
               Peek().Column);
    }

    const Token& Peek(std::size_t ahead = 0) const {
        // Looking past the end yields the last token, so callers may look ahead without checking
        // the length. The tokens are not changed after construction, so references from Peek and
        // Take stay valid while parsing goes on.
        return tokens_[std::min(at_ + ahead, tokens_.size() - 1)];
    }
    const Token& Take() {
        const Token& token = tokens_[at_];
        // End is returned but not passed, so at_ stays within the list however often this is
        // called.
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
        // Called after a complete value, when the next token can neither continue nor end the
        // expression. The cases with a specific explanation come first, the general message last.
        const Token& token = Peek();
        if (token.Kind == TokenKind::RightParen)
            Refuse("Klammer ')' ohne öffnende Klammer", token.Column);
        if (token.Kind == TokenKind::Assign)
            Refuse("'=' steht nur nach einem Namen am Anfang der Zeile", token.Column);
        if (token.Kind == TokenKind::Name && IsUnitSymbol(token.Text))
            Refuse("Einheiten werden nicht gerechnet: " + Quoted(token.Text), token.Column);
        if (token.Kind == TokenKind::Angle)
            RefuseNamedPolar(token);
        if (token.Kind == TokenKind::Degree || token.Suffix == NumberSuffix::Radians)
            Refuse(Quoted(token.Text) + " steht nur nach dem Winkel einer Polarzahl", token.Column);
        Refuse("Operator erwartet vor " + Quoted(token.Text), token.Column);
    }
    // "U∠-120": the polar form takes a number before '∠'; a name's value is turned by a
    // product.
    [[noreturn]] void RefuseNamedPolar(const Token& angle) const {
        // There is a token before this one, since '∠' is refused here only after a value has been
        // read.
        const Token& before = tokens_[at_ - 1];
        const std::string value =
            before.Kind == TokenKind::RightParen ? "(…)" : std::string(before.Text);
        // Collects the angle for the suggested spelling: signs, one number and its degree sign if
        // there is one. "U∠-120°" gathers "-", "120" and "°" and suggests "U*(1∠-120°)". The size
        // limit ends a long run of signs.
        std::string turn;
        for (std::size_t i = at_ + 1; i < tokens_.size() && turn.size() < 24; ++i) {
            const TokenKind kind = tokens_[i].Kind;
            if (kind != TokenKind::Minus && kind != TokenKind::Plus && kind != TokenKind::Number &&
                kind != TokenKind::Degree)
                break;
            turn += tokens_[i].Text;
            const bool degreeFollows =
                i + 1 < tokens_.size() && tokens_[i + 1].Kind == TokenKind::Degree;
            if (kind == TokenKind::Degree || (kind == TokenKind::Number && !degreeFollows))
                break;
        }
        if (turn.empty())
            turn = "…";
        Refuse("Polarform mit Namen: " + value + "*(1∠" + turn + ") schreiben", angle.Column);
    }
    void ExpectEnd() {
        if (Peek().Kind != TokenKind::End)
            RefuseOperatorExpected();
    }
    void ExpectClosing(const Token& opening) {
        if (TakeIf(TokenKind::RightParen))
            return;
        // At the end of the line the bracket that was opened is the useful place to point at; any
        // other token is itself the problem.
        if (Peek().Kind == TokenKind::End)
            Refuse("Klammer nicht geschlossen", opening.Column);
        RefuseOperatorExpected();
    }

    // One level deeper: a bracket or a call.
    class Level {
    public:
        Level(Parser& parser, int column) : parser_(parser) {
            // If this throws, the destructor does not run and depth_ stays raised. The refusal
            // ends the parse, so the count is not used again.
            if (++parser_.depth_ > kMaxNesting)
                Refuse("Zu tief geschachtelt: mehr als " + std::to_string(kMaxNesting) + " Ebenen",
                       column);
        }
        ~Level() { --parser_.depth_; }
        // A copy would lower depth_ a second time when it is destroyed.
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        Parser& parser_;
    };

    Node Sum() {
        Node left = Product();
        // The loop makes the operators group to the left: "a - b + c" becomes (a - b) + c. The
        // node takes the operator's column, which is where a problem in this step is reported.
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
        // All three bind equally and group to the left: "2 * 3 ∥ 6" is (2 * 3) ∥ 6 = 3.
        return kind == TokenKind::Times || kind == TokenKind::Divide || kind == TokenKind::Parallel;
    }

    Node Product() {
        // Operands may carry signs of their own, so "2 * -3" needs no brackets.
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
        // Signs bind more loosely than '^', so "-2^2" is -(2^2) = -4. A plus leaves no node and is
        // therefore missing from the echo. Each sign recurses without counting as a Level; the
        // limit on the line's length bounds such a run.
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
        // Powers group to the left as well: "2^3^2" is (2^3)^2 = 64. The node holds one child with
        // Exponent set, or two children; evaluation and echo tell the two forms apart by that
        // count.
        while (Peek().Kind == TokenKind::Power) {
            const Token& power = Take();
            Node node = Combined(NodeKind::Power, power.Column, std::move(base));
            if (const std::optional<int> whole = WholeExponent())
                node.Exponent = *whole;
            else
                node.Children.push_back(Exponent());
            base = std::move(node);
        }
        return base;
    }

    // "^3", "^-1", "^(-1)", "^+-1", "^0001000": a whole number, taken as repeated products as
    // ever, up to kMaxExponent. Every run of signs counts, so that the echo, which writes the
    // number alone, reads as the same power.
    std::optional<int> WholeExponent() {
        // The tokens are read on trial: if they turn out not to be a whole number, at_ returns
        // here and Exponent reads them again from the start.
        const std::size_t from = at_;
        const bool bracketed = TakeIf(TokenKind::LeftParen);
        bool negative = false;
        while (Peek().Kind == TokenKind::Minus || Peek().Kind == TokenKind::Plus)
            negative ^= Take().Kind == TokenKind::Minus;
        const Token& number = Peek();
        // A bracket counts only if it closes right after the number; "^(2+1)" is left to Exponent,
        // as is "^0,5" because of its comma.
        const bool closed = !bracketed || Peek(1).Kind == TokenKind::RightParen;
        if (number.Kind != TokenKind::Number || !closed ||
            number.Text.find_first_not_of("0123456789") != std::string_view::npos) {
            at_ = from;
            return std::nullopt;
        }
        // Drops leading zeros but keeps the last digit: "0001000" becomes "1000", and "000"
        // becomes "0".
        std::string_view digits = number.Text.substr(
            std::min(number.Text.find_first_not_of('0'), number.Text.size() - 1));
        const std::string limit = std::to_string(kMaxExponent);
        // The length is compared first: without leading zeros, more digits than the limit has mean
        // a larger number, and std::stoi is not given one too long for an int.
        if (digits.size() > limit.size() || std::stoi(std::string(digits)) > kMaxExponent)
            Refuse("Der Exponent ist größer als " + limit, number.Column);
        Take();
        if (bracketed)
            Take();
        const int exponent = std::stoi(std::string(digits));
        return negative ? -exponent : exponent;
    }

    // Any other exponent: a signed value, as far as the next operator.
    Node Exponent() {
        // Reads an Atom and not a Powered, so a further '^' goes back to the loop there: "2^x^2"
        // is (2^x)^2. The signs belong to the exponent, as in "2^-x".
        if (Peek().Kind != TokenKind::Minus && Peek().Kind != TokenKind::Plus)
            return Atom();
        const Token& sign = Take();
        Node operand = Exponent();
        if (sign.Kind == TokenKind::Plus)
            return operand;
        return Combined(NodeKind::Negation, sign.Column, std::move(operand));
    }

    Node Atom() {
        const Token& token = Peek();
        switch (token.Kind) {
            case TokenKind::Number:
                return NumberAtom();
            case TokenKind::ImaginaryUnit:
                return ImaginaryAtom();
            case TokenKind::EulerPower:
                // Without a number before it the magnitude is 1, so "e^j30" becomes the literal
                // 1∠30°.
                return EulerTail(LiteralNode(token.Column, "1", ComponentLiteral(1, 0)), 0);
            case TokenKind::MemoryLine: {
                Take();
                return LiteralNode(token.Column, std::string(token.Text), token.Number);
            }
            case TokenKind::Name:
                return NameAtom();
            case TokenKind::LeftParen: {
                // The bracket leaves no node behind; grouping lives in the shape of the tree
                // alone, and the echo works out its brackets from that.
                const Token& opening = Take();
                const Level level(*this, opening.Column);
                Node inner = Sum();
                ExpectClosing(opening);
                return inner;
            }
            case TokenKind::End:
                Refuse("Am Zeilenende fehlt ein Wert", token.Column);
            default:
                // Told apart from other tokens just for the clearer message.
                if (token.Kind == TokenKind::Degree)
                    Refuse("'°' steht nur nach dem Winkel einer Polarzahl", token.Column);
                Refuse("Wert erwartet statt " + Quoted(token.Text), token.Column);
        }
    }

    Node NumberAtom() {
        const Token& number = Take();
        if (number.Suffix == NumberSuffix::Radians)
            Refuse("'rad' steht nur nach dem Winkel einer Polarzahl", number.Column);
        // Returned before the polar forms are tried, since an imaginary number cannot be their
        // magnitude.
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
        // In "5*e^j30" the '*' belongs to the number: the whole becomes one polar literal and not
        // a product. The 1 tells EulerTail to step over it.
        if (Peek().Kind == TokenKind::Times && Peek(1).Kind == TokenKind::EulerPower)
            return EulerTail(std::move(real), 1);
        return real;
    }

    // After "∠" or "e^j": a signed number, then "°" or "rad" (degrees when neither).
    Node PolarTail(Node magnitude, bool degreeRequired) {
        // One sign at most; a second one fails the test for a number below.
        const bool negative = TakeIf(TokenKind::Minus);
        if (!negative)
            TakeIf(TokenKind::Plus);
        const Token& angle = Peek();
        if (angle.Kind != TokenKind::Number || angle.Suffix == NumberSuffix::Imaginary)
            Refuse("Hier fehlt der Winkel", angle.Column);
        Take();
        const bool radians = angle.Suffix == NumberSuffix::Radians;
        // "rad" comes as a suffix of the number's token, the degree sign as a token of its own,
        // which is taken only if the angle is not already in radians.
        const bool degrees = !radians && TakeIf(TokenKind::Degree);
        if (degreeRequired && !radians && !degrees)
            Refuse("In e^(j…) steht der Winkel mit '°' oder 'rad'", angle.Column);
        // Turns the literal that held the magnitude into the polar one: First stays, Second
        // becomes the signed angle. "5∠-30" ends with First 5, Second -30 and the text "5∠-30°",
        // the degree sign added though it was not typed.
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
        // An opened bracket also makes the unit compulsory: "e^j30" is taken, "e^(j30)" is
        // refused.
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
        // The blank decides: "j -5" is the literal -5j, while "j - 5" is left to Sum as j minus 5.
        const bool signedNumber = (next.Kind == TokenKind::Minus || next.Kind == TokenKind::Plus) &&
                                  Peek(1).Kind == TokenKind::Number && !Peek(1).BlankBefore;
        if (next.Kind == TokenKind::Number || signedNumber) {
            // The sign is taken only if it was found to belong to the number; the order of the two
            // conditions matters, since Take moves on.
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
        // Nothing has been taken since `next` was read, so it is still the token after the unit.
        Node j = LiteralNode(unit.Column, std::string(unit.Text), ComponentLiteral(0, 1));
        if (next.Kind != TokenKind::LeftParen)
            return j;
        // Atom reads just the bracket, so a following '^' applies to the whole product: "j(2)^2"
        // is (j * 2)^2 = -4.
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
            // Without this hint "abs 3" would fail at the 3 with "operator expected". Before an
            // operator or the end, a function's word is read as an ordinary name.
            if (function && StartsValue(Peek()))
                Refuse(Quoted(name.Text) + " ist eine Funktion: " + std::string(name.Text) + "(…)",
                       name.Column);
            const BuiltInName* const builtIn = FindBuiltIn(name.Text);
            // Pi becomes a literal, so FoldConstants treats parts containing it as free of names.
            if (builtIn && builtIn->Stands == Meaning::Pi)
                return LiteralNode(name.Column, std::string(name.Text), ComponentLiteral(kPi, 0));
            Node node = Combined(NodeKind::Name, name.Column);
            node.Text = std::string(name.Text);
            return node;
        }
        // A bracket after a name is read as a call, not as a product: "U(3)" is refused.
        if (!function)
            Refuse("Unbekannte Funktion " + Quoted(name.Text), name.Column);
        const Token& opening = Take();
        const Level level(*this, opening.Column);
        Node call = Combined(NodeKind::Call, name.Column);
        call.Text = std::string(name.Text);
        call.Callee = function->Callee;
        // One argument is read before any ';', so a call node has at least one child, which
        // evaluation relies on. Empty brackets are refused while reading it.
        call.Children.push_back(TakesRadians(call.Callee) ? RadianArgument() : Sum());
        while (TakeIf(TokenKind::Semicolon))
            call.Children.push_back(Sum());
        ExpectClosing(opening);
        // Counted after the closing bracket, so a problem inside an argument is reported before a
        // wrong count.
        const int count = static_cast<int>(call.Children.size());
        if (count < function->MinArguments || count > function->MaxArguments)
            Refuse(Quoted(name.Text) + ArityProblem(*function), name.Column);
        return call;
    }

    // "abs 3": a function's name before a value wants brackets.
    static bool StartsValue(const Token& token) {
        return token.Kind == TokenKind::Number || token.Kind == TokenKind::Name ||
               token.Kind == TokenKind::ImaginaryUnit;
    }

    static bool TakesRadians(Function callee) {
        return callee == Function::Sin || callee == Function::Cos || callee == Function::Tan;
    }

    // sin(0,5rad) and sin(30°): the whole argument one number, in radians as the function
    // will take it, or marked as the degrees it reads anyway.
    Node RadianArgument() {
        // Only looks ahead; nothing is taken until the whole argument fits the pattern, so Sum can
        // still read it from the start.
        const bool negative = Peek().Kind == TokenKind::Minus;
        const std::size_t number = negative ? 1 : 0;
        const bool radians = Peek(number).Suffix == NumberSuffix::Radians;
        const bool degrees =
            Peek(number).Suffix == NumberSuffix::None && Peek(number + 1).Kind == TokenKind::Degree;
        // Position of the ')' that has to follow: in "sin(-30°)" the number is at 1 and the
        // bracket at 3, after the degree sign.
        const std::size_t closing = number + (degrees ? 2 : 1);
        if (Peek(number).Kind != TokenKind::Number || (!radians && !degrees) ||
            Peek(closing).Kind != TokenKind::RightParen)
            return Sum();
        // Either the minus or the number itself. The literal starts at its column, and the sign
        // goes into the value, so no negation node is made.
        const Token& first = Take();
        const Token& angle = negative ? Take() : first;
        if (degrees)
            Take();
        Literal value =
            ComponentLiteral(negative ? Negative(angle.Number.First) : angle.Number.First, 0);
        // The number is kept as written and only marked: 0,5rad stays 0.5. Evaluation passes the
        // unit on to the function.
        value.Radians = radians;
        return LiteralNode(first.Column,
                           (negative ? "-" : "") + std::string(angle.Text) + (degrees ? "°" : ""),
                           value);
    }

    std::vector<Token> tokens_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // Counts every byte except UTF-8 continuation bytes: "5∠30" has six bytes and four characters.
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

ParsedLine ParseLine(std::string_view line, std::string_view decimalSeparator) {
    // Checked before tokenizing, so the recursion in Parser works on a line of limited length. The
    // column given is that of the first character too many.
    if (CharacterCount(line) > kMaxLineCharacters)
        Refuse("Die Zeile ist länger als " + std::to_string(kMaxLineCharacters) + " Zeichen",
               kMaxLineCharacters + 1);
    if (line.find_first_not_of(" \t") == std::string_view::npos)
        Refuse("Die Zeile ist leer");
    // The parser copies the token texts it keeps into strings, so the result does not depend on
    // `line` staying alive.
    return Parser(Tokenize(line, decimalSeparator)).Line();
}

}  // namespace phasomat::calc
