// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts: reading a field and writing a number by each pattern the window uses; the
// functions that dominate the calculation.
#include <benchmark/benchmark.h>

#include <string_view>

#include "core/extended.h"
#include "core/extended_backend.h"
#include "core/format_pattern.h"
#include "core/str_to_zahl.h"
#include "core/zahl_to_ing_str.h"

namespace phasomat {
namespace {

// Times the reading and the writing of numbers, each benchmark body running one fixed input per
// named case. Texts, patterns and values are bound at registration, and DoNotOptimize keeps the
// compiler from dropping calls whose results nobody uses.
void BM_StrToZahl(benchmark::State& state, std::string_view text) {
    Extended value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(StrToZahl(text, value));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK_CAPTURE(BM_StrToZahl, Integer, std::string_view("10"));
BENCHMARK_CAPTURE(BM_StrToZahl, DecimalComma, std::string_view("31,6227766016838"));
BENCHMARK_CAPTURE(BM_StrToZahl, Exponent, std::string_view("  -4.7E+03"));
BENCHMARK_CAPTURE(BM_StrToZahl, NotANumber, std::string_view("1,000.5"));

void BM_FormatPattern(benchmark::State& state, std::string_view pattern, Extended x) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatPattern(pattern, x, ","));
    }
}
// The six patterns of the window, each with a value it meets in use.
BENCHMARK_CAPTURE(BM_FormatPattern, Normal, std::string_view("0.0#####"), 31.6227766016838_x);
// To four decimals the mantissa 1.23456 rounds up to 1.2346; the sign and the exponent -4 are both
// negative.
BENCHMARK_CAPTURE(BM_FormatPattern, Wissenschaftlich, std::string_view("0.0000E+00"),
                  -0.000123456_x);
BENCHMARK_CAPTURE(BM_FormatPattern, MantissaBelow10, std::string_view("0.0000"), 4.7_x);
BENCHMARK_CAPTURE(BM_FormatPattern, MantissaBelow100, std::string_view("00.000"), 12.345678_x);
// Rounded to two decimals, 999.996 becomes 1000.00, so the carry runs into a fourth integer digit.
BENCHMARK_CAPTURE(BM_FormatPattern, MantissaFrom100, std::string_view("000.00"), 999.996_x);
BENCHMARK_CAPTURE(BM_FormatPattern, Exponent, std::string_view("00"), 3.0_x);

void BM_ZahlToIngStr(benchmark::State& state, Extended x) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZahlToIngStr(5, x, ","));
    }
}
// With exponents in steps of three, these cases have mantissas of different widths: 12.345678 with
// exponent 3, 1.23 with exponent -3, and -250 with exponent 0.
BENCHMARK_CAPTURE(BM_ZahlToIngStr, Large, 12345.678_x);
BENCHMARK_CAPTURE(BM_ZahlToIngStr, Small, 0.00123_x);
BENCHMARK_CAPTURE(BM_ZahlToIngStr, Negative, -250.0_x);

// The calculator's way (a binary128 evaluation, MPFR only beside a tie) and MPFR alone.
void BM_Function(benchmark::State& state, Extended (*function)(Extended), Extended x) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(function(x));
    }
}
const Extended kAngle = 0.6981317007977318307_x;  // 40 degrees
BENCHMARK_CAPTURE(BM_Function, Sin, checked::Sin, kAngle);
BENCHMARK_CAPTURE(BM_Function, Cos, checked::Cos, kAngle);
BENCHMARK_CAPTURE(BM_Function, ArcTan, checked::ArcTan, 0.75_x);
BENCHMARK_CAPTURE(BM_Function, SinMpfr, backend::mpfr80::Sin, kAngle);
BENCHMARK_CAPTURE(BM_Function, CosMpfr, backend::mpfr80::Cos, kAngle);
BENCHMARK_CAPTURE(BM_Function, ArcTanMpfr, backend::mpfr80::ArcTan, 0.75_x);

}  // namespace
}  // namespace phasomat
