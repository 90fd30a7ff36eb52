#pragma once

#include <cstdint>

namespace vx::content {

// Position-hashed noise: every value is a pure function of its coordinates and seed, so each picture
// comes out the same whatever else is generated and in whatever order.
double hash01(int x, int y, uint32_t seed);
// Smooth value noise; with periodX / periodY > 0 the lattice wraps, so the noise tiles with that period.
double valueNoise(double x, double y, uint32_t seed, int periodX = 0, int periodY = 0);
// Sum of octaves of value noise in [0, 1).
double fbm(double x, double y, uint32_t seed, int octaves, int periodX = 0, int periodY = 0);

// A tiny deterministic sequence for scattering things (stones, trees, debris) in a picture.
class Scatter {
  public:
    explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    double next();  // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

  private:
    uint32_t state_;
};

}  // namespace vx::content
