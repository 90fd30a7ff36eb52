#pragma once

namespace vx {

// Keeps the finished mix (interleaved stereo floats) under a ceiling, so a pile of explosions over
// the music is turned down for a moment instead of clipping. A frame louder than the ceiling
// lowers the gain at once, to exactly what fits; afterwards the gain returns to 1 over about a
// tenth of a second. Quiet passages pass unchanged.
class MixLimiter {
  public:
    static constexpr float kCeiling = 0.97f;

    explicit MixLimiter(int sampleRate);
    void process(float* stereo, int frames);
    float gain() const { return gain_; }

  private:
    float release_;  // share of the way back to 1 per frame
    float gain_ = 1.0f;
};

}  // namespace vx
