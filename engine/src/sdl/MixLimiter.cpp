#include "engine/sdl/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace vx {

MixLimiter::MixLimiter(int sampleRate)
    : release_(1.0f - std::exp(-1.0f / (0.1f * static_cast<float>(std::max(sampleRate, 1))))) {}

void MixLimiter::process(float* stereo, int frames) {
    for (int i = 0; i < frames; ++i) {
        float* frame = stereo + 2 * i;
        const float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        // Both channels share one gain, so the picture of the sound does not shift sideways.
        const float fits = peak > kCeiling ? kCeiling / peak : 1.0f;
        gain_ = fits < gain_ ? fits : gain_ + (fits - gain_) * release_;
        frame[0] *= gain_;
        frame[1] *= gain_;
    }
}

}  // namespace vx
