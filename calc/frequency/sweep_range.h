// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/extended.h"

namespace phasomat::frequency {

enum class SweepScale { Logarithmic, Linear };

// Where a name is swept: from From to To, with Density points a decade on a logarithmic
// scale, or Density points in all on a linear one.
struct SweepRange {
    Extended From = 10;
    Extended To = 100'000;
    SweepScale Scale = SweepScale::Logarithmic;
    int Density = 50;
};

// More points would take seconds and show nothing more.
inline constexpr int kMaxSweepPoints = 100'000;

// An end of the range as typed, read as a tape line reads it ("100k", "1e5", "2*50"): its
// value when it is a real number, else none.
std::optional<Extended> RangeValue(std::string_view text, std::string_view decimalSeparator);

// Why the range cannot be swept, German; none when it can.
std::optional<std::string> RangeProblem(const SweepRange& range);

// The parameters of the points, rising, From and To exact. The range must be sweepable.
std::vector<Extended> SweepParameters(const SweepRange& range);

}  // namespace phasomat::frequency
