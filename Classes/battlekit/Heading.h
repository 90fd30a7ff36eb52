#pragma once

#include "engine/Geometry.h"

// Angles of flight, in degrees clockwise from straight up (the engine's rotation sense): 0 up,
// 90 right, 180 down, 270 (or -90) left.
namespace heading {

// Heading of the direction (dx, dy); the zero vector reads as straight up rather than NaN.
float of(vx::Vec2 direction);
// The rotation reduced into (-360, 360), keeping its sign.
float reduced(float degrees);
// A difference of two headings brought into [-180, 180].
float wrappedDelta(float degrees);
// The unit vector of a heading: (0, 1) turned clockwise by `degrees`.
vx::Vec2 direction(float degrees);

}  // namespace heading
