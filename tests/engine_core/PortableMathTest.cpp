#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/PortableMath.h"

// The battle's sines, cosines and arc tangents must be the same bits on every build: these tables
// were taken on x86-64 and hold on arm64 and 32-bit ARM as they are.
namespace {

float fromBits(uint32_t bits) {
    return std::bit_cast<float>(bits);
}

uint32_t bitsOf(float value) {
    return std::bit_cast<uint32_t>(value);
}

TEST(PortableMath, SineAndCosineHaveTheseExactBits) {
    struct Case {
        uint32_t x, sin, cos;
    };
    const Case cases[] = {
        {0x00000000u, 0x00000000u, 0x3f800000u},  // 0
        {0x80000000u, 0x80000000u, 0x3f800000u},  // -0 keeps its sign
        {0x322bcc77u, 0x322bcc77u, 0x3f800000u},  // 1e-8
        {0x3f000000u, 0x3ef57744u, 0x3f60a940u},  // 0.5
        {0x3f490fdbu, 0x3f3504f3u, 0x3f3504f3u},  // pi/4
        {0x3f800000u, 0x3f576aa4u, 0x3f0a5140u},  // 1
        {0x3fc90fdbu, 0x3f800000u, 0xb33bbd2eu},  // pi/2: the float is a hair above it
        {0x40000000u, 0x3f68c7b7u, 0xbed51133u},  // 2
        {0x40490fdbu, 0xb3bbbd2eu, 0xbf800000u},  // pi
        {0xc0400000u, 0xbe1081c3u, 0xbf7d7026u},  // -3
        {0x4096cbe4u, 0xbf800000u, 0x324cde2eu},  // 3 pi/2
        {0x40c90fdbu, 0x343bbd2eu, 0x3f800000u},  // 2 pi
        {0x41200000u, 0xbf0b44f8u, 0xbf56cd64u},  // 10
        {0xc2c80000u, 0x3f01a12eu, 0x3f5cc0eeu},  // -100
        {0x447a0000u, 0x3f53ae61u, 0x3f0ff813u},  // 1000
        {0x3e567750u, 0x3e54e6ceu, 0x3f7a67e2u},  // 12 degrees
        {0x3fa0d97cu, 0x3f737871u, 0x3e9e3779u},  // 72 degrees
        {0x47f12065u, 0xbf7fa83du, 0x3d53e807u},  // 123456.79
        {0x49742400u, 0xbeb33259u, 0x3f6fcefdu},  // 1e6: reduced by fmod first
        {0xcbe4e1c0u, 0xbf76d13eu, 0xbe87e65du},  // -3e7
    };
    for (const Case& c : cases) {
        const float x = fromBits(c.x);
        const vx::portable::SinCos both = vx::portable::sinCos(x);
        EXPECT_EQ(bitsOf(vx::portable::sin(x)), c.sin) << x;
        EXPECT_EQ(bitsOf(vx::portable::cos(x)), c.cos) << x;
        EXPECT_EQ(bitsOf(both.sin), c.sin) << x;
        EXPECT_EQ(bitsOf(both.cos), c.cos) << x;
    }
}

TEST(PortableMath, ArcTangentHasTheseExactBits) {
    struct Case {
        uint32_t x, atan;
    };
    const Case cases[] = {
        {0x00000000u, 0x00000000u},  // 0
        {0x80000000u, 0x80000000u},  // -0
        {0x322bcc77u, 0x322bcc77u},  // 1e-8
        {0x3e800000u, 0x3e7adbb0u},  // 0.25
        {0x3ed413cdu, 0x3ec90fdbu},  // tan(pi/8)
        {0x3f000000u, 0x3eed6338u},  // 0.5
        {0x3f800000u, 0x3f490fdbu},  // 1
        {0xbf800000u, 0xbf490fdbu},  // -1
        {0x3fc00000u, 0x3f7b985fu},  // 1.5
        {0x40000000u, 0x3f8db70du},  // 2
        {0xc0f00000u, 0xbfb81868u},  // -7.5
        {0x42c80000u, 0x3fc7c82fu},  // 100
        {0x501502f9u, 0x3fc90fdbu},  // 1e10
        {0x7f800000u, 0x3fc90fdbu},  // +inf
        {0xff800000u, 0xbfc90fdbu},  // -inf
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bitsOf(vx::portable::atan(fromBits(c.x))), c.atan) << fromBits(c.x);
    }
}

// One digest over a million results of a sweep: any difference in any last bit shows.
TEST(PortableMath, SweepDigestIsTheSameOnEveryBuild) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    const auto add = [&hash](float value) {
        const uint32_t bits = bitsOf(value);
        for (int i = 0; i < 4; ++i) hash = (hash ^ ((bits >> (8 * i)) & 0xFFu)) * 0x100000001b3ULL;
    };
    for (int i = 0; i < 200000; ++i) {
        const float x = -1000.0f + static_cast<float>(i) * 0.01f;
        const vx::portable::SinCos both = vx::portable::sinCos(x);
        add(both.sin);
        add(both.cos);
        add(vx::portable::sin(x));
        add(vx::portable::cos(x));
        add(vx::portable::atan(x * 0.05f));
    }
    EXPECT_EQ(hash, 0x99921b578d24afe7ULL);
}

// Within a unit in the last place of the C library's double result, over the angles the battle
// meets: the portable functions are the same functions.
TEST(PortableMath, AgreesWithTheCLibraryToTheLastPlace) {
    const auto ulpsApart = [](float a, double reference) {
        const auto r = static_cast<float>(reference);
        return std::abs(static_cast<int64_t>(std::bit_cast<int32_t>(a)) - std::bit_cast<int32_t>(r));
    };
    for (float x = -720.0f; x < 720.0f; x += 0.0137f) {
        ASSERT_LE(ulpsApart(vx::portable::sin(x), std::sin(static_cast<double>(x))), 1) << x;
        ASSERT_LE(ulpsApart(vx::portable::cos(x), std::cos(static_cast<double>(x))), 1) << x;
        ASSERT_LE(ulpsApart(vx::portable::atan(x), std::atan(static_cast<double>(x))), 1) << x;
    }
}

TEST(PortableMath, NonFiniteAnglesGiveNaN) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    for (float x : {kInf, -kInf, kNaN}) {
        EXPECT_TRUE(std::isnan(vx::portable::sin(x))) << x;
        EXPECT_TRUE(std::isnan(vx::portable::cos(x))) << x;
        EXPECT_TRUE(std::isnan(vx::portable::sinCos(x).cos)) << x;
    }
    EXPECT_TRUE(std::isnan(vx::portable::atan(kNaN)));
}

}  // namespace
