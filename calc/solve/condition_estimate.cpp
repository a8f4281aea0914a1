// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/solve/condition_estimate.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "core/extended_bits.h"

namespace phasomat::calc {
namespace {

using Complex = std::complex<double>;

// The power of two of the leading bit, the least normal one for a subnormal number or zero.
int BinaryExponent(const ExtendedBits& bits) {
    return std::max(bits.signAndExponent & 0x7fff, 1) - 16383;
}

// x / 2^shift as a double, read from the value's bits: the same on every back end, and cheap,
// since only the order of magnitude of the condition matters.
double ScaledDouble(Extended x, int shift) {
    const ExtendedBits bits = BitsOf(x);
    // The significand has 63 places after its point.
    const double magnitude =
        std::ldexp(static_cast<double>(bits.significand), BinaryExponent(bits) - 63 - shift);
    return (bits.signAndExponent & 0x8000) != 0 ? -magnitude : magnitude;
}

// Every entry divided by the same power of two, so that values far outside the double range
// keep their proportions.
class Scaled {
public:
    explicit Scaled(const ComplexSystem& system) {
        Extended largest = 0;
        for (const Coefficient& c : system.A)
            largest = std::max(largest, MagnitudeOf(c));
        shift_ = BinaryExponent(BitsOf(largest));
    }
    Complex operator()(const Coefficient& c, bool scaled = true) const {
        if (c.IsZero())
            return 0;
        const Phasor value = ValueOf(c);
        const Phasor::ComponentPair parts = value.Components();
        const int shift = scaled ? shift_ : 0;
        return {ScaledDouble(parts.Re, shift), ScaledDouble(parts.Im, shift)};
    }

private:
    int shift_ = 0;
};

double OneNorm(const std::vector<Complex>& matrix, std::size_t n) {
    double largest = 0;
    for (std::size_t j = 0; j < n; ++j) {
        double column = 0;
        for (std::size_t i = 0; i < n; ++i)
            column += std::abs(matrix[i * n + j]);
        largest = std::max(largest, column);
    }
    return largest;
}

}  // namespace

double ConditionNumber(const ComplexSystem& system, const Factors& factors) {
    const std::size_t n = system.Size;
    const Scaled scaled(system);
    std::vector<Complex> a(n * n);
    std::vector<Complex> lower(n * n);
    std::vector<Complex> upper(n * n);
    for (std::size_t i = 0; i < n * n; ++i) {
        a[i] = scaled(system.A[i]);
        lower[i] = scaled(factors.Lower[i], false);
        upper[i] = scaled(factors.Upper[i]);
    }
    // Column e_j of the identity, permuted, through L then U: column j of the inverse.
    std::vector<Complex> inverse(n * n);
    std::vector<Complex> y(n);
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t i = 0; i < n; ++i) {
            Complex sum = factors.Rows[i] == j ? 1.0 : 0.0;
            for (std::size_t k = 0; k < i; ++k)
                sum -= lower[i * n + k] * y[k];
            y[i] = sum;
        }
        for (std::size_t i = n; i-- > 0;) {
            Complex sum = y[i];
            for (std::size_t k = i + 1; k < n; ++k)
                sum -= upper[i * n + k] * inverse[k * n + j];
            if (upper[i * n + i] == 0.0)
                return std::numeric_limits<double>::infinity();
            inverse[i * n + j] = sum / upper[i * n + i];
        }
    }
    const double condition = OneNorm(a, n) * OneNorm(inverse, n);
    return std::isfinite(condition) ? condition : std::numeric_limits<double>::infinity();
}

int SureDigits(double condition) {
    constexpr double kUnitRoundoff = 0x1p-64;
    if (!std::isfinite(condition))
        return 0;
    const double error = std::max(condition, 1.0) * kUnitRoundoff;
    return std::clamp(static_cast<int>(std::floor(-std::log10(error))), 0, 19);
}

std::size_t DependentEquation(const ComplexSystem& system) {
    const std::size_t n = system.Size;
    const Scaled scaled(system);
    // The equations taken in order, each reduced by those kept before it.
    std::vector<std::vector<Complex>> kept;
    std::vector<std::size_t> pivots;
    for (std::size_t row = 0; row < n; ++row) {
        std::vector<Complex> v(n);
        double size = 0;
        for (std::size_t j = 0; j < n; ++j) {
            v[j] = scaled(system.At(row, j));
            size = std::max(size, std::abs(v[j]));
        }
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const Complex factor = v[pivots[k]] / kept[k][pivots[k]];
            for (std::size_t j = 0; j < n; ++j)
                v[j] -= factor * kept[k][j];
        }
        std::size_t pivot = 0;
        for (std::size_t j = 1; j < n; ++j) {
            if (std::abs(v[j]) > std::abs(v[pivot]))
                pivot = j;
        }
        if (std::abs(v[pivot]) <= 1e-9 * size)
            return row;
        kept.push_back(std::move(v));
        pivots.push_back(pivot);
    }
    return n - 1;
}

}  // namespace phasomat::calc
