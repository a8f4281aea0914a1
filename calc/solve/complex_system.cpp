// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/solve/complex_system.h"

#include <utility>

namespace phasomat::calc {

// Solves the system on copies of A and B, so the caller can still put the solution into the
// original equations. The forward pass clears one column at a time below its pivot and records the
// multipliers and row swaps; back substitution then finds the unknowns from the last to the first.
// What remains of the matrix becomes Upper, which the condition estimate reads together with Lower
// and Rows.
Elimination Eliminate(const ComplexSystem& system) {
    const std::size_t n = system.Size;
    std::vector<Coefficient> a = system.A;
    std::vector<Coefficient> b = system.B;
    Elimination result;
    Factors& factors = result.Factored;
    factors.Lower.assign(n * n, {});
    factors.Rows.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        factors.Rows[i] = i;
    const auto at = [&](std::size_t row, std::size_t column) -> Coefficient& {
        return a[row * n + column];
    };
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t pivot = k;
        Extended largest = MagnitudeOf(at(k, k));
        for (std::size_t i = k + 1; i < n; ++i) {
            if (at(i, k).IsZero())
                continue;
            const Extended magnitude = MagnitudeOf(at(i, k));
            // Strictly greater, so the first of equal candidates wins: magnitudes 2, 5, 5 choose
            // the second row.
            if (magnitude > largest) {
                pivot = i;
                largest = magnitude;
            }
        }
        // This also catches a Value of magnitude 0. X and Upper are still empty on this return, so
        // the factors must not be used when ZeroPivot is set.
        if (largest == 0) {
            result.ZeroPivot = k;
            return result;
        }
        if (pivot != k) {
            for (std::size_t j = 0; j < n; ++j) {
                std::swap(at(k, j), at(pivot, j));
                // The multipliers found so far belong to their row and move with it, or L would no
                // longer match Rows.
                std::swap(factors.Lower[k * n + j], factors.Lower[pivot * n + j]);
            }
            std::swap(b[k], b[pivot]);
            std::swap(factors.Rows[k], factors.Rows[pivot]);
        }
        // The pivot row is read once per row below, only by the factors and products in
        // component form: its components at hand.
        for (std::size_t j = k; j < n; ++j)
            at(k, j) = at(k, j).WithComponents();
        b[k] = b[k].WithComponents();
        for (std::size_t i = k + 1; i < n; ++i) {
            if (at(i, k).IsZero())
                continue;
            const Coefficient factor = FactorOf(at(i, k), at(k, k), 0);
            factors.Lower[i * n + k] = factor;
            // Set to Zero by kind, not computed, so no rounding rest stays below the diagonal.
            at(i, k) = {};
            for (std::size_t j = k + 1; j < n; ++j)
                at(i, j) = MinusProduct(at(i, j), factor, at(k, j), 0);
            b[i] = MinusProduct(b[i], factor, b[k], 0);
        }
    }
    std::vector<Coefficient> x(n);
    for (std::size_t k = n; k-- > 0;) {
        Coefficient rest = b[k];
        for (std::size_t j = k + 1; j < n; ++j)
            rest = MinusProduct(rest, at(k, j), x[j], 0);
        x[k] = Quotient(rest, at(k, k), 0).Completed();
    }
    for (const Coefficient& value : x)
        result.X.push_back(ValueOf(value));
    factors.Upper = std::move(a);
    return result;
}

}  // namespace phasomat::calc
