#pragma once

#include <cstdint>

namespace vx {

// The C library's 48-bit linear congruential generator (multiplier 0x5DEECE66D, increment 11,
// modulus 2^48), reimplemented so every platform draws the same numbers.
class Random {
  public:
    static void seed(long value);  // as srand48: state = (value << 16) | 0x330E
    static long next31();          // as lrand48: the top 31 bits of the new state, >= 0
    static double uniform();       // next31() / 2^31, in [0, 1); double so n * r never rounds up to n
    static int below(int n);       // whole part of n * uniform(), 0 .. n-1 (0 when n <= 0)
    static uint64_t state();       // for tests and replay checks
};

}  // namespace vx
