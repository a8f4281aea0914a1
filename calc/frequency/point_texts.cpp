// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/frequency/point_texts.h"

#include <algorithm>

#include "calc/calculation.h"
#include "calc/expression/tape_number_text.h"
#include "calc/phasor/phasor_operations.h"
#include "calc/spoken_text.h"
#include "core/round_trip_text.h"

namespace phasomat::frequency {
namespace {

// Both forms as the tape shows the line: its digits kept, the angle within a half turn.
std::string Forms(const calc::NumberStyle& style, const Phasor& value) {
    // Both forms come from the same value, so the point's unwrapped PhaseDegrees does not appear
    // here.
    return calc::TapeComponentText(style, value) + " = " +
           calc::TapeExponentialText(style, value.Betrag(), calc::AngleWithinHalfTurn(value.Phi()));
}

// The tail of a tape name, as MarkerLine appends it: "f" gives "f_3dB". MarkerName holds the
// wording for people, so a new kind needs an entry in both.
std::string Suffix(MarkerKind kind) {
    switch (kind) {
        case MarkerKind::MinusThreeDecibels:
            return "_3dB";
        case MarkerKind::PhaseZero:
            return "_0";
        case MarkerKind::MagnitudeMaximum:
            return "_max";
        case MarkerKind::MagnitudeMinimum:
            return "_min";
    }
    return "_";
}

}  // namespace

std::string PointText(const calc::NumberStyle& style, std::string_view name,
                      const CurvePoint& point) {
    const std::string parameter =
        std::string(name) + " = " + calc::TapeNumberText(style, point.Parameter) + ": ";
    // Value means something only for a valid point; a failing one shows its reason in the same
    // place.
    return parameter + (point.Valid ? Forms(style, point.Value) : point.Problem);
}

std::string SpokenPoint(const calc::NumberStyle& style, std::string_view name,
                        const CurvePoint& point) {
    const std::string parameter = std::string(name) + " gleich " +
                                  calc::SpokenNumber(calc::TapeNumberText(style, point.Parameter)) +
                                  ": ";
    // The reason is passed on as it is, without going through the spoken forms.
    if (!point.Valid)
        return parameter + point.Problem;
    const Phasor& value = point.Value;
    // Starts from the same two texts as PointText and turns them into words afterwards, so what is
    // heard has the digits that are shown.
    return parameter +
           calc::SpokenTexts(calc::TapeComponentText(style, value),
                             calc::TapeExponentialText(style, value.Betrag(),
                                                       calc::AngleWithinHalfTurn(value.Phi())),
                             ", ");
}

std::string MarkerName(MarkerKind kind) {
    switch (kind) {
        case MarkerKind::MinusThreeDecibels:
            return "−3 dB";
        case MarkerKind::PhaseZero:
            return "Phase 0° (Resonanz)";
        case MarkerKind::MagnitudeMaximum:
            return "Betragsmaximum";
        case MarkerKind::MagnitudeMinimum:
            return "Betragsminimum";
    }
    return {};
}

std::string MarkerLine(const Marker& marker, std::string_view name,
                       const std::vector<std::string>& taken, std::string_view decimalSeparator) {
    // The name before any number is added; the numbered ones are all built from it, not from each
    // other.
    const std::string base = std::string(name) + Suffix(marker.Kind);
    std::string chosen = base;
    // Numbers start at 2 and go up to the first free one: with "f_3dB" and "f_3dB_2" taken, the
    // result is "f_3dB_3". Names are compared exactly, upper and lower case apart. `taken` is not
    // extended, so a caller that writes several lines must add each new name itself before the
    // next call.
    for (int n = 2; std::find(taken.begin(), taken.end(), chosen) != taken.end(); ++n)
        chosen = base + "_" + std::to_string(n);
    return chosen + " = " + RoundTripText(marker.At.Parameter, decimalSeparator);
}

}  // namespace phasomat::frequency
