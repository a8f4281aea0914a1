// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "calc/expression/tape.h"
#include "calc/frequency/axis_ticks.h"
#include "calc/frequency/bode_scene.h"
#include "calc/frequency/curve.h"
#include "calc/frequency/locus_scene.h"
#include "calc/frequency/markers.h"
#include "calc/frequency/point_texts.h"
#include "calc/frequency/points_csv.h"
#include "calc/frequency/sweep_range.h"
#include "core/extended_bits.h"
#include "core/extended_to_double.h"

namespace phasomat::frequency {
namespace {

using calc::Tape;
using calc::TapeSweep;

// 2π written out until the tape's grammar knows π.
const std::vector<std::string> kLowPass = {"R = 1k", "C = 100n", "f = 1k",
                                           "H = 1/(1 + j*2*pi*f*R*C)"};
// The corner 1/(2πRC) of the low-pass above.
const double kCorner = 1 / (2 * std::numbers::pi * 1e3 * 100e-9);

// An accepted line makes Append return something false, and that includes a line whose calculation
// fails: "1 / (f - 1)" after "f = 1" goes in and becomes a failed line. EXPECT rather than ASSERT,
// since a function that returns a value cannot leave through ASSERT.
Tape TapeOf(const std::vector<std::string>& inputs) {
    Tape tape;
    for (const std::string& input : inputs)
        EXPECT_FALSE(tape.Append(input)) << input;
    return tape;
}

// Neighbours in the Extended format: the same exponent and significands one apart, or across
// a power of two.
bool Adjacent(Extended low, Extended high) {
    // Works on the raw fields, so low must be the smaller magnitude. The sign shares a field with
    // the exponent, and a pair on either side of zero does not count as adjacent.
    const ExtendedBits a = BitsOf(low);
    const ExtendedBits b = BitsOf(high);
    if (a.signAndExponent == b.signAndExponent)
        return b.significand == a.significand + 1;
    // The significand carries its leading one explicitly, so after all 64 bits set the next number
    // has the next exponent and just the top bit, 2^63.
    return b.signAndExponent == a.signAndExponent + 1 && a.significand == ~std::uint64_t{0} &&
           b.significand == std::uint64_t{1} << 63;
}

// Unlabelled ticks drop out, so a comparison of the result checks texts and their order but
// neither positions nor the number of ticks.
std::vector<std::string> Labels(const std::vector<Tick>& ticks) {
    std::vector<std::string> labels;
    for (const Tick& tick : ticks) {
        if (!tick.Text.empty())
            labels.push_back(tick.Text);
    }
    return labels;
}

TEST(SweepRange, PointsRiseFromOneEndExactlyToTheOther) {
    // The last field counts points per decade here: four decades of ten steps and the starting
    // point make 41, with each power of ten at a multiple of ten.
    const std::vector<Extended> log = SweepParameters({10, 100'000, SweepScale::Logarithmic, 10});
    ASSERT_EQ(log.size(), 41u);
    for (int decade = 0; decade <= 4; ++decade)
        EXPECT_EQ(log[10 * static_cast<std::size_t>(decade)], Extended(10 * std::pow(10, decade)));
    for (std::size_t i = 1; i < log.size(); ++i)
        EXPECT_LT(log[i - 1], log[i]);

    // On a linear scale the same field is the total number of points, both ends included, so 11
    // points from 0 to 10 lie 1 apart.
    const std::vector<Extended> linear = SweepParameters({0, 10, SweepScale::Linear, 11});
    ASSERT_EQ(linear.size(), 11u);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(linear[static_cast<std::size_t>(i)], Extended(i));

    // A range that is no whole number of decades ends at its end, not beyond.
    const std::vector<Extended> partial = SweepParameters({10, 250, SweepScale::Logarithmic, 5});
    // 10 to 250 is about 1.398 decades, or 6.99 steps at five per decade. A seventh full step
    // would land near 251.2, so the last point has to be the end itself, and the one before it
    // must stay below so that the end does not appear twice.
    EXPECT_EQ(partial.back(), Extended(250));
    EXPECT_LT(partial[partial.size() - 2], Extended(250));
}

TEST(SweepRange, RangesThatCannotBeSweptSayWhy) {
    struct Case {
        SweepRange Range;
        bool Sweepable;
    };
    // Refused are a falling range, an empty one, a logarithmic one from 0, and a single point,
    // which cannot hold two ends. The last row is well ordered but asks for 20 decades of 10,000
    // points, some 200,000 in all.
    const Case cases[] = {
        {{10, 100'000, SweepScale::Logarithmic, 50}, true},
        {{-5, 5, SweepScale::Linear, 11}, true},
        {{100, 10, SweepScale::Logarithmic, 50}, false},
        {{10, 10, SweepScale::Linear, 50}, false},
        {{0, 10, SweepScale::Logarithmic, 50}, false},
        {{10, 100, SweepScale::Linear, 1}, false},
        {{1e-10, 1e10, SweepScale::Logarithmic, 10'000}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!RangeProblem(c.Range).has_value(), c.Sweepable) << c.Range.From;
}

TEST(SweepRange, EndsTypedAsTapeNumbers) {
    EXPECT_EQ(RangeValue("100k", ","), Extended(100'000));
    EXPECT_EQ(RangeValue("2*5", ","), Extended(10));
    EXPECT_EQ(RangeValue("0,5", ","), Extended(0.5));
    EXPECT_EQ(RangeValue("0.5", "."), Extended(0.5));
    // Each of these must give an empty result: no text, an imaginary number, a name with no tape
    // to define it, an assignment, a failing calculation and an unfinished expression.
    for (const char* bad : {"", "j", "f", "x = 3", "1/0", "1 +"})
        EXPECT_FALSE(RangeValue(bad, ",")) << bad;
}

TEST(AxisTicks, PrefixedTexts) {
    struct Case {
        double Value;
        const char* Unit;
        const char* Text;
    };
    // The prefix brings the number to at least 1 and below 1000, so 0.1 becomes 100 m. It is kept
    // when the unit is empty, the sign stays in front, and with neither prefix nor unit no space
    // trails the number.
    const Case cases[] = {
        {10, "Hz", "10 Hz"},      {1000, "Hz", "1 kHz"},   {2500, "Hz", "2,5 kHz"},
        {100e3, "Hz", "100 kHz"}, {1e6, "Hz", "1 MHz"},    {0.1, "Hz", "100 mHz"},
        {1e-6, "", "1 µ"},        {47e3, "", "47 k"},      {1, "", "1"},
        {0, "Hz", "0 Hz"},        {-2000, "Hz", "-2 kHz"}, {1e-9, "F", "1 nF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrefixedText(c.Value, c.Unit, ","), c.Text) << c.Value;
    EXPECT_EQ(PrefixedText(2500, "Hz", "."), "2.5 kHz");
}

TEST(AxisTicks, DecadesLabelledWithPrefixesTheRestShort) {
    struct Case {
        double From;
        double To;
        std::vector<std::string> Labels;
        std::size_t Ticks;
    };
    // The counts include unlabelled ticks. Each full decade adds nine, so 10 to 100e3 has 4 · 9 +
    // 1 = 37. From 15 to 1500 there are 20 to 90 (eight), 100 to 900 (nine) and 1000, together 18.
    const Case cases[] = {
        {10, 100e3, {"10 Hz", "100 Hz", "1 kHz", "10 kHz", "100 kHz"}, 37},
        {0.1, 10, {"100 mHz", "1 Hz", "10 Hz"}, 19},
        // Ends between decades: the ticks inside only.
        {15, 1500, {"100 Hz", "1 kHz"}, 18},
        // Within one decade 2 and 5 are labelled too; with no tick inside, the ends.
        {1.5, 8, {"2 Hz", "5 Hz"}, 7},
        {1.1, 1.9, {"1,1 Hz", "1,9 Hz"}, 2},
    };
    for (const Case& c : cases) {
        const std::vector<Tick> ticks = DecadeTicks(c.From, c.To, "Hz", ",");
        EXPECT_EQ(Labels(ticks), c.Labels) << c.From;
        EXPECT_EQ(ticks.size(), c.Ticks) << c.From;
        for (const Tick& tick : ticks) {
            // The small relative margin lets a tick on an end of the range differ from it by
            // rounding.
            EXPECT_GE(tick.Value, c.From * (1 - 1e-9));
            EXPECT_LE(tick.Value, c.To * (1 + 1e-9));
        }
    }
}

TEST(AxisTicks, LinearTicksAreRoundMultiples) {
    // Asked for 5, the range 0 to 10 gets steps of 2 and thus six ticks, as both ends count.
    EXPECT_EQ(Labels(LinearTicks(0, 10, 5, "Hz", ",")),
              (std::vector<std::string>{"0 Hz", "2 Hz", "4 Hz", "6 Hz", "8 Hz", "10 Hz"}));
    // The middle tick has to be exactly 0 to read "0". Adding 0.1 three times to -0.3 in doubles
    // leaves about 2.8e-17, which would be written with a prefix instead.
    EXPECT_EQ(
        Labels(LinearTicks(-0.3, 0.3, 6, "", ",")),
        (std::vector<std::string>{"-300 m", "-200 m", "-100 m", "0", "100 m", "200 m", "300 m"}));
}

TEST(UnwrappedPhase, ContinuousAcrossHalfTurnsAndGaps) {
    using Angles = std::vector<std::optional<double>>;
    struct Case {
        Angles In;
        Angles Out;
    };
    const std::nullopt_t none = std::nullopt;
    // Whole turns are added until a step is at most 180 degrees, and they stay added for the
    // values after it. In the first row -170 follows 170, a step of -340, so it becomes 190, and
    // -150 then becomes 210. In the third, 180 after -90 becomes -180, and the rest continue down
    // to -360. The first value present is taken as it is.
    const Case cases[] = {
        {{170, -170, -150}, {170, 190, 210}},
        {{-170, 170}, {-170, -190}},
        {{0, -90, 180, 90, 0}, {0, -90, -180, -270, -360}},
        // A gap from a failing point: the next value follows the last one before the gap.
        {{170, none, -175}, {170, none, 185}},
        {{none, 45, -45}, {none, 45, -45}},
        // A half turn exactly: on the side it came from, never downwards to -180.
        {{0, 180}, {0, 180}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnwrappedDegrees(c.In), c.Out);
}

TEST(TapeSweep, EachPointIsTheTapeRecalculatedWithTheNameSetToIt) {
    const std::vector<std::string> chain = {"R = 1k", "f = 1k",    "X = XC(f; 100n)",
                                            "K = 7",  "Z = R + X", "Z * K + ans / 2"};
    Tape tape = TapeOf(chain);
    // Indices count from 0: the swept name is f at 1, the shown line the last at 5. That line
    // reaches f through Z and again through ans, while K on the way does not depend on it.
    const TapeSweep sweep(tape.Engine(), 1, 5);
    ASSERT_TRUE(sweep.ReadsName());
    // The same value twice, as text for the edited tape and as a number for the sweep. All three
    // are exact in binary, so reading the text cannot introduce a difference in the bits.
    const std::pair<const char*, Extended> values[] = {{"2000", 2000}, {"0,5", 0.5}, {"1e9", 1e9}};
    for (const auto& [value, number] : values) {
        const calc::SweptOutcome swept = sweep.At(calc::Phasor::FromComponents(number, 0));
        Tape edited = TapeOf(chain);
        ASSERT_FALSE(edited.Replace(1, std::string("f = ") + value));
        const calc::TapeLine& expected = edited.Lines()[5];
        ASSERT_EQ(swept.Outcome.State, calc::LineState::Valid) << value;
        const calc::Phasor got = swept.Outcome.Value.Completed();
        EXPECT_EQ(BitsOf(got.Re()), BitsOf(expected.Value.Re())) << value;
        EXPECT_EQ(BitsOf(got.Im()), BitsOf(expected.Value.Im())) << value;
        EXPECT_EQ(BitsOf(got.Phi()), BitsOf(expected.Value.Phi())) << value;
    }
    // The sweep leaves the tape as it was.
    EXPECT_EQ(BitsOf(tape.Lines()[5].Value.Re()), BitsOf(TapeOf(chain).Lines()[5].Value.Re()));
}

// What line `line` of the tape gives: its value, or the solve line's `unknown`'th unknown.
calc::Evaluation OutcomeOf(const calc::TapeLine& line, std::size_t unknown) {
    // A failed line carries its message and column and an empty value, so callers have to look at
    // the state before they read the value.
    if (line.State != calc::LineState::Valid)
        return {line.State, {}, {line.Message, line.Column}, false};
    // An ordinary line has no solved unknowns and ignores the index. For a solve line an index
    // past its unknowns makes at() throw.
    return {
        line.State, line.Solved.empty() ? line.Value : line.Solved.at(unknown).Value, {}, false};
}

// A solve line on the way is solved again at every point, its unknowns read by later lines
// and by ans; as the shown line it gives the chosen unknown. A system without unique solution
// at one value is that point's failure, as the tape shows it.
TEST(TapeSweep, ASolveLineOnTheWayIsSolvedAgainAtEveryPoint) {
    const std::vector<std::string> mesh = {
        "R = 100",
        "L = 10m",
        "C = 1µ",
        "f = 1k",
        "Z1 = R + j*2*pi*f*L",
        "Z2 = 1/(j*2*pi*f*C)",
        "löse((Z1 + Z2)·I1 − Z2·I2 = 10; −Z2·I1 + (Z2 + R)·I2 = 0)",
        "H = I2 / I1 + ans"};
    // At f = 100 the factor of x is 0 and 0 · x = 1 has no solution. The solve line at index 1
    // fails then, even when the shown line is the one after it.
    const std::vector<std::string> singular = {"f = 1", "löse((f − 100)·x = 1)", "y = x·2"};
    struct Case {
        // A reference, so the tape texts have to outlive the table of cases.
        const std::vector<std::string>& Chain;
        std::size_t NameLine;
        std::size_t ShownLine;
        std::size_t Unknown;
        std::vector<const char*> Values;
    };
    const Case cases[] = {
        {mesh, 3, 7, 0, {"2000", "0,5", "1e6"}}, {mesh, 3, 6, 0, {"2000", "15,9"}},
        {mesh, 3, 6, 1, {"2000", "15,9"}},       {mesh, 0, 7, 0, {"47", "1e-3"}},
        {singular, 0, 2, 0, {"3", "100"}},       {singular, 0, 1, 0, {"100", "-7"}},
    };
    for (const Case& c : cases) {
        Tape tape = TapeOf(c.Chain);
        const TapeSweep sweep(tape.Engine(), c.NameLine, c.ShownLine, c.Unknown);
        ASSERT_TRUE(sweep.ReadsName());
        const std::string nameInput = c.Chain[c.NameLine];
        // Keeps the name, the equals sign and the one space after it: "f = 1k" has its sign at 2,
        // so four characters remain, and with "2000" the line becomes "f = 2000".
        const std::string typed = nameInput.substr(0, nameInput.find('=') + 2);
        for (const char* value : c.Values) {
            const std::string where = c.Chain[c.ShownLine] + " at " + typed + value;
            Tape edited = TapeOf(c.Chain);
            ASSERT_FALSE(edited.Replace(c.NameLine, typed + value)) << where;
            // The parameter comes from the edited tape's own line, so values such as 15,9 that are
            // not exact in binary enter both calculations with identical bits.
            const calc::SweptOutcome swept = sweep.At(edited.Lines()[c.NameLine].Value);
            // A failure is the failing line's, the first on the way.
            const calc::Evaluation expected = OutcomeOf(edited.Lines()[swept.Line], c.Unknown);
            // For the shown line just validity is compared, since it may fail merely because an
            // earlier line did. The exact state and message are compared with the line the sweep
            // names.
            EXPECT_EQ(edited.Lines()[c.ShownLine].State == calc::LineState::Valid,
                      swept.Outcome.State == calc::LineState::Valid)
                << where;
            ASSERT_EQ(swept.Outcome.State, expected.State) << where;
            if (expected.State != calc::LineState::Valid) {
                EXPECT_EQ(swept.Outcome.Problem.Message, expected.Problem.Message) << where;
                continue;
            }
            const calc::Phasor got = swept.Outcome.Value.Completed();
            EXPECT_EQ(BitsOf(got.Re()), BitsOf(expected.Value.Re())) << where;
            EXPECT_EQ(BitsOf(got.Im()), BitsOf(expected.Value.Im())) << where;
            EXPECT_EQ(BitsOf(got.Phi()), BitsOf(expected.Value.Phi())) << where;
        }
    }
}

TEST(TapeSweep, ALineThatFailsOnTheWayIsNamed) {
    Tape tape = TapeOf({"f = 1", "D = f - 100", "H = 1 / D", "H + 1"});
    const TapeSweep sweep(tape.Engine(), 0, 3);
    const calc::SweptOutcome at = sweep.At(calc::Phasor::FromComponents(100, 0));
    EXPECT_EQ(at.Outcome.State, calc::LineState::Failed);
    // Line counts from 0, whereas the message further down counts from 1 and says "Zeile 3" for
    // the same line.
    EXPECT_EQ(at.Line, 2u);

    // 201 points from 0 to 200 lie 1 apart, so a point's index equals its parameter and f = 100 is
    // hit exactly. One failing point gives a stretch whose two ends coincide.
    const Curve curve = SweepCurve(sweep, SweepParameters({0, 200, SweepScale::Linear, 201}));
    const std::vector<FailedStretch> failed = FailedStretches(curve);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].From, Extended(100));
    EXPECT_EQ(failed[0].To, Extended(100));
    EXPECT_EQ(failed[0].Problem, "Zeile 3: Fehler! (Division durch 0)");
    EXPECT_TRUE(curve.Points[99].Valid);
    EXPECT_TRUE(curve.Points[101].Valid);
}

TEST(TapeSweep, ALineThatDoesNotReadTheNameIsConstant) {
    Tape tape = TapeOf({"f = 1", "g = 2", "g * 3"});
    // A sweep over a name the shown line does not read is still allowed; it yields 2 · 3 = 6
    // whatever parameter it is given.
    const TapeSweep sweep(tape.Engine(), 0, 2);
    EXPECT_FALSE(sweep.ReadsName());
    EXPECT_EQ(sweep.At(calc::Phasor::FromComponents(5, 0)).Outcome.Value.Re(), Extended(6));
}

// Returns the first match in the order of the list, or null. The pointer leads into the caller's
// vector, so on a temporary it is good for a null check within the same expression and no longer.
const Marker* FirstOf(const std::vector<Marker>& markers, MarkerKind kind) {
    for (const Marker& marker : markers) {
        if (marker.Kind == kind)
            return &marker;
    }
    return nullptr;
}

TEST(Markers, LowPassCornerFoundToTheLastBit) {
    Tape tape = TapeOf(kLowPass);
    const TapeSweep sweep(tape.Engine(), 2, 3);
    const Curve curve =
        SweepCurve(sweep, SweepParameters({10, 100'000, SweepScale::Logarithmic, 20}));
    const std::vector<Marker> markers = FindMarkers(sweep, curve, DecibelReference::Maximum);
    const Marker* corner = FirstOf(markers, MarkerKind::MinusThreeDecibels);
    ASSERT_NE(corner, nullptr);
    // The corner lies at 1/(2πRC) itself, so its level is taken from a magnitude of 1. Measured
    // from the curve's value at 10 Hz, about 0.99998, it would sit some 4e-5 higher in relative
    // terms.
    EXPECT_NEAR(ToDouble(corner->At.Parameter) / kCorner, 1, 1e-15);
    // The magnitude falls over the whole range, and its largest value at the very start does not
    // count as a maximum.
    EXPECT_EQ(FirstOf(markers, MarkerKind::MagnitudeMaximum), nullptr);

    // The bisection's last bracket: two neighbours of the format, the level between them.
    const Extended half = 0.5;
    // Compares the squared magnitude with 0.5, which is exact, whereas 1/√2 would already be
    // rounded. The result is positive below the corner and negative above it.
    const auto sign = [&](Extended f) {
        const Extended m = PointAt(sweep, f).Value.Betrag();
        const Extended d = checked::Sub(checked::Mul(m, m), half);
        return d > 0 ? 1 : d < 0 ? -1 : 0;
    };
    // The two ends must have opposite signs: the squared magnitude is about 0.72 at 1000 Hz and
    // 0.39 at 2000 Hz.
    const Bracket bracket = Bisect(1000, 2000, sign);
    EXPECT_TRUE(Adjacent(bracket.Low, bracket.High));
    EXPECT_EQ(sign(bracket.Low), 1);
    EXPECT_EQ(sign(bracket.High), -1);
    EXPECT_TRUE(corner->At.Parameter == bracket.Low || corner->At.Parameter == bracket.High);
}

TEST(Markers, SeriesResonanceAtThePhaseZeroAndTheCurrentsMaximum) {
    // f0 = 1/(2π √(LC)) = 5032,9212… Hz
    Tape tape = TapeOf(
        {"U = 10", "R = 10", "L = 10m", "C = 100n", "f = 50", "I = U / (R + XL(f; L) + XC(f; C))"});
    const double f0 = 1 / (2 * std::numbers::pi * std::sqrt(10e-3 * 100e-9));
    const TapeSweep sweep(tape.Engine(), 4, 5);
    // At 25 points per decade the points around the resonance lie near 4786 and 5248 Hz, and the
    // peak with both its -3 dB points falls between them. The markers therefore have to be found
    // by calculating the tape between the sweep's points.
    const Curve curve =
        SweepCurve(sweep, SweepParameters({100, 100'000, SweepScale::Logarithmic, 25}));
    const std::vector<Marker> markers = FindMarkers(sweep, curve, DecibelReference::Maximum);
    const Marker* zero = FirstOf(markers, MarkerKind::PhaseZero);
    const Marker* peak = FirstOf(markers, MarkerKind::MagnitudeMaximum);
    ASSERT_NE(zero, nullptr);
    ASSERT_NE(peak, nullptr);
    EXPECT_NEAR(ToDouble(zero->At.Parameter) / f0, 1, 1e-15);
    // Around the maximum the curve is flat, so its position is far less sharply defined than a
    // phase that crosses zero steeply; hence the wider tolerance. Its height is still exact as a
    // double, U / R = 10 / 10.
    EXPECT_NEAR(ToDouble(peak->At.Parameter) / f0, 1, 1e-6);
    EXPECT_EQ(ToDouble(peak->At.Value.Betrag()), 1);
    // The two −3 dB points around it, where the reactance equals R: f0·(√(1+1/(4Q²)) ∓ 1/(2Q)).
    const double q = std::sqrt(10e-3 / 100e-9) / 10;
    const double half = 1 / (2 * q);
    std::vector<double> corners;
    for (const Marker& marker : markers) {
        if (marker.Kind == MarkerKind::MinusThreeDecibels)
            corners.push_back(ToDouble(marker.At.Parameter));
    }
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_NEAR(corners[0] / (f0 * (std::sqrt(1 + half * half) - half)), 1, 1e-14);
    EXPECT_NEAR(corners[1] / (f0 * (std::sqrt(1 + half * half) + half)), 1, 1e-14);
}

TEST(Markers, ReferenceAtARangeEnd) {
    Tape tape = TapeOf(kLowPass);
    const TapeSweep sweep(tape.Engine(), 2, 3);
    const Curve curve =
        SweepCurve(sweep, SweepParameters({10, 100'000, SweepScale::Logarithmic, 20}));
    // From the value at 10 Hz, a hair below 1: the corner a little above 1/(2πRC).
    const std::vector<Marker> fromStart = FindMarkers(sweep, curve, DecibelReference::RangeStart);
    const Marker* corner = FirstOf(fromStart, MarkerKind::MinusThreeDecibels);
    ASSERT_NE(corner, nullptr);
    // With x = f/kCorner the squared magnitude is 1/(1 + x²). Half its value at 10 Hz means 1 + x²
    // = 2(1 + x10²), so x = √(1 + 2·x10²). x10 is about 0.0063, which moves the corner from
    // 1591.55 to about 1591.61 Hz.
    const double x10 = 10 / kCorner;
    EXPECT_NEAR(ToDouble(corner->At.Parameter) / (kCorner * std::sqrt(1 + 2 * x10 * x10)), 1,
                1e-14);
    // From the value at 100 kHz the curve never falls by 3 dB more.
    EXPECT_EQ(FirstOf(FindMarkers(sweep, curve, DecibelReference::RangeEnd),
                      MarkerKind::MinusThreeDecibels),
              nullptr);
}

// Every character 7 pixels wide, a line 14 high.
diagram::Size Measure(const std::string& text) {
    // A fixed measure keeps the laid-out pixels independent of any font.
    return {7.0 * static_cast<double>(text.size()), 14};
}

// Members are initialised in the order they are declared and each one uses those before it, so
// this order must stay. The sweep has 41 points, ten per decade.
struct SweptLowPass {
    Tape tape = TapeOf(kLowPass);
    TapeSweep sweep{tape.Engine(), 2, 3};
    Curve curve = SweepCurve(sweep, SweepParameters({10, 100'000, SweepScale::Logarithmic, 10}));
    std::vector<Marker> markers = FindMarkers(sweep, curve, DecibelReference::Maximum);
};

TEST(BodeScene, DecadesEvenlyAlongTheAxisCurveAndMarkerInTheirGraphs) {
    const SweptLowPass lowPass;
    BodeOptions options;
    options.Name = "f";
    options.Unit = "Hz";
    const BodeScene scene =
        LayOutBode(lowPass.curve, lowPass.markers, options, {600, 500}, Measure);
    std::vector<double> decades;
    for (const AxisMark& mark : scene.ParameterMarks) {
        if (!mark.Text.empty())
            decades.push_back(mark.Pixel);
    }
    ASSERT_EQ(decades.size(), 5u);
    EXPECT_NEAR(decades.front(), scene.Phase.Area.Left, 1e-9);
    EXPECT_NEAR(decades.back(), scene.Phase.Area.Right(), 1e-9);
    // Five labelled decades leave four gaps, all equally wide because the axis is logarithmic.
    for (std::size_t i = 1; i < decades.size(); ++i)
        EXPECT_NEAR(decades[i] - decades[i - 1], scene.Phase.Area.Width / 4, 1e-9);

    ASSERT_EQ(scene.Magnitude.Segments.size(), 1u);
    ASSERT_EQ(scene.Phase.Segments.size(), 1u);
    // Every point, and the marker found between two of them.
    EXPECT_EQ(scene.Magnitude.Segments[0].size(), lowPass.curve.Points.size() + 1);
    // Falling magnitude and phase: rising y on the screen, inside each graph.
    for (const Graph* graph : {&scene.Magnitude, &scene.Phase}) {
        // The strict rise also shows that the marker's point was inserted at its place along the
        // curve and not appended at the end.
        const std::vector<Point>& points = graph->Segments[0];
        for (std::size_t i = 1; i < points.size(); ++i)
            EXPECT_GT(points[i].Y, points[i - 1].Y);
        for (const Point& p : points)
            EXPECT_TRUE(graph->Area.Contains(p)) << p.X << " " << p.Y;
    }
    // The corner at -45°: halfway between the "0 °" and "-90 °" ticks.
    ASSERT_EQ(scene.Markers.size(), 1u);
    // If a label were missing, its pixel would stay 0 and the comparison at the end would fail.
    double zero = 0, minus90 = 0;
    for (const AxisMark& mark : scene.Phase.Marks) {
        if (mark.Text == "0 °")
            zero = mark.Pixel;
        if (mark.Text == "-90 °")
            minus90 = mark.Pixel;
    }
    EXPECT_NEAR(scene.Markers[0].OnPhase.Y, (zero + minus90) / 2, 1e-6);
}

TEST(BodeScene, AFailingPointBreaksBothCurves) {
    Tape tape = TapeOf({"f = 1", "1 / (f - 100)"});
    const TapeSweep sweep(tape.Engine(), 0, 1);
    const Curve curve = SweepCurve(sweep, SweepParameters({0, 200, SweepScale::Linear, 201}));
    BodeOptions options;
    // The axis has to follow the scale of the sweep; this range starts at 0, which has no place on
    // a logarithmic axis.
    options.Scale = SweepScale::Linear;
    const BodeScene scene = LayOutBode(curve, {}, options, {600, 500}, Measure);
    EXPECT_EQ(scene.Magnitude.Segments.size(), 2u);
    EXPECT_EQ(scene.Phase.Segments.size(), 2u);
    ASSERT_EQ(scene.FailedAt.size(), 1u);
    // The failing point keeps its index among the curve's points and can still be picked. 200
    // steps share at most 600 pixels, and 0.1 beside the point is still nearer to it than to its
    // neighbours.
    EXPECT_EQ(NearestPoint(scene, scene.FailedAt[0] + 0.1), 100u);
}

TEST(LocusScene, LowPassHalfCircleBelowTheAxisWithDecadesAndTheTapesValue) {
    const SweptLowPass lowPass;
    LocusOptions options;
    options.Unit = "Hz";
    options.Current = lowPass.tape.Lines()[3].Value;
    const LocusScene scene =
        LayOutLocus(lowPass.curve, lowPass.markers, options, {500, 400}, Measure);
    ASSERT_EQ(scene.Segments.size(), 1u);
    // The axis unit stands for 10^Shift, so this is the length in pixels of the value 1. With a
    // Shift of -3, for example, 1 is a thousand units long.
    const double perOne = scene.PixelsPerUnit * std::pow(10, -scene.Shift);
    for (const Point& p : scene.Segments[0]) {
        // Negative imaginary parts lie below the axis, where y on the screen is larger.
        EXPECT_GE(p.Y, scene.Origin.Y);
        // On the circle through 0 and 1 around 1/2.
        const double cx = scene.Origin.X + perOne / 2;
        // At the corner, for instance, the value is 0.5 - 0.5j, which is 0.5 away from the centre
        // 0.5.
        EXPECT_NEAR(std::hypot(p.X - cx, p.Y - scene.Origin.Y), perOne / 2, 1e-6);
    }
    std::vector<std::string> labels;
    for (const ParameterLabel& label : scene.Labels)
        labels.push_back(label.Text);
    EXPECT_EQ(labels, (std::vector<std::string>{"10 Hz", "100 Hz", "1 kHz", "10 kHz", "100 kHz"}));
    ASSERT_TRUE(scene.Direction);
    // From 1 towards 0 through the lower half: the arrow points left.
    EXPECT_LT(scene.Direction->Tip.X, scene.Direction->Tail.X);
    ASSERT_TRUE(scene.Current);
    // Point 20 of ten per decade from 10 Hz is 10 · 10^(20/10) = 1000 Hz, the f on the tape, so
    // the tape's own value must fall on it.
    EXPECT_NEAR(scene.Current->X, scene.PointAt[20].X, 1e-6);  // f = 1 kHz
    EXPECT_FALSE(scene.GridRadii.empty());
}

TEST(PointsCsv, EveryPointWithItsDigitsAndAFailureWithItsReason) {
    Tape tape = TapeOf({"f = 1", "1 / (f - 1)"});
    const TapeSweep sweep(tape.Engine(), 0, 1);
    // Two points, 1 and 11: the first divides by zero, the second gives 1/10.
    const Curve curve = SweepCurve(sweep, SweepParameters({1, 11, SweepScale::Linear, 2}));
    // With a decimal comma the columns are separated by semicolons. The failed row leaves its
    // values empty but keeps all seven columns. The final 1 in 1,00000000000000000001E-01 is real:
    // 0.1 has no exact binary form, and 21 digits show the difference.
    EXPECT_EQ(PointsCsv(curve, "f", ","),
              "f;Re;Im;Betrag;Phi;dB;Fehler\r\n"
              "1,00000000000000000000E+00;;;;;;Zeile 2: Fehler! (Division durch 0)\r\n"
              "1,10000000000000000000E+01;1,00000000000000000001E-01;"
              "0,00000000000000000000E+00;1,00000000000000000001E-01;"
              "0,00000000000000000000E+00;-2,00000000000000000000E+01;\r\n");
    EXPECT_TRUE(PointsCsv(curve, "f", ".").starts_with("f,Re,Im,Betrag,Phi,dB,Fehler\r\n1.0"));
}

TEST(PointTexts, AMarkerSentToTheTapeReadsBackToTheSameBits) {
    SweptLowPass lowPass;
    const Marker* corner = FirstOf(lowPass.markers, MarkerKind::MinusThreeDecibels);
    ASSERT_NE(corner, nullptr);
    // The names already taken include f_3dB, so the new line has to choose f_3dB_2.
    const std::string line = MarkerLine(*corner, "f", {"R", "C", "f", "H", "f_3dB"}, ",");
    EXPECT_TRUE(line.starts_with("f_3dB_2 = 1,59154943")) << line;
    ASSERT_FALSE(lowPass.tape.Append(line));
    // Equal bits need enough digits in the line: a 64-bit significand takes 21 significant decimal
    // digits to read back unchanged.
    EXPECT_EQ(BitsOf(lowPass.tape.Lines().back().Value.Re()), BitsOf(corner->At.Parameter));

    const std::string text = PointText({}, "f", corner->At);
    EXPECT_TRUE(text.starts_with("f = 1591,549431")) << text;
    EXPECT_NE(text.find("*e^j -45"), std::string::npos) << text;
    // A point marked as not valid shows its reason where the value would stand.
    EXPECT_EQ(PointText({}, "f", CurvePoint{1, false, {}, "Zeile 2: Fehler!"}),
              "f = 1,0: Zeile 2: Fehler!");
}

}  // namespace
}  // namespace phasomat::frequency
