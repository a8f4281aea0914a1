// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/frequency/points_csv.h"

#include "calc/calculation.h"
#include "calc/csv_rows.h"
#include "core/fault.h"
#include "core/round_trip_text.h"

namespace phasomat::frequency {
namespace {

// 20 lg |z| in the calculator's arithmetic; empty for 0, whose decibels are none.
std::string DecibelText(Extended magnitude, std::string_view decimalSeparator) {
    // Tested before the logarithm, which has no value at 0.
    if (!(magnitude > 0))
        return {};
    try {
        // A magnitude of 10 gives 20 and one of 0.1 gives -20. A Fault on the way leaves the field
        // empty, so one point cannot stop the export.
        return RoundTripText(checked::Mul(20, checked::Log10(magnitude)), decimalSeparator);
    } catch (const Fault&) {
        return {};
    }
}

}  // namespace

std::string PointsCsv(const Curve& curve, std::string_view name,
                      std::string_view decimalSeparator) {
    calc::CsvRows csv(decimalSeparator);
    // Both kinds of row below must keep this order and these seven columns.
    csv.Row({name, "Re", "Im", "Betrag", "Phi", "dB", "Fehler"});
    for (const CurvePoint& point : curve.Points) {
        const std::string parameter = RoundTripText(point.Parameter, decimalSeparator);
        if (!point.Valid) {
            // Five empty fields stand for Re to dB, so that the reason lands under "Fehler".
            csv.Row({parameter, "", "", "", "", "", point.Problem});
            continue;
        }
        const Phasor& z = point.Value;
        // Phi is taken from the value itself, not from PhaseDegrees, so the turns added by
        // unwrapping do not reach the file.
        csv.Row({parameter, RoundTripText(z.Re(), decimalSeparator),
                 RoundTripText(z.Im(), decimalSeparator),
                 RoundTripText(z.Betrag(), decimalSeparator),
                 RoundTripText(calc::ShownAngle(z.Phi()), decimalSeparator),
                 DecibelText(z.Betrag(), decimalSeparator), ""});
    }
    return csv.Text();
}

}  // namespace phasomat::frequency
