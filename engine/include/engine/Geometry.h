/*
 * Value types for plane geometry and colour, which the draw list, sprite frames and input build
 * on. A rectangle keeps one corner and a size, and its far edges and centre are worked out from
 * them on each call, so moving the origin moves the whole box. A transform carries points from one
 * space to another, and several are folded into one by multiplying, the outermost on the left.
 * Equality throughout is exact, with no tolerance for rounding.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/PortableMath.h"

namespace vx {

// Design points: the screen is 480 x 800, origin bottom left, y up.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float lengthSquared() const { return x * x + y * y; }
    float distance(Vec2 o) const { return (*this - o).length(); }
    float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Unit vector in the same direction; the zero vector stays zero.
    Vec2 normalized() const {
        const float len = length();
        return len > 0.0f ? Vec2{x / len, y / len} : Vec2{};
    }
    // Rotated by `radians`, positive counter-clockwise.
    Vec2 rotated(float radians) const {
        // A quarter turn has cosine 0 and sine 1, so {1, 0} becomes {0, 1}, give or take rounding.
        const portable::SinCos t = portable::sinCos(radians);
        return {x * t.cos - y * t.sin, x * t.sin + y * t.cos};
    }
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
};

struct Rect {
    Vec2 origin;  // lower-left corner
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    // The far edges lie beyond the near ones only while the size is not negative; with a negative
    // width no point passes contains().
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width * 0.5f; }
    constexpr float midY() const { return origin.y + size.height * 0.5f; }
    constexpr Vec2 center() const { return {midX(), midY()}; }

    // Touching edges count as intersecting.
    constexpr bool intersects(const Rect& o) const {
        // True unless a gap separates the boxes on some axis: spans 0..10 and 10..20 meet, since
        // 10 < 10 is false.
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    constexpr bool contains(Vec2 p) const {
        // Both edges are inside, so a point on the border shared by two boxes belongs to both.
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
};

struct Color3 {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    // Four bytes in all: DrawVertex counts on this for its 20-byte layout.
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4&) const = default;
};

constexpr float kPi = 3.14159265358979323846f;
constexpr float degreesToRadians(float deg) { return deg * kPi / 180.0f; }
constexpr float radiansToDegrees(float rad) { return rad * 180.0f / kPi; }

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    // The defaults are the identity, which leaves points where they are.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (this * o): applies o first, then this.
    constexpr Affine operator*(const Affine& o) const {
        // Order matters: a move by 10 times a scale by 2 takes x = 3 to 16, while the scale times
        // the move takes it to 26.
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverted() const {
        const float det = a * d - b * c;
        // A transform that flattens the plane has no inverse; the caller gets the identity, with
        // no other sign of failure.
        if (det == 0.0f) return {};
        const float id = 1.0f / det;
        // The last two terms undo the move after the inverse scale and turn: for a = d = 2, tx =
        // 10 the result has a = 0.5, tx = -5, so 16 goes back to 3.
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    // Axis-aligned box around the transformed rectangle.
    Rect applyToRect(const Rect& r) const;
};

}  // namespace vx
