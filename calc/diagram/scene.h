// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "calc/diagram/round_step.h"

namespace phasomat::diagram {

// Window coordinates in logical pixels: x to the right, y downwards.
struct Point {
    double X = 0;
    double Y = 0;
};

struct Size {
    double Width = 0;
    double Height = 0;
};

struct Box {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;

    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
    Point Centre() const { return {Left + Width / 2, Top + Height / 2}; }
    bool Contains(Point p) const {
        return p.X >= Left && p.X <= Right() && p.Y >= Top && p.Y <= Bottom();
    }
    double OverlapArea(const Box& other) const {
        const double w = std::min(Right(), other.Right()) - std::max(Left, other.Left);
        const double h = std::min(Bottom(), other.Bottom()) - std::max(Top, other.Top);
        return w > 0 && h > 0 ? w * h : 0;
    }
};

// The colours' meanings, tied to the fields: the operands' blue, the result's bright green
// (valid) and dark green (stale), the failure's red; Neutral for the plane itself.
enum class Tone { Operand, ResultValid, ResultStale, Failure, Neutral };

// What a drawn item stands for.
enum class Item {
    Operand1,
    Operand2,
    Result,
    Construction,
    RealAxis,
    ImaginaryAxis,
    Step,
    Failure,
};

struct Arrow {
    Item Of = Item::Operand1;
    Tone Colour = Tone::Operand;
    Point Tail;
    Point Tip;
    // Too short to be seen as an arrow: a dot at Tip.
    bool Dot = false;
    bool Dashed = false;
    // The head is the triangle Tip, HeadLeft, HeadRight; the shaft ends inside it.
    Point HeadLeft;
    Point HeadRight;
    Point ShaftEnd;

    Point HeadCentre() const {
        return {(Tip.X + HeadLeft.X + HeadRight.X) / 3, (Tip.Y + HeadLeft.Y + HeadRight.Y) / 3};
    }
};

// An angle arc around the origin, from the positive real axis, counter-clockwise on the
// screen for a positive sweep.
struct Arc {
    Item Of = Item::Operand1;
    Tone Colour = Tone::Operand;
    double Radius = 0;
    double SweepDegrees = 0;
};

struct Label {
    Item Of = Item::Operand1;
    Tone Colour = Tone::Neutral;
    std::string Text;
    // The text sits centred in Frame; a framed label is painted on a field-like box.
    Box Frame;
    bool Framed = false;
    bool IsAngle = false;
};

// The complex plane under a picture: axes through the origin, circles around it at a round
// step, and faint rays every 30 degrees, the axes left out.
struct Plane {
    Point Origin;
    std::vector<double> GridRadii;
    std::vector<Point> RayEnds;
    Point RealAxisFrom, RealAxisTo, ImaginaryAxisFrom, ImaginaryAxisTo;
};

struct Scene : Plane {
    Size Window;
    // How far the longest arrow reaches, and the common scale of all of them.
    double FitRadius = 0;
    double PixelsPerUnit = 0;
    RoundStep Step;
    // In painting order: the construction under the operands, the result on top.
    std::vector<Arrow> Arrows;
    std::vector<Arc> Arcs;
    std::vector<Label> Labels;

    const Arrow* ArrowOf(Item item) const {
        const auto found = std::find_if(Arrows.begin(), Arrows.end(),
                                        [&](const Arrow& a) { return a.Of == item; });
        return found == Arrows.end() ? nullptr : &*found;
    }
};

}  // namespace phasomat::diagram
