#pragma once

#include <cstdio>
#include <cstdlib>

// A property a fuzz target holds: when it fails, say which and stop, so libFuzzer (or the regression
// runner) reports the input that broke it.
#define FUZZ_CHECK(condition)                                                               \
    do {                                                                                    \
        if (!(condition)) {                                                                 \
            std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                   \
        }                                                                                   \
    } while (false)
