#include "engine/Random.h"

namespace vx {

namespace {

constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kIncrement = 11;
constexpr uint64_t kMask = (1ULL << 48) - 1;

// glibc starts from an all-zero state when nothing was seeded; match it so unseeded runs agree too.
uint64_t g_state = 0;

}  // namespace

void Random::seed(long value) {
    // srand48 keeps only the low 32 bits of the seed.
    g_state = ((static_cast<uint64_t>(value) & 0xFFFFFFFFULL) << 16 | 0x330EULL) & kMask;
}

long Random::next31() {
    g_state = (g_state * kMultiplier + kIncrement) & kMask;
    return static_cast<long>(g_state >> 17);
}

double Random::uniform() {
    return static_cast<double>(next31()) / 2147483648.0;
}

int Random::below(int n) {
    if (n <= 0) return 0;
    // uniform() <= 1 - 2^-31, so n * r is at least n / 2^31 below n: far more than double rounding can close.
    return static_cast<int>(static_cast<double>(n) * uniform());
}

uint64_t Random::state() {
    return g_state;
}

}  // namespace vx
