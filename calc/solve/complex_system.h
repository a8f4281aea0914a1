// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "calc/solve/coefficient.h"

namespace phasomat::calc {

// A x = b with n rows of n coefficients.
struct ComplexSystem {
    std::size_t Size = 0;
    std::vector<Coefficient> A;  // row by row
    std::vector<Coefficient> B;

    const Coefficient& At(std::size_t row, std::size_t column) const {
        return A[row * Size + column];
    }
};

// The elimination's factors: P A = L U, L with ones on its diagonal.
struct Factors {
    std::vector<Coefficient> Lower;  // the multipliers below the diagonal, row by row
    std::vector<Coefficient> Upper;  // on and above it
    std::vector<std::size_t> Rows;   // row i of P A is row Rows[i] of A
};

struct Elimination {
    std::vector<Phasor> X;  // empty when singular
    Factors Factored;
    std::optional<std::size_t> ZeroPivot;  // the column without a pivot, when singular
};

// Gaussian elimination with partial pivoting (the largest magnitude in the column), then back
// substitution, every step one of the calculator's operations, the factors and the products
// that are only summed in component form: a 1×1 system gives exactly b / a. Throws SolveStop
// when a step fails or faults.
Elimination Eliminate(const ComplexSystem& system);

}  // namespace phasomat::calc
