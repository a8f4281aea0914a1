// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded stream of field texts, each pair loaded as an operand, combined by every operator
// and written in all three display modes, with every kept value as its bit pattern. The
// stream is committed; every machine and every build must reproduce it to the character.
// PHASOMAT_WRITE_GOLDEN=1 writes it anew instead of comparing.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "calculator_test_support.h"
#include "core/extended_bits.h"

namespace phasomat::calc {
namespace {

constexpr std::uint64_t kSeed = 0x476f'6c64'656e'3830;
constexpr int kCases = 150;

// Only the engine's raw output, which the standard fixes; its distributions may differ
// between libraries.
class TextSource {
public:
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

    // A field text: a few or many digits, a comma or point, sometimes an exponent that
    // reaches the denormals or the edge of the range.
    std::string Number() {
        std::string text = Below(4) == 0 ? "-" : "";
        const int digits = 1 + (Below(3) == 0 ? Below(22) : Below(6));
        const int point = Below(digits + 1);
        for (int i = 0; i < digits; ++i) {
            if (i == point && i > 0)
                text += Below(2) == 0 ? "," : ".";
            text += static_cast<char>('0' + Below(10));
        }
        switch (Below(6)) {
            case 0:
                text += "e" + std::to_string(Below(9900) - 4950);
                break;
            case 1:
                text += "E-49" + std::to_string(30 + Below(20));
                break;
            case 2:
                text += "e" + std::to_string(Below(40) - 20);
                break;
        }
        return text;
    }

    // The fraction is drawn before the whole degrees, in statements of their own: the two
    // operands of + have no fixed order, and compilers for different processors pick
    // different ones.
    std::string Angle() {
        const std::string fraction = Below(2) == 0 ? "," + std::to_string(Below(1000)) : "";
        return std::to_string(Below(1441) - 720) + fraction;
    }

    std::string Sign() { return Below(3) == 0 ? "-" : "+"; }

private:
    std::mt19937_64 random_{kSeed};
};

std::string Bits(Extended x) {
    const ExtendedBits bits = BitsOf(x);
    char text[24];
    std::snprintf(text, sizeof text, "%04x:%016llx", bits.signAndExponent,
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

std::string Bits(const Phasor& v) {
    return Bits(v.Re()) + " " + Bits(v.Im()) + " " + Bits(v.Betrag()) + " " + Bits(v.Phi());
}

template <typename Action>
std::string Guarded(Action&& action) {
    try {
        return action();
    } catch (const Fault& fault) {
        return std::string("fault ") + fault.what();
    }
}

class Stream : public CalculatorTest {
public:
    void TestBody() override {}

    std::vector<std::string> Lines() {
        TextSource source;
        std::vector<std::string> lines;
        for (int i = 0; i < kCases; ++i) {
            // One text after the other: the order of arguments is the compiler's choice.
            const bool exponential = source.Below(2) == 0;
            std::array<std::string, 6> texts;
            for (int t = 0; t < 6; ++t)
                texts[t] = t % 3 == 1              ? source.Sign()
                           : t == 5 && exponential ? source.Angle()
                                                   : source.Number();
            const InputDrag first = ComponentInput(texts[0], texts[1], texts[2]);
            const InputDrag second = exponential ? ExponentialInput(texts[3], texts[4], texts[5])
                                                 : ComponentInput(texts[3], texts[4], texts[5]);
            lines.push_back("case " + std::to_string(i) + ": \"" + Join(first) + "\" \"" +
                            Join(second) + "\"");
            lines.push_back(" operand 1 " + Guarded([&] {
                                Load(OperandField::Operand1Component, first);
                                return Bits(state.Operand1);
                            }));
            lines.push_back(" operand 2 " + Guarded([&] {
                                Load(OperandField::Operand2Exponential, second);
                                return Bits(state.Operand2);
                            }));
            for (std::int32_t op = kPlus; op <= kDivide; ++op) {
                state.OperatorIndex = op;
                lines.push_back(" " + std::string(1, "+-*/"[op]) + " " + Guarded([&] {
                                    Calculate(state);
                                    return Bits(state.ResultValue) + " " +
                                           Bits(state.ResultShown.Phi());
                                }));
                for (std::int32_t mode = 0; mode < 3; ++mode) {
                    state.DisplayMode = mode;
                    lines.push_back("  " + Guarded([&] {
                                        const auto texts = ResultTexts();
                                        return texts[0] + " | " + texts[1] + " | " + texts[2];
                                    }));
                }
                state.DisplayMode = 0;
            }
        }
        return lines;
    }

private:
    static std::string Join(const InputDrag& drag) {
        return std::string(drag.Texts.First) + " " + std::string(drag.Texts.Sign) + " " +
               std::string(drag.Texts.Second);
    }
};

std::vector<std::string> ReadLines(const char* path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(GoldenStream, IsReproducedToTheCharacter) {
    const std::vector<std::string> lines = Stream().Lines();
    if (std::getenv("PHASOMAT_WRITE_GOLDEN") != nullptr) {
        std::ofstream out(PHASOMAT_GOLDEN_FILE);
        for (const std::string& line : lines)
            out << line << '\n';
        GTEST_SKIP() << "written to " << PHASOMAT_GOLDEN_FILE;
    }
    const std::vector<std::string> golden = ReadLines(PHASOMAT_GOLDEN_FILE);
    ASSERT_EQ(golden.size(), lines.size()) << "lines in " << PHASOMAT_GOLDEN_FILE;
    int differences = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != golden[i] && ++differences <= 10)
            ADD_FAILURE() << "line " << i + 1 << "\n  golden: " << golden[i]
                          << "\n  now:    " << lines[i];
    }
    EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace phasomat::calc
