// The limiter on the finished mix: under the ceiling always, untouched when quiet, back to full
// gain soon after a burst.
#include "engine/sdl/MixLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kRate = 44100;

// `seconds` of a stereo tone of amplitude `level`, the right channel at half of it.
std::vector<float> tone(double seconds, float level) {
    std::vector<float> out(static_cast<size_t>(seconds * kRate) * 2);
    for (size_t i = 0; i < out.size() / 2; ++i) {
        const float s = level * static_cast<float>(std::sin(2 * M_PI * 220.0 * i / kRate));
        out[2 * i] = s;
        out[2 * i + 1] = s * 0.5f;
    }
    return out;
}

float peakOf(const std::vector<float>& v) {
    float p = 0;
    for (float s : v) p = std::max(p, std::fabs(s));
    return p;
}

TEST(MixLimiter, StaysUnderTheCeilingAndLeavesQuietSoundAlone) {
    const struct {
        const char* what;
        float level;
    } cases[] = {{"silence", 0.0f},
                 {"the music alone", 0.9f},
                 {"just over", 1.05f},
                 {"ten explosions at once", 6.0f},
                 {"far beyond", 400.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vx::MixLimiter limiter(kRate);
        const std::vector<float> in = tone(0.5, c.level);
        std::vector<float> out = in;
        // In the mixer's own chunk size, as the device asks for it.
        for (size_t at = 0; at < out.size(); at += 2 * 1024) {
            limiter.process(out.data() + at, static_cast<int>(std::min<size_t>(1024, (out.size() - at) / 2)));
        }
        EXPECT_LE(peakOf(out), vx::MixLimiter::kCeiling + 1e-6f);
        if (c.level <= vx::MixLimiter::kCeiling) {
            EXPECT_EQ(out, in);
        } else {
            EXPECT_GT(peakOf(out), vx::MixLimiter::kCeiling * 0.99f);  // turned down to fit, no further
        }
    }
}

TEST(MixLimiter, ComesBackToFullGainSoonAfterABurst) {
    vx::MixLimiter limiter(kRate);
    std::vector<float> burst = tone(0.2, 5.0f);
    limiter.process(burst.data(), static_cast<int>(burst.size() / 2));
    EXPECT_LT(limiter.gain(), 0.25f);
    std::vector<float> after = tone(0.1, 0.5f);
    limiter.process(after.data(), static_cast<int>(after.size() / 2));
    EXPECT_GT(limiter.gain(), 0.6f);
    std::vector<float> later = tone(0.4, 0.5f);
    limiter.process(later.data(), static_cast<int>(later.size() / 2));
    EXPECT_GT(limiter.gain(), 0.99f);
}

}  // namespace
