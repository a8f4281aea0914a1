// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/diagram/diagram_content.h"
#include "calc/diagram/layout.h"
#include "calc/diagram/round_step.h"
#include "tests/calc/calculator_test_support.h"

namespace phasomat::diagram {
namespace {

// A font of fixed width: 7 pixels a character (bytes, which only widens the non-ASCII ones).
Size FixedWidth(const std::string& text) {
    // The degree sign takes two bytes in UTF-8, so "270,0°" measures 7 * 7 = 49 pixels instead of
    // 42. A fixed measure keeps the layout independent of the fonts installed.
    return {7.0 * static_cast<double>(text.size()), 14};
}

// The origin lies at 210.5 in both directions, which leaves 420 - 210.5 = 209.5 pixels to the
// nearest edge. The expected fitted length is built on this number.
constexpr Size kWindow{420, 420};

// The angle comes from atan2 and so lies between -180 and 180 degrees. A test that needs a raw
// angle outside that range, such as 270, has to overwrite PhiDegrees afterwards.
Phasor At(double re, double im, std::string text = "text") {
    return {.Re = re,
            .Im = im,
            .PhiDegrees = std::atan2(im, re) * 180 / 3.14159265358979323846,
            .Text = std::move(text),
            .AngleText = "phi"};
}

// The defaults describe a sum whose result has not been calculated, so a test about operands alone
// need name only the two operands.
DiagramInput Input(Phasor a, Phasor b, Construction construct = Construction::Sum,
                   ResultState status = ResultState::None, Phasor result = {}) {
    return {.Operand1 = std::move(a),
            .Operand2 = std::move(b),
            .Result = std::move(result),
            .Status = status,
            .Construct = construct};
}

Scene LayOut(const DiagramInput& input, Size window = kWindow) {
    return LayOutDiagram(input, window, FixedWidth);
}

// A length in pixels, not in the units of the values. The screen's downward y axis makes no
// difference to it.
double DistanceFromOrigin(const Scene& scene, Point p) {
    return std::hypot(p.X - scene.Origin.X, p.Y - scene.Origin.Y);
}

// The pointer leads into scene.Labels, so the scene must outlive it; do not pass a temporary. The
// first match is returned, or null if the item has no such label. An item can have both a value
// label and an angle label, which the flag tells apart.
const Label* LabelOf(const Scene& scene, Item item, bool angle = false) {
    for (const Label& label : scene.Labels) {
        if (label.Of == item && label.IsAngle == angle) {
            return &label;
        }
    }
    return nullptr;
}

// Gives 0 only for an exact zero, so a tip that is off an axis by a rounding error counts as being
// beside it.
int Sign(double x) {
    return (x > 0) - (x < 0);
}

// A value that is already a round step stays itself: 1, 2, 1000 and even 1e-7, which has no exact
// binary form. Anything above moves up: 1.01 to 2, 2.5 to 5, 35 to 50. Past 5 the mantissa returns
// to 1 and the exponent rises, so 5.0001 gives 10.
TEST(RoundStep, IsTheSmallestOneTwoOrFiveTimesAPowerOfTenNotBelow) {
    const struct {
        double x;
        int mantissa, exponent;
    } cases[] = {
        {1, 1, 0},    {0.88, 1, 0}, {1.01, 2, 0}, {2, 2, 0},      {2.5, 5, 0},   {5.0001, 1, 1},
        {8.88, 1, 1}, {35, 5, 1},   {1000, 1, 3}, {0.003, 5, -3}, {1e-7, 1, -7}, {4.2e300, 5, 300},
    };
    for (const auto& c : cases) {
        const RoundStep step = RoundStepAtLeast(c.x);
        EXPECT_EQ(step.Mantissa, c.mantissa) << c.x;
        EXPECT_EQ(step.Exponent, c.exponent) << c.x;
    }
}

// The shift is added to the step's exponent before the form is chosen: 2 * 10^-1 with shift 4000
// is 2E+3999, and 1 * 10^2 with shift -7 is 1E-05. The rows on either side of the limits show
// 500000 and 0,002 still plain, but 1E+06 and 5E-04 with an exponent of at least two digits.
TEST(RoundStep, IsWrittenPlainNearOneAndWithAnExponentFarFromIt) {
    const struct {
        RoundStep step;
        int shift;
        const char* separator;
        const char* text;
    } cases[] = {
        {{1, 0}, 0, ",", "1"},      {{5, 5}, 0, ",", "500000"},      {{1, 6}, 0, ",", "1E+06"},
        {{2, -3}, 0, ",", "0,002"}, {{5, -1}, 0, ".", "0.5"},        {{5, -4}, 0, ",", "5E-04"},
        {{1, 0}, 1, ",", "10"},     {{2, -1}, 4000, ",", "2E+3999"}, {{1, 2}, -7, ",", "1E-05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StepText(c.step, c.shift, c.separator), c.text);
    }
}

// What a picture shows in place of the result.
enum class ResultDrawn { Nothing, ValidArrow, StaleArrow, FailureText };

// One row per picture: where operand 1 points, which operands are dots, whether operand 2 is
// carried to the tip of operand 1, what shows of the result, how many angle arcs.
struct SceneCase {
    // Passed to SCOPED_TRACE, so a failing check inside the loop tells which picture it belongs
    // to.
    const char* name;
    DiagramInput input;
    int right1, up1;  // direction of operand 1's tip on the screen (y up): -1, 0 or 1
    // An operand is a dot when its tip lies nearer to the origin than 2 % of the fitted length,
    // which includes a zero operand.
    bool dot1, dot2;
    // True for sums and differences unless operand 2 is itself a dot. A dot as operand 1 does not
    // prevent it: the carried arrow then starts at the origin.
    bool carried;
    ResultDrawn result;
    // Arcs belong to products and quotients: one for each operand, and a third when there is a
    // result to show. The failed division therefore has two and the product three.
    int arcs;
};

// Two tests share these pictures, one checking the geometry and one the label frames in several
// window sizes. ResultState stays qualified in the rows because its None would clash with
// Construction's None.
std::vector<SceneCase> SceneCases() {
    const Phasor worked1 = At(10, 30, "31,622777 *e^j 71,565051");
    const Phasor worked2 = At(4.330127, 2.5, "5,0 *e^j 30,0");
    const Phasor sum = At(14.330127, 32.5, "35,519045 *e^j 66,206023");
    using enum ResultDrawn;
    using enum Construction;
    // clang-format off
    return {
        {"first quadrant",      Input(At(3, 4), At(1, 1)),   1,  1, false, false, true, Nothing, 0},
        {"second quadrant",     Input(At(-3, 4), At(1, 1)), -1,  1, false, false, true, Nothing, 0},
        {"third quadrant",      Input(At(-3, -4), At(1, 1)), -1, -1, false, false, true, Nothing, 0},
        {"fourth quadrant",     Input(At(3, -4), At(1, 1)),  1, -1, false, false, true, Nothing, 0},
        {"exactly 0 degrees",   Input(At(5, 0), At(0, 1)),   1,  0, false, false, true, Nothing, 0},
        {"exactly 90 degrees",  Input(At(0, 5), At(1, 0)),   0,  1, false, false, true, Nothing, 0},
        {"exactly 180 degrees", Input(At(-5, 0), At(0, 1)), -1,  0, false, false, true, Nothing, 0},
        {"exactly -90 degrees", Input(At(0, -5), At(1, 0)),  0, -1, false, false, true, Nothing, 0},
        {"zero operand 1",      Input(At(0, 0, ""), At(3, 4)), 0, 0, true, false, true, Nothing, 0},
        // Carrying a speck would only hide the tip of operand 1.
        {"10^6 beside 10^-3",   Input(At(1e6, 0), At(0, 1e-3)), 1, 0, false, true, false, Nothing, 0},
        {"worked example",      Input(worked1, worked2, Sum, ResultState::Valid, sum),
                                1, 1, false, false, true, ValidArrow, 0},
        {"stale difference",    Input(worked1, worked2, Difference, ResultState::Stale, sum),
                                1, 1, false, false, true, StaleArrow, 0},
        {"failed division",     Input(At(3, 4), At(0, 0, ""), Quotient, ResultState::Failed),
                                1, 1, false, true, false, FailureText, 2},
        {"product",             Input(At(3, 4), At(1, 1), Product, ResultState::Valid, At(-1, 7)),
                                1, 1, false, false, false, ValidArrow, 3},
        {"another operation's result",
                                Input(At(3, 4), At(1, 1), None, ResultState::Valid, At(3, -4)),
                                1, 1, false, false, false, ValidArrow, 0},
    };
    // clang-format on
}

TEST(DiagramLayout, DrawsEachPictureAsItsValuesSay) {
    for (const SceneCase& c : SceneCases()) {
        SCOPED_TRACE(c.name);
        const Scene scene = LayOut(c.input);
        const Arrow* one = scene.ArrowOf(Item::Operand1);
        const Arrow* two = scene.ArrowOf(Item::Operand2);
        // Stops the test here if an arrow is missing, since both pointers are dereferenced below.
        // Even a zero operand must have an arrow entry, marked as a dot.
        ASSERT_TRUE(one && two);
        // Exact on the axes: the tip lies on the origin's row or column, not a hair beside.
        EXPECT_EQ(Sign(one->Tip.X - scene.Origin.X), c.right1);
        // The operands are swapped compared with the line for X because screen rows grow
        // downwards: a tip above the origin has the smaller Y.
        EXPECT_EQ(Sign(scene.Origin.Y - one->Tip.Y), c.up1);
        EXPECT_EQ(one->Dot, c.dot1);
        EXPECT_EQ(two->Dot, c.dot2);

        const bool arrowShown =
            c.result == ResultDrawn::ValidArrow || c.result == ResultDrawn::StaleArrow;
        const Arrow* result = scene.ArrowOf(Item::Result);
        // Checks presence and absence in one comparison, so a picture without a result also fails
        // if an arrow for it turns up.
        ASSERT_EQ(result != nullptr, arrowShown);
        if (result) {
            // Arrow and label must carry the same tone; otherwise a stale result could look valid
            // in one of the two places.
            const Tone tone =
                c.result == ResultDrawn::ValidArrow ? Tone::ResultValid : Tone::ResultStale;
            EXPECT_EQ(result->Colour, tone);
            EXPECT_EQ(LabelOf(scene, Item::Result)->Colour, tone);
        }
        const Label* failure = LabelOf(scene, Item::Failure);
        ASSERT_EQ(failure != nullptr, c.result == ResultDrawn::FailureText);
        if (failure) {
            EXPECT_EQ(failure->Text, "Fehler!");
            EXPECT_EQ(failure->Colour, Tone::Failure);
        }
        const Arrow* carried = scene.ArrowOf(Item::Construction);
        EXPECT_EQ(carried != nullptr, c.carried);
        if (carried) {
            EXPECT_TRUE(carried->Dashed);
            // Compared exactly, since the carried arrow has to start at the very point where
            // operand 1 ends.
            EXPECT_EQ(carried->Tail.X, one->Tip.X);
            EXPECT_EQ(carried->Tail.Y, one->Tip.Y);
        }
        EXPECT_EQ(scene.Arcs.size(), static_cast<std::size_t>(c.arcs));

        // One scale for all: the farthest point of the picture reaches the fitted length.
        double farthest = 0;
        // The carried arrow counts too. For operands 3 +j 4 and 1 +j 1 its tip at 4 +j 5 is the
        // farthest point, so that length of 6.403 sets the scale, not operand 1's length of 5.
        for (const Arrow& arrow : scene.Arrows) {
            farthest = std::max(farthest, DistanceFromOrigin(scene, arrow.Tip));
        }
        EXPECT_NEAR(farthest, scene.FitRadius, 1e-9);
        // 85 % of the way to the nearest edge: the origin sits on the pixel centre 210.5.
        EXPECT_NEAR(scene.FitRadius, 0.85 * 209.5, 1e-9);
        // With a fitted length of 178.075 pixels the limit is about 3.56 pixels. The carried arrow
        // is exempt because its tip may fall near the origin although the arrow itself is long, as
        // when the operands nearly cancel.
        for (const Arrow& arrow : scene.Arrows) {
            EXPECT_EQ(arrow.Dot, DistanceFromOrigin(scene, arrow.Tip) < 0.02 * scene.FitRadius &&
                                     arrow.Of != Item::Construction);
        }
        // Every arrow has its label, dots included.
        for (const Arrow& arrow : scene.Arrows) {
            if (arrow.Of != Item::Construction) {
                EXPECT_NE(LabelOf(scene, arrow.Of), nullptr);
            }
        }
    }
}

// The operands 3 and j 4 meet at a right angle, so sum and difference both have length 5 while the
// longer operand has only 4. A scale fitted to the operands alone would push the carried tip
// beyond the fitted length.
TEST(DiagramLayout, CarriesOperand2ToTheTipOfOperand1ForSumAndDifference) {
    // Both tips lie outside both operands: the fit is set by the construction.
    const struct {
        Construction construct;
        double tipRe, tipIm;
    } cases[] = {{Construction::Sum, 3, 4}, {Construction::Difference, 3, -4}};
    for (const auto& c : cases) {
        const Scene scene = LayOut(Input(At(3, 0), At(0, 4), c.construct));
        const Arrow* carried = scene.ArrowOf(Item::Construction);
        ASSERT_NE(carried, nullptr);
        EXPECT_NEAR(carried->Tip.X, scene.Origin.X + c.tipRe * scene.PixelsPerUnit, 1e-9);
        // The imaginary part is subtracted because it points up while Y grows downwards. The
        // difference carries the negated operand 2, so its tip at 3 -j 4 lies below the origin.
        EXPECT_NEAR(carried->Tip.Y, scene.Origin.Y - c.tipIm * scene.PixelsPerUnit, 1e-9);
        EXPECT_NEAR(DistanceFromOrigin(scene, carried->Tip), scene.FitRadius, 1e-9);
        // Operand 1 has length 3 against the 5 that fills the fitted length, hence 3 / 5 = 0.6.
        EXPECT_NEAR(DistanceFromOrigin(scene, scene.ArrowOf(Item::Operand1)->Tip),
                    0.6 * scene.FitRadius, 1e-9);
    }
}

TEST(DiagramLayout, ArcsSweepTheAnglesAsKeptAndAreLabelledInDegrees) {
    Phasor a = At(0, 2);
    // Angles are set by hand because the sweeps are compared exactly, which a value computed
    // through atan2 need not satisfy.
    a.PhiDegrees = 90;
    a.AngleText = "90,0";
    Phasor b = At(-1, 0);
    b.PhiDegrees = 180;
    b.AngleText = "180,0";
    Phasor product = At(0, -2);
    // At would give -90 for this direction. The arc must follow the angle the calculation kept, so
    // it sweeps 270 degrees counterclockwise instead of 90 the short way.
    product.PhiDegrees = 270;  // the raw angle of the product, not brought into range
    product.AngleText = "270,0";
    Phasor turns = At(1, 0);
    turns.PhiDegrees = -750;  // more than two turns: what is left after whole ones
    const Scene scene = LayOut(Input(a, b, Construction::Product, ResultState::Stale, product));
    // The entries below are addressed by position: operand 1, operand 2, result. The count must be
    // right before they are read.
    ASSERT_EQ(scene.Arcs.size(), 3u);
    EXPECT_EQ(scene.Arcs[0].SweepDegrees, 90);
    EXPECT_EQ(scene.Arcs[1].SweepDegrees, 180);
    EXPECT_EQ(scene.Arcs[2].SweepDegrees, 270);
    EXPECT_EQ(scene.Arcs[2].Colour, Tone::ResultStale);
    // The radii grow in the same order, so arcs that sweep the same sector do not lie on top of
    // each other.
    EXPECT_LT(scene.Arcs[0].Radius, scene.Arcs[1].Radius);
    EXPECT_LT(scene.Arcs[1].Radius, scene.Arcs[2].Radius);
    EXPECT_EQ(LabelOf(scene, Item::Result, true)->Text, "270,0°");
    EXPECT_EQ(LabelOf(scene, Item::Operand2, true)->Text, "180,0°");

    // -750 plus two full turns is -30, so the remainder keeps its sign and the arc runs clockwise.
    const Scene wound = LayOut(Input(turns, b, Construction::Quotient));
    EXPECT_EQ(wound.Arcs[0].SweepDegrees, -30);
}

// The scale is 178.075 / 35.519, about 5.01 pixels per unit, so the circles stand some 50.1 pixels
// apart. The corner is about 297.7 pixels away, which leaves room for five: the fifth has a radius
// near 251 and a sixth would need 301.
TEST(DiagramLayout, GridCirclesStandAtTheRoundStepOutToTheCorners) {
    // The worked example's sum reaches 35.5: a step of 10, circles at 10, 20, ... px-scaled.
    const Scene scene = LayOut(Input(At(10, 30), At(4.330127, 2.5)));
    EXPECT_EQ(scene.Step.Mantissa, 1);
    EXPECT_EQ(scene.Step.Exponent, 1);
    ASSERT_GE(scene.GridRadii.size(), 4u);
    for (std::size_t i = 0; i < scene.GridRadii.size(); ++i) {
        EXPECT_NEAR(scene.GridRadii[i], 10.0 * (i + 1) * scene.PixelsPerUnit, 1e-9);
    }
    // The origin lies half a pixel past the middle, so the top left corner is the farthest one and
    // the distance to it bounds the circles.
    const double corner = std::hypot(scene.Origin.X, scene.Origin.Y);
    EXPECT_LE(scene.GridRadii.back(), corner);
    // Together with the line before, this fixes the number of circles: the last still reaches into
    // the window and the next would miss it entirely.
    EXPECT_GT(scene.GridRadii.back() + 10 * scene.PixelsPerUnit, corner);
    EXPECT_EQ(scene.RayEnds.size(), 8u);
    EXPECT_EQ(LabelOf(scene, Item::Step)->Text, "Kreisabstand 10");
}

TEST(DiagramLayout, LabelsStayInsideTheWindowAndApartWhereThereIsRoom) {
    const Phasor worked1 = At(10, 30, "31,622777 *e^j 71,565051");
    const Phasor worked2 = At(4.330127, 2.5, "5,0 *e^j 30,0");
    const Phasor sum = At(14.330127, 32.5, "35,519045 *e^j 66,206023");
    // Covers a small square, the usual size, and a wide and a tall window, so that labels are
    // pressed against the side edges as well as against top and bottom.
    for (const Size window : {Size{240, 240}, Size{420, 420}, Size{600, 300}, Size{300, 600}}) {
        for (const SceneCase& c : SceneCases()) {
            // Labels is a member of the Scene that LayOut returns, so the reference bound by the
            // range loop keeps the whole temporary alive until the loop ends.
            for (const Label& label : LayOut(c.input, window).Labels) {
                EXPECT_GE(label.Frame.Left, 0) << c.name << " " << label.Text;
                EXPECT_GE(label.Frame.Top, 0) << c.name << " " << label.Text;
                EXPECT_LE(label.Frame.Right(), window.Width) << c.name << " " << label.Text;
                EXPECT_LE(label.Frame.Bottom(), window.Height) << c.name << " " << label.Text;
            }
        }
        // The two near tips of the worked example still get labels side by side.
        const Scene scene =
            LayOut(Input(worked1, worked2, Construction::Sum, ResultState::Valid, sum), window);
        // Compares each pair once. Frames may touch but not share any area. This is asked of the
        // worked example alone; the other pictures must only keep their labels inside the window.
        for (std::size_t i = 0; i < scene.Labels.size(); ++i) {
            for (std::size_t j = i + 1; j < scene.Labels.size(); ++j) {
                EXPECT_EQ(scene.Labels[i].Frame.OverlapArea(scene.Labels[j].Frame), 0)
                    << window.Width << "x" << window.Height << ": " << scene.Labels[i].Text << " / "
                    << scene.Labels[j].Text;
            }
        }
    }
}

using DiagramContentTest = calc::CalculatorTest;

// Numbers come from the calculator state while label texts are passed in as already shown, so the
// picture repeats the written digits instead of formatting the values anew.
TEST_F(DiagramContentTest, TakesTheWorkedExampleFromTheStateAndTheShownTexts) {
    Compute(calc::ComponentInput("10", "+", "30"), calc::kPlus,
            calc::ExponentialInput("5", "+", "30"));
    const ShownTexts texts{{"31,622777 *e^j 71,565051", "71,565051"},
                           {"5,0 *e^j 30,0", "30,0"},
                           {"35,519045 *e^j 66,206023", "66,206023"}};
    const DiagramInput input = DiagramContent(state, texts, ResultState::Valid, true);
    // The largest component, 32.5, has its leading digit at 10^1.
    EXPECT_EQ(input.Shift, 1);
    // Components are divided by 10^Shift, here 10: 10 becomes 1.0, 30 becomes 3.0 and 32.5 becomes
    // 3.25. Angles are not scaled, so 71.565051 degrees arrives unchanged.
    EXPECT_DOUBLE_EQ(input.Operand1.Re, 1.0);
    EXPECT_DOUBLE_EQ(input.Operand1.Im, 3.0);
    EXPECT_NEAR(input.Operand2.Re, 0.4330127018922193, 1e-15);
    EXPECT_DOUBLE_EQ(input.Result.Im, 3.25);
    EXPECT_NEAR(input.Operand1.PhiDegrees, 71.56505117707799, 1e-12);
    EXPECT_EQ(input.Operand1.AngleText, "71,565051");
    EXPECT_EQ(input.Result.Text, "35,519045 *e^j 66,206023");
    EXPECT_EQ(input.Construct, Construction::Sum);
    // The circle distance is given in the user's units: in the scaled picture the step is 1, and
    // with shift 1 it is written as 10.
    EXPECT_EQ(DescribeDiagram(input),
              "Operand 1: 31,622777 *e^j 71,565051; Operand 2: 5,0 *e^j 30,0; "
              "Ergebnis gültig: 35,519045 *e^j 66,206023; "
              "Operand 2 an der Spitze von Operand 1 angetragen; Kreisabstand 10");
}

TEST_F(DiagramContentTest, FitsValuesFarBeyondTheDoubleRange) {
    // A double ends near 1.8e308, so these values must be scaled while still in extended
    // precision. The largest component, 4e4000, sets the shift to 4000 and leaves 3 and -4 to
    // convert.
    state.Operand1 = {3e4000_x, -4e4000_x, 5e4000_x, -53.13_x};
    state.Operand2 = {0, 2e-4000_x, 2e-4000_x, 90};
    const DiagramInput input =
        DiagramContent(state, {{"a", ""}, {"b", ""}, {}}, ResultState::None, true);
    EXPECT_EQ(input.Shift, 4000);
    EXPECT_NEAR(input.Operand1.Re, 3, 1e-12);
    EXPECT_NEAR(input.Operand1.Im, -4, 1e-12);
    // After the shift operand 2 would be 2e-8000, which is too small for any of these number types
    // and becomes exactly 0. Its arrow is then a dot rather than missing.
    EXPECT_EQ(input.Operand2.Im, 0);
    const Scene scene = LayOut(input);
    EXPECT_FALSE(scene.ArrowOf(Item::Operand1)->Dot);
    EXPECT_TRUE(scene.ArrowOf(Item::Operand2)->Dot);
    EXPECT_EQ(LabelOf(scene, Item::Step)->Text, "Kreisabstand 2E+4000");
}

TEST_F(DiagramContentTest, DescribesEachResultStateAndConstructionInWords) {
    // Operand 1 has no text, which is described as "leer". The result's text is quoted as given
    // whatever the status, which is why "Fehler!" also appears behind the stale and valid
    // wordings.
    const ShownTexts texts{{}, {"5,0 *e^j 30,0", "30,0"}, {"Fehler!", ""}};
    const struct {
        ResultState status;
        std::int32_t operatorIndex;
        // Tells whether the result belongs to the operation now chosen. If it does not, a valid
        // result gets no construction, as in the last row. With no result yet the flag does not
        // matter: the first row still gets the construction of the chosen difference.
        bool chosenOperation;
        Construction construct;
        const char* words;
    } cases[] = {
        {ResultState::None, calc::kMinus, false, Construction::Difference,
         "Operand 1: leer; Operand 2: 5,0 *e^j 30,0; noch kein Ergebnis; negierter Operand 2 an "
         "der Spitze von Operand 1 angetragen; Kreisabstand 2"},
        {ResultState::Failed, calc::kDivide, true, Construction::Quotient,
         "Operand 1: leer; Operand 2: 5,0 *e^j 30,0; Ergebnis: Fehler!; Winkelbögen der "
         "Operanden; Kreisabstand 2"},
        {ResultState::Stale, calc::kTimes, true, Construction::Product,
         "Operand 1: leer; Operand 2: 5,0 *e^j 30,0; Ergebnis veraltet: Fehler!; Winkelbögen der "
         "Operanden und des Ergebnisses; Kreisabstand 2"},
        {ResultState::Valid, calc::kPlus, false, Construction::None,
         "Operand 1: leer; Operand 2: 5,0 *e^j 30,0; Ergebnis gültig: Fehler!; Kreisabstand 2"},
    };
    // Operand 1 and the result stay zero, so operand 2's length of 5 alone sets the scale, and
    // each description ends with a circle distance of 2.
    state.Operand2 = {4.330127_x, 2.5_x, 5, 30};
    for (const auto& c : cases) {
        state.OperatorIndex = c.operatorIndex;
        const DiagramInput input = DiagramContent(state, texts, c.status, c.chosenOperation);
        EXPECT_EQ(input.Construct, c.construct);
        EXPECT_EQ(DescribeDiagram(input), c.words);
    }
}

}  // namespace
}  // namespace phasomat::diagram
