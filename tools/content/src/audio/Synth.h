#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/Ogg.h"

namespace vx::content {

// A stereo mix. With `loop` set, whatever runs past the end comes back in at the start, so a music
// track joins its own beginning without a seam.
struct Mix {
    std::vector<float> left, right;
    bool loop = false;

    Mix(double seconds, bool looped);
    size_t frames() const { return left.size(); }
    void add(long frame, float value, float pan);  // pan -1 left .. 1 right
    Pcm toPcm(int channels) const;
};

// Deterministic white noise.
class NoiseSource {
  public:
    explicit NoiseSource(uint32_t seed) : state_(seed | 1u) {}
    float next();  // [-1, 1)

  private:
    uint32_t state_;
};

// A biquad filter (RBJ cookbook forms).
class Biquad {
  public:
    enum class Kind { LowPass, HighPass, BandPass };
    void set(Kind kind, double hz, double q);
    float process(float x);

  private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

double midiToHz(double note);
// "C#4", "Bb3", "E5" to a MIDI note number; throws on anything else.
int parseNote(const std::string& name);

enum class Voice { Bass, Pad, Lead, Pluck, Brass, Bell, Sub };
void playNote(Mix& mix, Voice voice, double start, double length, double note, double velocity, double pan);

void kick(Mix& mix, double t, double velocity);
void snare(Mix& mix, double t, double velocity);
void hat(Mix& mix, double t, double velocity, bool open);
void crash(Mix& mix, double t, double velocity);
void tom(Mix& mix, double t, double velocity, double hz);

// Effects on the whole mix; on a looped mix they run twice round so their tails wrap too.
void echo(Mix& mix, double seconds, double feedback, double wet);
void reverb(Mix& mix, double size, double wet);
void master(Mix& mix, double drive, double peak);  // centre, soft clip, then scale to the peak

}  // namespace vx::content
