/*
 * Synthesises notes, drums and effects from oscillators, noise and filters. The note and drum
 * functions compute one sample at a time and add it to a shared Mix, which wraps or drops frames
 * outside its length. The whole-mix effects then rewrite both channels through process, which runs
 * a looped mix twice to carry tails over the seam. They affect only what is already in the mix, so
 * master, which sets the final peak, belongs last, before toPcm. Noise seeds come from start time
 * and pitch, which keeps the output repeatable.
 */
#include "audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vx::content {

// The length is cut to whole frames: 0.5 s gives 22050. right can take its size from left because
// left is declared, and so built, first.
Mix::Mix(double seconds, bool looped)
    : left(static_cast<size_t>(seconds * kSampleRate), 0.f), right(left.size(), 0.f), loop(looped) {}

// Sums into what is already there. In a loop of 100 frames, frame 105 lands on 5 and -1 on 99; C++
// remainders keep the sign, hence the extra n. A looped mix needs at least one frame, or the
// remainder divides by zero. Without a loop, callers need not trim tails that run past the end.
void Mix::add(long frame, float value, float pan) {
    const long n = static_cast<long>(left.size());
    if (loop) {
        frame %= n;
        if (frame < 0) frame += n;
    } else if (frame < 0 || frame >= n) {
        return;
    }
    // Equal-power pan.
    const float angle = (pan + 1.f) * 0.25f * static_cast<float>(M_PI);
    // The factor of root two lets a centred sound through at 1.0 on each side; hard left gives
    // 1.414 and 0.
    left[static_cast<size_t>(frame)] += value * std::cos(angle) * 1.41421356f;
    right[static_cast<size_t>(frame)] += value * std::sin(angle) * 1.41421356f;
}

// Expects 1 or 2 channels. Mono is the average of both sides, so it can't exceed the louder one.
Pcm Mix::toPcm(int channels) const {
    Pcm pcm;
    pcm.channels = channels;
    pcm.samples.resize(frames() * static_cast<size_t>(channels));
    for (size_t i = 0; i < frames(); ++i) {
        if (channels == 1) {
            pcm.samples[i] = 0.5f * (left[i] + right[i]);
        } else {
            pcm.samples[i * 2] = left[i];
            pcm.samples[i * 2 + 1] = right[i];
        }
    }
    return pcm;
}

// An xorshift step. A nonzero state never reaches zero, and the constructor's seed | 1 rules out a
// zero start, which would give endless silence. Reading the 32 bits as signed and scaling by 2^-31
// gives the range.
float NoiseSource::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<int32_t>(state_) * (1.0 / 2147483648.0));
}

// Changes only the coefficients and keeps the past samples, so a caller can sweep the cutoff
// mid-sound without resetting the filter. q must be above zero. The cutoff is held to 19845 Hz at
// most, below the 22050 Hz Nyquist limit.
void Biquad::set(Kind kind, double hz, double q) {
    hz = std::clamp(hz, 10.0, kSampleRate * 0.45);
    const double w = 2 * M_PI * hz / kSampleRate;
    const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
    double b0, b1, b2;
    switch (kind) {
        case Kind::LowPass:
            b0 = (1 - c) / 2;
            b1 = 1 - c;
            b2 = (1 - c) / 2;
            break;
        case Kind::HighPass:
            b0 = (1 + c) / 2;
            b1 = -(1 + c);
            b2 = (1 + c) / 2;
            break;
        default:
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
    }
    const double a0 = 1 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

// Every 12 notes double the frequency: 69 is 440 Hz and 81 is 880. Fractional notes work too.
double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Octaves start at C, so A and B hold the highest offsets. C4 gives 0 + 12 * 5 = 60, and Bb3 gives
// 11 - 1 + 12 * 4 = 58.
int parseNote(const std::string& name) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note " + name);
    int note = kSemitone[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++note;
        ++i;
    } else if (name[i] == 'b') {
        --note;
        ++i;
    }
    if (i >= name.size()) throw std::invalid_argument("bad note " + name);
    return note + 12 * (std::stoi(name.substr(i)) + 1);
}

namespace {

// Band-limited step correction for saw and pulse waves.
double polyBlep(double t, double dt) {
    // t is the phase in [0, 1) and dt its step per sample. In the sample after the jump the result
    // climbs from -1 to 0, in the one before it from 0 to 1. This rounds the edge and reduces
    // aliasing.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}
double saw(double phase, double dt) {
    return 2 * phase - 1 - polyBlep(phase, dt);
}
// The wave rises at phase 0 and falls at width, so the correction is added at the first edge and
// subtracted at the second. p2 is the phase measured from the falling edge.
double pulse(double phase, double dt, double width) {
    double v = phase < width ? 1 : -1;
    v += polyBlep(phase, dt);
    double p2 = phase - width;
    if (p2 < 0) p2 += 1;
    v -= polyBlep(p2, dt);
    return v;
}

// Attack, decay to sustain, release after the note's length.
double envelope(double t, double length, double a, double d, double s, double r) {
    double level;
    if (t < a)
        level = t / a;
    else if (t < a + d)
        level = 1 - (1 - s) * (t - a) / d;
    else
        level = s;
    if (t > length) {
        // A note may end during its attack or decay, so release starts from the level reached at
        // length, not from s. Pluck held for 0.1 s reaches 1 - (0.1 - 0.002) / 0.16 = 0.39, then
        // falls in a straight line to 0 over r.
        const double held = length < a ? length / a : (length < a + d ? 1 - (1 - s) * (length - a) / d : s);
        level = held * std::max(0.0, 1 - (t - length) / r);
    }
    return level;
}

// Every hit fades in over a millisecond or two: a hit that starts at full level is a click, and one
// that starts on the first sample of a loop would click at every repeat.
double onset(double seconds, double ramp = 0.0015) {
    return seconds < ramp ? seconds / ramp : 1.0;
}

// The start time counts in whole milliseconds, so hits closer together than that can share a seed.
uint32_t seedFor(double start, double note) {
    return static_cast<uint32_t>(start * 1000.0) * 2654435761u ^ static_cast<uint32_t>(note * 7.0);
}

}  // namespace

// Renders one note: the first switch picks the voice's settings, then the loop runs oscillators,
// filter and envelope for each sample. start and length are in seconds and note is a MIDI number.
// The release adds r seconds, so the sound outlasts length.
void playNote(Mix& mix, Voice voice, double start, double length, double note, double velocity, double pan) {
    double a = 0.005, d = 0.1, s = 0.7, r = 0.08, gain = 0.2;
    double cutoff = 3000, cutoffEnv = 0, q = 0.8;
    switch (voice) {
        case Voice::Bass:
            a = 0.003;
            d = 0.12;
            s = 0.6;
            r = 0.05;
            gain = 0.32;
            cutoff = 420;
            cutoffEnv = 1400;
            q = 1.1;
            break;
        case Voice::Sub:
            a = 0.004;
            d = 0.2;
            s = 0.8;
            r = 0.06;
            gain = 0.28;
            cutoff = 300;
            break;
        case Voice::Pad:
            a = 0.35;
            d = 0.6;
            s = 0.75;
            r = 0.6;
            gain = 0.07;
            cutoff = 1600;
            q = 0.7;
            break;
        case Voice::Lead:
            a = 0.012;
            d = 0.2;
            s = 0.7;
            r = 0.12;
            gain = 0.14;
            cutoff = 3800;
            cutoffEnv = 1800;
            q = 1.0;
            break;
        case Voice::Pluck:
            a = 0.002;
            d = 0.16;
            s = 0.0;
            r = 0.05;
            gain = 0.09;
            cutoff = 2400;
            cutoffEnv = 3000;
            q = 1.3;
            break;
        case Voice::Brass:
            a = 0.02;
            d = 0.18;
            s = 0.6;
            r = 0.1;
            gain = 0.1;
            cutoff = 900;
            cutoffEnv = 2600;
            q = 1.2;
            break;
        case Voice::Bell:
            a = 0.001;
            d = 0.5;
            s = 0.0;
            r = 0.2;
            gain = 0.16;
            break;
    }
    const double hz = midiToHz(note);
    const double total = length + r;
    const long first = static_cast<long>(start * kSampleRate);
    const long count = static_cast<long>(total * kSampleRate);
    Biquad filter;
    // Phases count in cycles. Spread starts keep the three Pad and Brass saws from jumping
    // together at first, and detuning by about 10 cents up and down makes them beat.
    double ph[3] = {0, 0.33, 0.67};
    const double detune[3] = {1.0, 1.0059, 0.9942};
    NoiseSource noise(seedFor(start, note));
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double env = envelope(t, length, a, d, s, r);
        // Updating every 32 samples (0.7 ms) saves work, and i = 0 is included, so the filter is
        // set before its first use. Bass at velocity 1 opens at 420 + 1400 = 1820 Hz and closes
        // towards 420.
        if (i % 32 == 0 && voice != Voice::Bell) {
            const double fenv = std::exp(-t * 9.0);
            filter.set(Biquad::Kind::LowPass, cutoff + cutoffEnv * fenv * velocity, q);
        }
        double v = 0;
        // Lead vibrato at 5.5 Hz, 0.4% deep, fading in over the first third of a second.
        const double vib =
            voice == Voice::Lead ? 1 + 0.004 * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t * 3) : 1;
        switch (voice) {
            case Voice::Bass: {
                const double dt = hz / kSampleRate;
                v = 0.6 * saw(ph[0], dt) + 0.5 * pulse(ph[1], dt * 0.5, 0.5);
                ph[0] += dt;
                ph[1] += dt * 0.5;
                break;
            }
            case Voice::Sub: {
                v = std::sin(2 * M_PI * ph[0]);
                ph[0] += hz / kSampleRate;
                break;
            }
            case Voice::Pad:
            case Voice::Brass: {
                for (int k = 0; k < 3; ++k) {
                    const double dt = hz * detune[k] / kSampleRate;
                    v += saw(ph[k], dt) / 3;
                    ph[k] += dt;
                }
                break;
            }
            case Voice::Lead: {
                const double dt = hz * vib / kSampleRate;
                v = 0.55 * pulse(ph[0], dt, 0.3) + 0.45 * saw(ph[1], dt * 1.003);
                ph[0] += dt;
                ph[1] += dt * 1.003;
                break;
            }
            case Voice::Pluck: {
                const double dt = hz / kSampleRate;
                v = pulse(ph[0], dt, 0.25) + 0.05 * noise.next() * std::exp(-t * 60);
                ph[0] += dt;
                break;
            }
            case Voice::Bell: {
                // The upper partials sit at non-integer ratios, for a metallic sound, and die away
                // faster than the fundamental.
                v = std::sin(2 * M_PI * ph[0]) + 0.4 * std::sin(2 * M_PI * ph[1]) * std::exp(-t * 6) +
                    0.2 * std::sin(2 * M_PI * ph[2]) * std::exp(-t * 12);
                ph[0] += hz / kSampleRate;
                ph[1] += hz * 2.756 / kSampleRate;
                ph[2] += hz * 5.404 / kSampleRate;
                break;
            }
        }
        // Wrap to [0, 1), the range the edge tests in saw and pulse rely on.
        for (double& p : ph) p -= std::floor(p);
        float out = static_cast<float>(v);
        if (voice != Voice::Bell && voice != Voice::Sub) out = filter.process(out);
        mix.add(first + i, static_cast<float>(out * env * gain * velocity), static_cast<float>(pan));
    }
}

void kick(Mix& mix, double t, double velocity) {
    const long first = static_cast<long>(t * kSampleRate);
    double phase = 0;
    for (long i = 0; i < static_cast<long>(0.42 * kSampleRate); ++i) {
        const double s = static_cast<double>(i) / kSampleRate;
        // The pitch falls from 158 Hz towards 48 Hz. Adding each step to phase keeps the sine
        // continuous while the pitch moves.
        const double hz = 48 + 110 * std::exp(-s * 28);
        phase += hz / kSampleRate;
        const double v = std::sin(2 * M_PI * phase) * std::exp(-s * 7.5) + 0.25 * std::exp(-s * 300);
        mix.add(first + i, static_cast<float>(std::tanh(v * 1.6) * 0.5 * velocity * onset(s)), 0);
    }
}

void snare(Mix& mix, double t, double velocity) {
    const long first = static_cast<long>(t * kSampleRate);
    NoiseSource noise(seedFor(t, 38));
    Biquad band;
    band.set(Biquad::Kind::BandPass, 2600, 0.6);
    Biquad high;
    high.set(Biquad::Kind::HighPass, 900, 0.7);
    double phase = 0;
    for (long i = 0; i < static_cast<long>(0.3 * kSampleRate); ++i) {
        const double s = static_cast<double>(i) / kSampleRate;
        const double n = high.process(band.process(noise.next())) * std::exp(-s * 17) * 1.3;
        phase += (185 + 60 * std::exp(-s * 40)) / kSampleRate;
        // The tone decays faster than the noise (30 against 17), so the noise forms the tail.
        const double tone = std::sin(2 * M_PI * phase) * std::exp(-s * 30) * 0.5;
        mix.add(first + i, static_cast<float>((n + tone) * 0.32 * velocity * onset(s)), 0.05f);
    }
}

void hat(Mix& mix, double t, double velocity, bool open) {
    const long first = static_cast<long>(t * kSampleRate);
    NoiseSource noise(seedFor(t, open ? 46 : 42));
    Biquad high;
    high.set(Biquad::Kind::HighPass, 7500, 0.8);
    // Decay rates per second: an open hit falls to 1/e in 0.11 s, a closed one in 0.018 s.
    const double decay = open ? 9 : 55;
    for (long i = 0; i < static_cast<long>((open ? 0.35 : 0.08) * kSampleRate); ++i) {
        const double s = static_cast<double>(i) / kSampleRate;
        mix.add(first + i,
                static_cast<float>(high.process(noise.next()) * std::exp(-s * decay) * 0.13 * velocity *
                                   onset(s, 0.001)),
                0.25f);
    }
}

void crash(Mix& mix, double t, double velocity) {
    const long first = static_cast<long>(t * kSampleRate);
    // Differently seeded noise on each side makes the crash wide; one stream panned both ways
    // would sit in the centre.
    NoiseSource nl(seedFor(t, 49)), nr(seedFor(t, 57));
    Biquad hl, hr;
    hl.set(Biquad::Kind::HighPass, 4200, 0.6);
    hr.set(Biquad::Kind::HighPass, 4400, 0.6);
    for (long i = 0; i < static_cast<long>(1.8 * kSampleRate); ++i) {
        const double s = static_cast<double>(i) / kSampleRate;
        const double env = std::exp(-s * 2.2) * 0.12 * velocity * onset(s, 0.003);
        mix.add(first + i, static_cast<float>(hl.process(nl.next()) * env), -0.6f);
        mix.add(first + i, static_cast<float>(hr.process(nr.next()) * env), 0.6f);
    }
}

void tom(Mix& mix, double t, double velocity, double hz) {
    const long first = static_cast<long>(t * kSampleRate);
    double phase = 0;
    for (long i = 0; i < static_cast<long>(0.3 * kSampleRate); ++i) {
        const double s = static_cast<double>(i) / kSampleRate;
        // The pitch starts at 1.6 times hz and drops towards it, so 100 begins at 160 Hz.
        phase += hz * (1 + 0.6 * std::exp(-s * 20)) / kSampleRate;
        mix.add(
            first + i,
            static_cast<float>(std::sin(2 * M_PI * phase) * std::exp(-s * 10) * 0.35 * velocity * onset(s)),
            0.f);
    }
}

namespace {

// Runs `step(inL, inR, outL, outR)` over the mix; a looped mix is walked twice and only the second
// pass is kept, so state built at the end carries into the start.
template <typename Step>
void process(Mix& mix, Step&& step) {
    // Results go to separate buffers, so the second pass still reads the unprocessed input. With 4
    // looped frames, k runs from 0 to 7 and only 4 to 7 are stored.
    const size_t n = mix.frames();
    std::vector<float> outL(n), outR(n);
    const size_t passes = mix.loop ? 2 : 1;
    for (size_t k = 0; k < passes * n; ++k) {
        const size_t i = k % n;
        float l, r;
        step(mix.left[i], mix.right[i], l, r);
        if (k >= (passes - 1) * n) {
            outL[i] = l;
            outR[i] = r;
        }
    }
    mix.left.swap(outL);
    mix.right.swap(outR);
}

// A delay line fed back through a one-pole low-pass, so each repeat returns duller. line must be
// sized before run, because at wraps by its length.
struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float store = 0;
    float run(float x, float feedback, float damp) {
        const float y = line[at];
        store = y * (1 - damp) + store * damp;
        line[at] = x + store * feedback;
        at = (at + 1) % line.size();
        return y;
    }
};

// Thickens the combs' echoes. A steady input x comes out as x: the line settles at 2x, and 2x - x
// = x.
struct AllPass {
    std::vector<float> line;
    size_t at = 0;
    float run(float x) {
        const float b = line[at];
        line[at] = x + b * 0.5f;
        at = (at + 1) % line.size();
        return b - x;
    }
};

}  // namespace

// The delay must come to at least one frame, and feedback must stay below 1 for the repeats to die
// away. A left click with feedback 0.4 and wet 0.3 returns on the right at 0.3, then on the left
// at 0.4 * 0.3 = 0.12.
void echo(Mix& mix, double seconds, double feedback, double wet) {
    const size_t delay = static_cast<size_t>(seconds * kSampleRate);
    std::vector<float> lineL(delay, 0.f), lineR(delay, 0.f);
    size_t at = 0;
    process(mix, [&](float l, float r, float& ol, float& orr) {
        const float dl = lineL[at], dr = lineR[at];
        // Ping-pong: each repeat crosses to the other side.
        lineL[at] = static_cast<float>(r + dr * feedback);
        lineR[at] = static_cast<float>(l + dl * feedback);
        at = (at + 1) % delay;
        ol = static_cast<float>(l + dl * wet);
        orr = static_cast<float>(r + dr * wet);
    });
}

// Each side runs four combs in parallel, then two all-passes in series. size scales only the combs
// and must leave each at least one sample long. The right side's lines are 23 samples longer, so
// the two sides ring differently on the same mono input.
void reverb(Mix& mix, double size, double wet) {
    static const int kCombs[4] = {1557, 1617, 1491, 1422};
    static const int kAllPasses[2] = {556, 441};
    Comb combs[2][4];
    AllPass passes[2][2];
    for (int c = 0; c < 2; ++c) {
        for (int k = 0; k < 4; ++k)
            combs[c][k].line.assign(static_cast<size_t>(kCombs[k] * size) + c * 23, 0.f);
        for (int k = 0; k < 2; ++k)
            passes[c][k].line.assign(static_cast<size_t>(kAllPasses[k]) + c * 23, 0.f);
    }
    process(mix, [&](float l, float r, float& ol, float& orr) {
        // Scaled down because the combs build level up: a constant 1 on both sides enters as 0.03,
        // each comb settles at 0.03 / (1 - 0.84) = 0.1875, and the four sum to 0.75.
        const float in = (l + r) * 0.015f;
        float out[2] = {0, 0};
        for (int c = 0; c < 2; ++c) {
            for (auto& comb : combs[c]) out[c] += comb.run(in, 0.84f, 0.25f);
            for (auto& pass : passes[c]) out[c] = pass.run(out[c]);
        }
        ol = static_cast<float>(l + out[0] * wet);
        orr = static_cast<float>(r + out[1] * wet);
    });
}

void master(Mix& mix, double drive, double peak) {
    // One-signed layers (kick and sub envelopes, decaying tails) leave the sum off centre: a DC
    // blocker (a first-order high-pass at 10 Hz, far below the bass) takes that out before the
    // soft clip, so the clip stays symmetric, and whatever offset the clip still leaves comes off
    // after it. A constant shift keeps a loop's seam intact.
    const double pole = 1 - 2 * M_PI * 10.0 / kSampleRate;
    double inL = 0, inR = 0, outL = 0, outR = 0;
    process(mix, [&](float l, float r, float& ol, float& orr) {
        outL = l - inL + pole * outL;
        outR = r - inR + pole * outR;
        inL = l;
        inR = r;
        ol = static_cast<float>(outL);
        orr = static_cast<float>(outR);
    });
    double sumL = 0, sumR = 0;
    for (size_t i = 0; i < mix.frames(); ++i) {
        mix.left[i] = static_cast<float>(std::tanh(mix.left[i] * drive));
        mix.right[i] = static_cast<float>(std::tanh(mix.right[i] * drive));
        sumL += mix.left[i];
        sumR += mix.right[i];
    }
    const float offL = static_cast<float>(sumL / mix.frames()),
                offR = static_cast<float>(sumR / mix.frames());
    // One top for both channels keeps the stereo balance, and starting above 0 avoids a division
    // by zero on a silent mix. With peak 0.9 and top 0.6, everything is scaled by 1.5.
    float top = 1e-6f;
    for (size_t i = 0; i < mix.frames(); ++i) {
        mix.left[i] -= offL;
        mix.right[i] -= offR;
        top = std::max({top, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
    }
    const float scale = static_cast<float>(peak / top);
    for (size_t i = 0; i < mix.frames(); ++i) {
        mix.left[i] *= scale;
        mix.right[i] *= scale;
    }
}

}  // namespace vx::content
