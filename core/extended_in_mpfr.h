// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Before mpfr.h, which declares its intmax_t functions only after it.
#include <cstdint>

#include <mpfr.h>

#include "core/extended.h"

// An Extended as an MPFR number and back, for the functions that MPFR and MPC compute.
namespace phasomat {

// MPFR's exponents (0.1xxx times 2^e) of the smallest normal value and of the least value
// beyond the format's range.
constexpr mpfr_exp_t kMpfrNormalFrom = -16381;
constexpr mpfr_exp_t kMpfrBeyondRange = 16385;

// Exact, at 64 bits or more.
void Load(mpfr_ptr out, Extended x);
// A value that fits the format: at most 64 bits, fewer as a denormal.
Extended Stored(mpfr_srcptr x);

// An MPFR number that clears itself: of a given precision, or an Extended exactly.
class MpfrNumber {
public:
    explicit MpfrNumber(mpfr_prec_t precision = 64) { mpfr_init2(value_, precision); }
    explicit MpfrNumber(Extended x) : MpfrNumber() { Load(value_, x); }
    ~MpfrNumber() { mpfr_clear(value_); }
    MpfrNumber(const MpfrNumber&) = delete;
    MpfrNumber& operator=(const MpfrNumber&) = delete;
    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

}  // namespace phasomat
