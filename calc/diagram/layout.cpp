// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/diagram/layout.h"

#include <array>
#include <cmath>
#include <numbers>

#include "calc/diagram/label_placement.h"
#include "calc/diagram/plane.h"

namespace phasomat::diagram {
namespace {

// The longest arrow reaches this share of the way to the nearest edge.
constexpr double kFitShare = 0.85;
// Shorter than this share of the fitted length, an arrow could not be told from a speck.
constexpr double kDotShare = 0.02;
// About four grid circles within the fitted length.
constexpr double kCirclesWithinFit = 4;
// Pixels, and the upper limit only: MakeArrow caps the head at 45% of the arrow, which takes over
// below about 24.4 pixels of length.
constexpr double kHeadLength = 11;
// Half the head's width over its length: a head of 11 pixels spreads 4.62 to either side of the
// shaft.
constexpr double kHeadWidthShare = 0.42;
// The angle arcs of operand 1, operand 2 and the result, as shares of the fitted length.
constexpr std::array<double, 3> kArcShares{0.18, 0.32, 0.46};
constexpr double kMargin = 3;
// Both the side of the squares that KeepClear lays along a line and their spacing, so they join
// without gaps on a straight shaft.
constexpr double kShaftSquare = 6;
// What covering a square pixel of an arrow or of an arc costs a label, against one per pixel
// of distance from the point it names: an arrow is worth a detour, an arc less so.
constexpr double kArrowWeight = 20;
// Hiding one whole square of 6 by 6 pixels costs a label 720 on an arrow but only 7.2 on an arc.
constexpr double kArcWeight = 0.2;
constexpr double kFramePaddingX = 4;
constexpr double kFramePaddingY = 2;

// A stale result still counts as shown and so takes part in the scale; a failed one gets no arrow,
// no arc and no share in the reach.
bool ShowsResult(const DiagramInput& input) {
    return input.Status == ResultState::Valid || input.Status == ResultState::Stale;
}

// Ask only after ShowsResult: None and Failed would come out as ResultValid here.
Tone ResultTone(const DiagramInput& input) {
    return input.Status == ResultState::Stale ? Tone::ResultStale : Tone::ResultValid;
}

// Operand 2 as the construction carries it: itself for "+", negated for "-".
double ConstructionSign(Construction construct) {
    return construct == Construction::Difference ? -1 : 1;
}

bool CarriesOperand2(Construction construct) {
    return construct == Construction::Sum || construct == Construction::Difference;
}

bool DrawsArcs(Construction construct) {
    return construct == Construction::Product || construct == Construction::Quotient;
}

double RadiansOf(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// An angle of more than a turn sweeps what is left over after whole turns.
double ArcSweep(double degrees) {
    // fmod keeps the sign, so 765 becomes 45 and -400 becomes -40, while exactly 360 passes
    // unchanged as a full circle.
    return std::abs(degrees) > 360 ? std::fmod(degrees, 360.0) : degrees;
}

class SceneBuilder {
public:
    // Input and measure are kept by reference and must outlive the builder. The steps build on
    // each other: the origin gives FitRadius, which together with the reach gives the scale that
    // ToScreen needs.
    SceneBuilder(const DiagramInput& input, Size window, const MeasureText& measure)
        : input_(input), measure_(measure), placer_(window, kMargin) {
        scene_.Window = window;
        // The half pixel centres the axes on a pixel row and column, so that at a scale of 1 a
        // line one pixel wide does not straddle two.
        scene_.Origin = {std::floor(window.Width / 2) + 0.5, std::floor(window.Height / 2) + 0.5};
        const Point o = scene_.Origin;
        // A window of 400 by 300 has its origin at (200.5, 150.5); the nearest edge is 149.5 away,
        // which gives a FitRadius of about 127.
        scene_.FitRadius =
            kFitShare * std::min({o.X, o.Y, window.Width - o.X, window.Height - o.Y});
        const double reach = LongestReach(input);
        // A reach of zero, infinity or NaN falls back to 1, so the scale never comes from dividing
        // by it. With a FitRadius of 127, a reach of 5 gives 25.4 pixels per unit.
        scene_.PixelsPerUnit = scene_.FitRadius / (reach > 0 && std::isfinite(reach) ? reach : 1);
        scene_.Step = GridStep(input);
    }

    // Labels come last because they are placed around the arrows and arcs already in the scene.
    // The scene is moved out at the end, so a builder serves for one call.
    Scene Build() {
        AddPlane();
        AddArrows();
        AddArcs();
        AddLabels();
        return std::move(scene_);
    }

private:
    // The imaginary part is subtracted because window coordinates grow downwards.
    Point ToScreen(double re, double im) const {
        return {scene_.Origin.X + re * scene_.PixelsPerUnit,
                scene_.Origin.Y - im * scene_.PixelsPerUnit};
    }
    Point TipOf(const Phasor& p) const { return ToScreen(p.Re, p.Im); }

    void AddPlane() {
        LayOutPlane(scene_, scene_.Window, scene_.Step.Value() * scene_.PixelsPerUnit);
    }

    void AddArrows() {
        const Point tip1 = TipOf(input_.Operand1);
        if (CarriesOperand2(input_.Construct)) {
            const double sign = ConstructionSign(input_.Construct);
            // Operand 2 is added as an offset from the origin, not as a position. For 3 minus (1 +
            // 2j) the carried arrow runs from 3 to 2 - 2j, the tip of the difference.
            const Point end{tip1.X + sign * (TipOf(input_.Operand2).X - scene_.Origin.X),
                            tip1.Y + sign * (TipOf(input_.Operand2).Y - scene_.Origin.Y)};
            const Arrow carried = MakeArrow(Item::Construction, Tone::Operand, tip1, end);
            // A carried speck would only hide the tip of operand 1.
            if (!carried.Dot) {
                scene_.Arrows.push_back(carried);
                scene_.Arrows.back().Dashed = true;
            }
        }
        scene_.Arrows.push_back(MakeArrow(Item::Operand1, Tone::Operand, scene_.Origin, tip1));
        scene_.Arrows.push_back(
            MakeArrow(Item::Operand2, Tone::Operand, scene_.Origin, TipOf(input_.Operand2)));
        if (ShowsResult(input_)) {
            scene_.Arrows.push_back(
                MakeArrow(Item::Result, ResultTone(input_), scene_.Origin, TipOf(input_.Result)));
        }
    }

    Arrow MakeArrow(Item item, Tone tone, Point tail, Point tip) const {
        Arrow arrow;
        arrow.Of = item;
        arrow.Colour = tone;
        arrow.Tail = tail;
        arrow.Tip = tip;
        const double dx = tip.X - tail.X;
        const double dy = tip.Y - tail.Y;
        const double length = std::hypot(dx, dy);
        // With a FitRadius of 127 the limit is about 2.5 pixels. An arrow of no length leaves here
        // too, ahead of the divisions by its length.
        if (length < kDotShare * scene_.FitRadius) {
            arrow.Dot = true;
            // With all head points on the tip, HeadCentre yields the tip, so KeepClear protects a
            // dot without a case of its own.
            arrow.HeadLeft = arrow.HeadRight = arrow.ShaftEnd = tip;
            return arrow;
        }
        // Short arrows get a smaller head, so that a shaft remains.
        const double head = std::min(kHeadLength, 0.45 * length);
        const double half = head * kHeadWidthShare;
        const Point d{dx / length, dy / length};
        const Point base{tip.X - d.X * head, tip.Y - d.Y * head};
        // The two corners stand at right angles to the direction d, half a head width each way
        // from the base. For an arrow pointing right, HeadLeft is the lower one on the screen.
        arrow.HeadLeft = {base.X - d.Y * half, base.Y + d.X * half};
        arrow.HeadRight = {base.X + d.Y * half, base.Y - d.X * half};
        // The shaft stops 80% of a head length before the tip: far enough back not to blunt the
        // point, yet inside the head, so that no gap shows at its base.
        arrow.ShaftEnd = {tip.X - d.X * head * 0.8, tip.Y - d.Y * head * 0.8};
        return arrow;
    }

    void AddArcs() {
        if (!DrawsArcs(input_.Construct)) {
            return;
        }
        // Each arc has a radius of its own, so equal angles do not hide one another: a FitRadius
        // of 100 gives 18, 32 and 46 pixels.
        const auto add = [&](Item item, Tone tone, const Phasor& p, double share) {
            scene_.Arcs.push_back({item, tone, share * scene_.FitRadius, ArcSweep(p.PhiDegrees)});
        };
        add(Item::Operand1, Tone::Operand, input_.Operand1, kArcShares[0]);
        add(Item::Operand2, Tone::Operand, input_.Operand2, kArcShares[1]);
        if (ShowsResult(input_)) {
            add(Item::Result, ResultTone(input_), input_.Result, kArcShares[2]);
        }
    }

    // The order decides who gets the room, as PlaceBeside avoids only what the placer already
    // knows: fixed labels, then arrows and arcs as areas to avoid, then phasor labels, and the
    // angles last.
    void AddLabels() {
        const Point o = scene_.Origin;
        const Size w = scene_.Window;
        // Fixed places first: the ends of the axes and the corners, where no arrow reaches.
        const Size re = PlainSize("Re");
        AddFixed(Item::RealAxis, "Re",
                 {w.Width - kMargin - re.Width, o.Y - 2 - re.Height, re.Width, re.Height});
        const Size im = PlainSize("j·Im");
        AddFixed(Item::ImaginaryAxis, "j·Im", {o.X + 4, kMargin, im.Width, im.Height});
        const std::string step =
            "Kreisabstand " + StepText(scene_.Step, input_.Shift, input_.DecimalSeparator);
        const Size stepSize = PlainSize(step);
        AddFixed(Item::Step, step,
                 {kMargin, w.Height - kMargin - stepSize.Height, stepSize.Width, stepSize.Height});
        if (input_.Status == ResultState::Failed) {
            const Size failed = FramedSize("Fehler!");
            scene_.Labels.push_back(
                {.Of = Item::Failure,
                 .Colour = Tone::Failure,
                 .Text = "Fehler!",
                 .Frame = placer_.PlaceAt({kMargin, kMargin, failed.Width, failed.Height}),
                 .Framed = true});
        }

        // This has to precede the first PlaceBeside, since an area kept later would not count. The
        // fixed labels above are unaffected, as PlaceAt weighs no costs.
        for (const Arrow& arrow : scene_.Arrows) {
            KeepClear(arrow);
        }
        for (const Arc& arc : scene_.Arcs) {
            KeepClear(arc);
        }
        // The result's label goes first: it is what the user came for.
        for (Item item : {Item::Result, Item::Operand1, Item::Operand2}) {
            // ArrowOf finds nothing for the result while none is shown. The dashed construction
            // arrow is an item of its own and gets no label.
            if (const Arrow* arrow = scene_.ArrowOf(item)) {
                AddPhasorLabel(*arrow, PhasorOf(item), NameOf(item));
            }
        }
        for (const Arc& arc : scene_.Arcs) {
            AddAngleLabel(arc, PhasorOf(arc.Of));
        }
    }

    // Labels should rather not cover an arrow: its head most of all, and its shaft, kept
    // clear as a row of small squares along it.
    void KeepClear(const Arrow& arrow) {
        const Point head = arrow.HeadCentre();
        const double reach = 4;
        placer_.Keep({head.X - reach, head.Y - reach, 2 * reach, 2 * reach}, kArrowWeight);
        const double length = std::hypot(arrow.Tip.X - arrow.Tail.X, arrow.Tip.Y - arrow.Tail.Y);
        const int squares = static_cast<int>(length / kShaftSquare);
        // The first and last steps are left out: 60 pixels make 10 squares, centred 6 to 48 pixels
        // from the tail. Below 18 pixels the loop does not run, so a length of zero never reaches
        // the division.
        for (int i = 1; i + 1 < squares; ++i) {
            const double t = i * kShaftSquare / length;
            const Point p{arrow.Tail.X + t * (arrow.Tip.X - arrow.Tail.X),
                          arrow.Tail.Y + t * (arrow.Tip.Y - arrow.Tail.Y)};
            placer_.Keep(
                {p.X - kShaftSquare / 2, p.Y - kShaftSquare / 2, kShaftSquare, kShaftSquare},
                kArrowWeight);
        }
    }

    void KeepClear(const Arc& arc) {
        const double length = std::abs(RadiansOf(arc.SweepDegrees)) * arc.Radius;
        const int squares = static_cast<int>(length / kShaftSquare);
        for (int i = 0; i <= squares; ++i) {
            // Both ends of the arc are covered: 90 degrees at radius 50 are 78.5 pixels, so 14
            // squares at 13 equal intervals. An arc shorter than one square has none to divide by;
            // the 1 then leaves a single square at its start.
            const double angle = RadiansOf(arc.SweepDegrees) * i / std::max(squares, 1);
            const Point p{scene_.Origin.X + arc.Radius * std::cos(angle),
                          scene_.Origin.Y - arc.Radius * std::sin(angle)};
            placer_.Keep(
                {p.X - kShaftSquare / 2, p.Y - kShaftSquare / 2, kShaftSquare, kShaftSquare},
                kArcWeight);
        }
    }

    // Colour and Framed keep their defaults, neutral and unframed. PlaceAt also records the box,
    // so later labels keep off it.
    void AddFixed(Item item, const std::string& text, const Box& wanted) {
        scene_.Labels.push_back({.Of = item, .Text = text, .Frame = placer_.PlaceAt(wanted)});
    }

    void AddPhasorLabel(const Arrow& arrow, const Phasor& p, const std::string& name) {
        const std::string text = p.Text.empty() ? name : name + "  " + p.Text;
        // A dot points the way of its value, or up and to the right when it is zero.
        Point direction{arrow.Tip.X - arrow.Tail.X, arrow.Tip.Y - arrow.Tail.Y};
        // The ends of a dot can round to the same point: beside an operand of 1, a value of 1E-30
        // vanishes when added to the origin's coordinates. The phasor's own values still hold the
        // direction.
        if (arrow.Dot) {
            direction = {p.Re, -p.Im};
            if (p.Re == 0 && p.Im == 0) {
                direction = {1, -1};
            }
        }
        scene_.Labels.push_back(
            {.Of = arrow.Of,
             .Colour = arrow.Colour,
             .Text = text,
             .Frame = placer_.PlaceBeside(arrow.Tip, direction, FramedSize(text)),
             .Framed = true});
    }

    // The text gives the angle as its field shows it, while the place follows the drawn sweep: at
    // 400 degrees the arc covers 40, and the label stands outside its middle, at 20.
    void AddAngleLabel(const Arc& arc, const Phasor& p) {
        if (p.AngleText.empty()) {
            return;
        }
        const std::string text = p.AngleText + "°";
        const double middle = RadiansOf(arc.SweepDegrees / 2);
        const Point direction{std::cos(middle), -std::sin(middle)};
        const Point anchor{scene_.Origin.X + direction.X * arc.Radius,
                           scene_.Origin.Y + direction.Y * arc.Radius};
        scene_.Labels.push_back({.Of = arc.Of,
                                 .Colour = arc.Colour,
                                 .Text = text,
                                 .Frame = placer_.PlaceBeside(anchor, direction, FramedSize(text)),
                                 .Framed = true,
                                 .IsAngle = true});
    }

    // Any other item would yield operand 1, so callers pass only the two operands and the result.
    const Phasor& PhasorOf(Item item) const {
        return item == Item::Result     ? input_.Result
               : item == Item::Operand2 ? input_.Operand2
                                        : input_.Operand1;
    }
    static std::string NameOf(Item item) {
        return item == Item::Result ? "=" : item == Item::Operand2 ? "2" : "1";
    }

    Size PlainSize(const std::string& text) const { return measure_(text); }
    Size FramedSize(const std::string& text) const {
        const Size s = measure_(text);
        return {s.Width + 2 * kFramePaddingX, s.Height + 2 * kFramePaddingY};
    }

    const DiagramInput& input_;
    const MeasureText& measure_;
    LabelPlacer placer_;
    Scene scene_;
};

}  // namespace

// The constructor scales by this value, so whatever is drawn as an arrow must be counted here, or
// it could run out of the window.
double LongestReach(const DiagramInput& input) {
    const auto length = [](double re, double im) { return std::hypot(re, im); };
    double reach = std::max(length(input.Operand1.Re, input.Operand1.Im),
                            length(input.Operand2.Re, input.Operand2.Im));
    if (ShowsResult(input)) {
        reach = std::max(reach, length(input.Result.Re, input.Result.Im));
    }
    if (CarriesOperand2(input.Construct)) {
        // The carried arrow is farthest from the origin at one of its ends.
        const double sign = ConstructionSign(input.Construct);
        // For 3 minus 4j the operands reach only 4, but the carried tip at 3 - 4j reaches 5.
        reach = std::max(reach, length(input.Operand1.Re + sign * input.Operand2.Re,
                                       input.Operand1.Im + sign * input.Operand2.Im));
    }
    return reach;
}

// RoundStepAtLeast needs a positive number, so two zero operands count as a reach of 1. A reach of
// 5 asks for at least 1.25 and gets 2, with circles at 2 and 4.
RoundStep GridStep(const DiagramInput& input) {
    const double reach = LongestReach(input);
    return RoundStepAtLeast((reach > 0 ? reach : 1) / kCirclesWithinFit);
}

Scene LayOutDiagram(const DiagramInput& input, Size window, const MeasureText& measure) {
    return SceneBuilder(input, window, measure).Build();
}

}  // namespace phasomat::diagram
