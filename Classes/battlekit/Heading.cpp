#include "battlekit/Heading.h"

#include <cmath>

#include "engine/PortableMath.h"

namespace heading {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

float of(vx::Vec2 direction) {
    const float dx = direction.x;
    const float dy = direction.y;
    // atan(dx / 0) is +-90 for dx != 0 but NaN for the zero vector, and -0.0 would flip the sign.
    if (dy == 0.0f) return dx == 0.0f ? 0.0f : (dx > 0.0f ? 90.0f : -90.0f);
    const float a = vx::portable::atan(dx / dy) * kDegreesPerRadian;
    if (dy < 0.0f) return dx >= 0.0f ? 180.0f - std::fabs(a) : 180.0f + std::fabs(a);
    return a;
}

float reduced(float degrees) {
    return degrees > 0.0f ? std::fmod(degrees, 360.0f) : std::fmod(degrees, -360.0f);
}

float wrappedDelta(float degrees) {
    // A loop rather than one step: a rotation near -360 against an aim near 270 is two turns apart.
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

vx::Vec2 direction(float degrees) {
    const vx::portable::SinCos t = vx::portable::sinCos(vx::degreesToRadians(degrees));
    return {t.sin, t.cos};
}

}  // namespace heading
