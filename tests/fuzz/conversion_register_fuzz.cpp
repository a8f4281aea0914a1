// SPDX-License-Identifier: GPL-3.0-or-later
// Two values, loaded as (Re, Im) and as (Betrag, Phi): the register faults only where a square,
// their sum or Im/Re exceeds the range, never returns NaN or infinity, keeps the two pairs
// apart, and a polar pair converted to components converts back to itself.
// Input: the two values as ReadValues reads them.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

#include "core/conversion_register.h"
#include "core/fault.h"
#include "fuzz_report.h"
#include "value_input.h"

namespace phasomat::fuzz {
namespace {

constexpr long double kMax = std::numeric_limits<long double>::max();
constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();
constexpr long double kDegreesPerRadian = 180 / std::numbers::pi_v<long double>;
// Beyond 2^63 radians sine and cosine are taken as 0; these degrees lie clearly on each side.
constexpr long double kTrigZeroFrom = 5.29e20L;
constexpr long double kTrigExactBelow = 5.27e20L;

// The register seen through the hardware's long double, in which the checks compute.
class Register {
public:
    void SetRealImag(long double re, long double im) { reg_.SetRealImag(FromX87(re), FromX87(im)); }
    void SetBetragPhi(long double betrag, long double phi) {
        reg_.SetBetragPhi(FromX87(betrag), FromX87(phi));
    }
    long double GetBetrag() const { return ToX87(reg_.GetBetrag()); }
    long double GetPhi() const { return ToX87(reg_.GetPhi()); }
    long double GetReal() const { return ToX87(reg_.GetReal()); }
    long double GetImag() const { return ToX87(reg_.GetImag()); }

private:
    ConversionRegister reg_;
};

using Read = std::function<long double()>;
using Describe = std::function<std::string()>;

// The reading, or nothing when it raised the overflow fault (any other fault is a finding).
std::optional<long double> ReadOrOverflow(const Read& read, const char* name,
                                          const Describe& describe) {
    try {
        const long double value = read();
        Require(std::isfinite(value), std::string(name) + " is finite", describe);
        return value;
    } catch (const Fault& fault) {
        Require(fault.what() == std::string(OverflowFault().what()),
                std::string(name) + " raises only the overflow fault", describe);
        return std::nullopt;
    }
}

// Whether re² + im² leaves the range, decided on values scaled by a power of two; nothing
// when the sum lies too close to the limit to say.
std::optional<bool> SquaresOverflow(long double re, long double im) {
    constexpr int kScale = 8192;
    const long double a = std::scalbn(re, -kScale);
    const long double b = std::scalbn(im, -kScale);
    const long double scaledSum = a * a + b * b;  // the real sum times 2^-16384
    const long double limit = std::scalbn(kMax, -2 * kScale);
    if (std::fabs(scaledSum - limit) <= 1e-15L * limit)
        return std::nullopt;
    return scaledSum > limit;
}

// Whether im / re leaves the range: the quotient of the significands, scaled by the difference
// of the exponents, rounds exactly as the quotient itself.
bool QuotientOverflows(long double re, long double im) {
    int reExponent = 0;
    int imExponent = 0;
    const long double reSignificand = std::frexp(re, &reExponent);
    const long double imSignificand = std::frexp(im, &imExponent);
    return std::isinf(std::scalbn(imSignificand / reSignificand, imExponent - reExponent));
}

// The distance of two angles in degrees, all turns taken off.
long double AngleDistance(long double a, long double b) {
    const long double d = std::fabs(std::fmod(a - b, 360.0L));
    return std::min(d, 360 - d);
}

void CheckCartesian(const Register& reg, long double re, long double im, const Describe& describe) {
    const std::optional<long double> betrag =
        ReadOrOverflow([&] { return reg.GetBetrag(); }, "GetBetrag", describe);
    const std::optional<bool> overflows = SquaresOverflow(re, im);
    if (overflows)
        Require(!betrag == *overflows, "GetBetrag overflows exactly beyond the range", describe);
    if (betrag) {
        // Squares below the smallest normal lose their digits without a fault.
        const long double exact = std::hypot(re, im);
        Require(std::fabs(*betrag - exact) <= 4 * kEpsilon * exact + 1e-2475L,
                "GetBetrag is the magnitude", describe);
    }

    const std::optional<long double> phi =
        ReadOrOverflow([&] { return reg.GetPhi(); }, "GetPhi", describe);
    Require(!phi == (re != 0 && QuotientOverflows(re, im)),
            "GetPhi overflows exactly where Im/Re does", describe);
    if (!phi)
        return;
    if (re == 0) {
        Require(*phi == (im > 0 ? 90 : im < 0 ? -90 : 0), "GetPhi on the imaginary axis", describe);
        return;
    }
    Require(*phi >= 0 && *phi <= 360, "GetPhi between 0 and 360", describe);
    if (im == 0)
        Require(*phi == (re > 0 ? 0 : 180), "GetPhi on the real axis", describe);
    Require(AngleDistance(*phi, std::atan2(im, re) * kDegreesPerRadian) <= 1e-13L,
            "GetPhi is the angle", describe);
}

void CheckPolar(const Register& reg, long double betrag, long double phi,
                const Describe& describe) {
    // cos × Betrag cannot overflow, so any fault is a finding.
    const std::optional<long double> re =
        ReadOrOverflow([&] { return reg.GetReal(); }, "GetReal", describe);
    const std::optional<long double> im =
        ReadOrOverflow([&] { return reg.GetImag(); }, "GetImag", describe);
    Require(re && im, "GetReal and GetImag never fault", describe);
    Require(std::fabs(*re) <= std::fabs(betrag) && std::fabs(*im) <= std::fabs(betrag),
            "components no larger than the magnitude", describe);
    if (std::fabs(phi) >= kTrigZeroFrom) {
        Require(*re == 0 && *im == 0, "angles beyond 2^63 radians give 0", describe);
        return;
    }
    // Components far below the smallest normal lose their digits.
    if (std::fabs(phi) >= kTrigExactBelow || std::fabs(betrag) < 1e-4900L)
        return;
    // Halved, so that the magnitude of components of the largest Betrag cannot round beyond it.
    const long double half = std::fabs(betrag) / 2;
    Require(std::fabs(std::hypot(*re / 2, *im / 2) - half) <= 8 * kEpsilon * half,
            "components keep the magnitude", describe);
}

// Back through the cartesian readings: |Betrag| and Phi (turned by 180 for a negative Betrag),
// for magnitudes whose squares stay in range and angles whose radians stay accurate.
void CheckRoundTrip(Register& reg, long double betrag, long double phi, const Describe& describe) {
    const long double size = std::fabs(betrag);
    if (size < 1e-2000L || size > 1e2000L || std::fabs(phi) > 1e6L)
        return;
    reg.SetRealImag(reg.GetReal(), reg.GetImag());
    Require(std::fabs(reg.GetBetrag() - size) <= 16 * kEpsilon * size, "round trip keeps Betrag",
            describe);
    const long double expected = betrag < 0 ? phi + 180 : phi;
    Require(AngleDistance(reg.GetPhi(), expected) <= 1e-11L, "round trip keeps Phi", describe);
}

}  // namespace
}  // namespace phasomat::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace phasomat;
    using namespace phasomat::fuzz;
    const auto values = ReadValues({reinterpret_cast<const char*>(data), size}, 2);
    if (!values)
        return 0;
    const long double a = (*values)[0];
    const long double b = (*values)[1];
    const Describe describe = [&] { return "values " + Show(a) + " and " + Show(b); };

    Register reg;
    reg.SetRealImag(a, b);
    CheckCartesian(reg, a, b, describe);
    reg.SetBetragPhi(a, b);
    CheckPolar(reg, a, b, describe);

    // Each load leaves the other pair as it was.
    Register polarOnly;
    polarOnly.SetBetragPhi(a, b);
    reg.SetRealImag(b, a);
    Require(reg.GetReal() == polarOnly.GetReal() && reg.GetImag() == polarOnly.GetImag(),
            "loading (Re, Im) keeps (Betrag, Phi)", describe);
    reg.SetRealImag(a, b);
    reg.SetBetragPhi(b, a);
    CheckCartesian(reg, a, b, describe);

    reg.SetBetragPhi(a, b);
    CheckRoundTrip(reg, a, b, describe);
    return 0;
}
