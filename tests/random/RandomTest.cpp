#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "engine/Random.h"

namespace {

// The C library on this machine is the reference: same seed, same stream.
class RandomMatchesLibc : public ::testing::TestWithParam<long> {};

TEST_P(RandomMatchesLibc, SameStreamAsLrand48) {
    const long seed = GetParam();
    ::srand48(seed);
    vx::Random::seed(seed);
    for (int i = 0; i < 5000; ++i) {
        const long expected = ::lrand48();
        // Stops at the first difference, since streams that have parted would only repeat the
        // failure.
        ASSERT_EQ(vx::Random::next31(), expected) << "draw " << i << " for seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomMatchesLibc,
                         ::testing::Values(0L, 1L, 42L, 12345L, -1L, 0x7FFFFFFFL, 86399L,
                                           0x123456789ABCL /* high bits dropped, as srand48 does */),
                         vxtest::PrintedName());

TEST(Random, UnseededStreamMatchesLibcToo) {
    // A fresh process, so neither generator has been seeded by another test. Emulated, the program
    // cannot exec itself: the fork of a case that runs alone (as ctest runs each) is as fresh.
#ifdef VX_TEST_UNDER_EMULATOR
    GTEST_FLAG_SET(death_test_style, "fast");
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
    EXPECT_EXIT(
        {
            bool same = true;
            for (int i = 0; i < 100; ++i) same = same && vx::Random::next31() == ::lrand48();
            std::exit(same ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Random, KnownValues) {
    struct Case {
        long seed;
        // Seeding puts the seed's low 32 bits above a fixed low half of 0x330E: 42 is 0x2A, which
        // gives 0x2A330E.
        uint64_t stateAfterSeed;
        long firstDraws[3];
    };
    // Computed once from glibc srand48/lrand48 and kept literal so the check stands without it.
    const Case cases[] = {
        {0, 0x330EULL, {366850414L, 1610402240L, 206956554L}},
        {1, 0x1330EULL, {89400484L, 976015093L, 1792756325L}},
        {42, 0x2A330EULL, {1598855263L, 735945821L, 238553827L}},
    };
    for (const Case& c : cases) {
        vx::Random::seed(c.seed);
        EXPECT_EQ(vx::Random::state(), c.stateAfterSeed) << "seed " << c.seed;
        for (long expected : c.firstDraws) EXPECT_EQ(vx::Random::next31(), expected) << "seed " << c.seed;
    }
}

TEST(Random, StateStaysWithin48BitsAndReplays) {
    vx::Random::seed(777);
    std::vector<long> first;
    for (int i = 0; i < 100; ++i) {
        first.push_back(vx::Random::next31());
        ASSERT_LT(vx::Random::state(), 1ULL << 48);
    }
    vx::Random::seed(777);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(vx::Random::next31(), first[i]);
}

TEST(Random, UniformMatchesDrand48Range) {
    ::srand48(9);
    vx::Random::seed(9);
    for (int i = 0; i < 2000; ++i) {
        const double r = vx::Random::uniform();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        // One 31-bit draw divided by 2^31, where drand48 would use all 48 bits. Exact equality
        // holds because such a quotient fits a double without rounding.
        ASSERT_EQ(r, static_cast<double>(::lrand48()) / 2147483648.0);
    }
}

TEST(Random, BelowStaysInRangeAndCoversIt) {
    vx::Random::seed(2024);
    const int sizes[] = {1, 2, 3, 7, 100, 0x7FFFFFFF};
    for (int n : sizes) {
        // Coverage is counted only for n below 100; for 7, 3000 draws give about 428 hits per
        // value. Larger sizes leave `seen` empty and are checked for range alone.
        std::vector<int> seen(n < 100 ? n : 0, 0);
        for (int i = 0; i < 3000; ++i) {
            const int v = vx::Random::below(n);
            ASSERT_GE(v, 0) << "n " << n;
            ASSERT_LT(v, n) << "n " << n;
            if (!seen.empty()) seen[v]++;
        }
        for (int count : seen) EXPECT_GT(count, 0) << "n " << n << " never drew a value";
    }
}

TEST(Random, BelowTopDrawNeverReachesN) {
    // The largest draw, 2^31 - 1, multiplied by a large n must still truncate to n - 1.
    const int n = 0x7FFFFFFF;
    // The product is 2147483646 plus 2^-31, a fraction too small for a double of this size, so n -
    // 1 remains. In float, r itself would round up to 1.
    const double r = 2147483647.0 / 2147483648.0;
    EXPECT_EQ(static_cast<int>(n * r), n - 1);
}

TEST(Random, BelowNonPositiveIsZeroAndDrawsNothing) {
    vx::Random::seed(5);
    // An unchanged state proves that no draw was used up, so a size of 0 or less does not shift
    // later values.
    const uint64_t before = vx::Random::state();
    EXPECT_EQ(vx::Random::below(0), 0);
    EXPECT_EQ(vx::Random::below(-3), 0);
    EXPECT_EQ(vx::Random::state(), before);
}

}  // namespace
