#include "engine/PortableMath.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace vx::portable {

namespace {

constexpr double kTwoOverPi = 0.636619772367581343076;
// pi/2 in two parts: the first has 33 significant bits, so k times it is exact for every k
// below 2^20, and the second carries the rest.
constexpr double kHalfPiHigh = 1.57079632673412561417;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;
constexpr double kHalfPi = 1.57079632679489661923;
constexpr double kTwoPi = 6.28318530717958647692;
// Beyond this |x| the quotient k would outgrow the exact product; such angles first come back
// below 2 pi by fmod, which is exact (the result is deterministic, if not the true sine).
constexpr double kLargestReduced = 524288.0;

// A series in z = x^2 by Horner's rule, highest coefficient first: c[0] z^n + ... + c[n].
template <std::size_t N>
double series(const double (&c)[N], double z) {
    double p = c[0];
    for (std::size_t i = 1; i < N; ++i) p = c[i] + z * p;
    return p;
}

// Taylor series about 0, enough terms that on [-pi/4, pi/4] the error is below double's own.
constexpr double kSinSeries[] = {1.0 / 355687428096000.0,
                                 -1.0 / 1307674368000.0,
                                 1.0 / 6227020800.0,
                                 -1.0 / 39916800.0,
                                 1.0 / 362880.0,
                                 -1.0 / 5040.0,
                                 1.0 / 120.0,
                                 -1.0 / 6.0,
                                 1.0};
constexpr double kCosSeries[] = {1.0 / 20922789888000.0,
                                 -1.0 / 87178291200.0,
                                 1.0 / 479001600.0,
                                 -1.0 / 3628800.0,
                                 1.0 / 40320.0,
                                 -1.0 / 720.0,
                                 1.0 / 24.0,
                                 -1.0 / 2.0,
                                 1.0};

double sinKernel(double r) {
    return r * series(kSinSeries, r * r);
}

double cosKernel(double r) {
    return series(kCosSeries, r * r);
}

// atan t = t (1 - t^2/3 + t^4/5 - ...); at t = 0.2 the 13th term is below double's precision.
constexpr double kAtanSeries[] = {1.0 / 25.0,  -1.0 / 23.0, 1.0 / 21.0,  -1.0 / 19.0, 1.0 / 17.0,
                                  -1.0 / 15.0, 1.0 / 13.0,  -1.0 / 11.0, 1.0 / 9.0,   -1.0 / 7.0,
                                  1.0 / 5.0,   -1.0 / 3.0,  1.0};

// x = k pi/2 + r with |r| <= pi/4 (a hair more at the ends); quadrant is k mod 4.
struct Reduced {
    double r;
    unsigned quadrant;
};

Reduced reduce(float radians) {
    double x = radians;
    if (std::fabs(x) >= kLargestReduced) x = std::fmod(x, kTwoPi);
    const double k = std::floor(x * kTwoOverPi + 0.5);
    const double r = (x - k * kHalfPiHigh) - k * kHalfPiLow;
    const auto quadrant = static_cast<unsigned>(static_cast<int64_t>(k) & 3);
    return {r, quadrant};
}

double sinOf(const Reduced& a) {
    switch (a.quadrant) {
        case 0:
            return sinKernel(a.r);
        case 1:
            return cosKernel(a.r);
        case 2:
            return -sinKernel(a.r);
        default:
            return -cosKernel(a.r);
    }
}

double cosOf(const Reduced& a) {
    switch (a.quadrant) {
        case 0:
            return cosKernel(a.r);
        case 1:
            return -sinKernel(a.r);
        case 2:
            return -cosKernel(a.r);
        default:
            return sinKernel(a.r);
    }
}

}  // namespace

float sin(float radians) {
    if (!std::isfinite(radians)) return radians - radians;  // NaN, as the C library gives
    return static_cast<float>(sinOf(reduce(radians)));
}

float cos(float radians) {
    if (!std::isfinite(radians)) return radians - radians;
    return static_cast<float>(cosOf(reduce(radians)));
}

SinCos sinCos(float radians) {
    if (!std::isfinite(radians)) return {radians - radians, radians - radians};
    const Reduced a = reduce(radians);
    return {static_cast<float>(sinOf(a)), static_cast<float>(cosOf(a))};
}

float atan(float x) {
    if (std::isnan(x)) return x;
    double t = std::fabs(static_cast<double>(x));
    const bool inverted = t > 1.0;
    if (inverted) t = 1.0 / t;  // atan(t) = pi/2 - atan(1/t); 1/inf is 0
    // Halve the angle twice, atan(t) = 2 atan(t / (1 + sqrt(1 + t^2))): |t| <= tan(pi/16) after.
    t = t / (1.0 + std::sqrt(1.0 + t * t));
    t = t / (1.0 + std::sqrt(1.0 + t * t));
    double a = 4.0 * t * series(kAtanSeries, t * t);
    if (inverted) a = kHalfPi - a;
    return static_cast<float>(std::signbit(x) ? -a : a);
}

}  // namespace vx::portable
