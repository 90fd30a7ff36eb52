#pragma once

// Sine, cosine and arc tangent that give the same bits on every processor, compiler and C library.
// The C library's may differ in the last bit between glibc, a phone's libc and versions of either
// (glibc even picks its code by processor feature), and what the battle computes must replay
// everywhere. They work in double with + - * / and sqrt alone, which IEEE 754 rounds exactly, and
// round once to float at the end: the result is the nearest float in all but rare cases.
// Drawing and sound may keep the C library's.
namespace vx::portable {

float sin(float radians);
float cos(float radians);
// Both, for the same angle.
struct SinCos {
    float sin;
    float cos;
};
SinCos sinCos(float radians);
// In (-pi/2, pi/2).
float atan(float x);

}  // namespace vx::portable
