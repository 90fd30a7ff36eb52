/*
 * Makes repeatable noise by hashing lattice coordinates with a seed. valueNoise blends the hashes
 * at the four corners of a cell, and fbm adds up ever finer layers of it. Scatter instead steps
 * through a sequence, so its values depend on how many were drawn before.
 */
#include "core/Noise.h"

#include <cmath>

namespace vx::content {

namespace {
uint32_t mixBits(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}
int wrap(int v, int period) {
    if (period <= 0) return v;
    v %= period;
    // The % operator keeps the sign of v, so -1 with period 8 stays -1 and is moved up to 7.
    return v < 0 ? v + period : v;
}
double smooth(double t) {
    return t * t * (3 - 2 * t);
}
}  // namespace

double hash01(int x, int y, uint32_t seed) {
    const uint32_t h = mixBits(static_cast<uint32_t>(x) * 0x9E3779B1u ^
                               mixBits(static_cast<uint32_t>(y) + seed * 0x85EBCA77u));
    // The top 24 bits divided by 2^24 stay below 1.
    return (h >> 8) * (1.0 / 16777216.0);
}

double valueNoise(double x, double y, uint32_t seed, int periodX, int periodY) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const int x0 = wrap(ix, periodX), x1 = wrap(ix + 1, periodX);
    const int y0 = wrap(iy, periodY), y1 = wrap(iy + 1, periodY);
    const double a = hash01(x0, y0, seed), b = hash01(x1, y0, seed);
    const double c = hash01(x0, y1, seed), d = hash01(x1, y1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fbm(double x, double y, uint32_t seed, int octaves, int periodX, int periodY) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * valueNoise(x, y, seed + static_cast<uint32_t>(o) * 101u, periodX, periodY);
        norm += amp;
        amp *= 0.5;
        x *= 2;
        y *= 2;
        // The coordinates double, so the periods must too, or the finer layers would not tile. A
        // period of 0 stays 0 and means no wrapping.
        periodX *= 2;
        periodY *= 2;
    }
    return sum / norm;
}

double Scatter::next() {
    state_ = state_ * 1664525u + 1013904223u;
    return mixBits(state_) * (1.0 / 4294967296.0);
}

}  // namespace vx::content
