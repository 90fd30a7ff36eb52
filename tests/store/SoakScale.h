#pragma once

#include <cstdlib>

// The crash and concurrency tests run briefly in the suite; scripts/soak runs the very same tests
// longer by setting VX_SOAK_SCALE (a whole factor on their rounds).
inline int soakScale() {
    const char* text = std::getenv("VX_SOAK_SCALE");
    const int scale = text != nullptr ? std::atoi(text) : 1;
    return scale > 0 ? scale : 1;
}
