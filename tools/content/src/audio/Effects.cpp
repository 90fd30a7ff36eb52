// The seven sound effects, each a few layers of tone and filtered noise with its own envelope.

#include <algorithm>
#include <cmath>

#include "audio/Sounds.h"
#include "audio/Synth.h"

namespace vx::content {

namespace {

// Scales a one-shot to the given peak and fades its last milliseconds so it ends silent; `drive`
// above 1 soft-clips first, so a decaying blast keeps its body instead of only its first crack.
Pcm finish(Mix& mix, double peak, double drive = 1.0) {
    // The fade covers 10 ms, or the whole sound if it is shorter.
    const size_t n = mix.frames(), fade = std::min<size_t>(n, kSampleRate / 100);
    if (drive > 1.0) {
        // Starting just above zero keeps the divisions below from dividing by zero when the mix is
        // silent.
        float top = 1e-6f;
        for (size_t i = 0; i < n; ++i) top = std::max({top, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
        for (size_t i = 0; i < n; ++i) {
            // Dividing by the peak first makes drive act the same at any mix level. With drive 2.5
            // the peak becomes tanh(2.5) = 0.987, while a sample at a tenth of it becomes
            // tanh(0.25) = 0.245, so quiet parts rise against the crack.
            mix.left[i] = static_cast<float>(std::tanh(mix.left[i] / top * drive));
            mix.right[i] = static_cast<float>(std::tanh(mix.right[i] / top * drive));
        }
    }
    // Walks backwards from the end: i = 0 is the last sample and gets gain 0.
    for (size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        mix.left[n - 1 - i] *= g;
        mix.right[n - 1 - i] *= g;
    }
    // Measured afresh because the clipping and the fade have both changed the levels. One gain
    // serves both channels, which keeps their balance.
    float top = 1e-6f;
    for (size_t i = 0; i < n; ++i) top = std::max({top, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
    for (size_t i = 0; i < n; ++i) {
        mix.left[i] *= static_cast<float>(peak / top);
        mix.right[i] *= static_cast<float>(peak / top);
    }
    return mix.toPcm(1);
}

// A burst of noise through a low-pass filter whose cutoff falls from `fromHz` to `toHz`.
void rumble(Mix& mix, double start, double seconds, double fromHz, double toHz, double decay, double gain,
            uint32_t seed) {
    NoiseSource noise(seed);
    Biquad lp, lp2;
    const long first = static_cast<long>(start * kSampleRate);
    double crackle = 0;
    for (long i = 0; i < static_cast<long>(seconds * kSampleRate); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The cutoff is refreshed once per 32 samples to save work. Since 0 counts, both filters
        // are set before they process their first sample.
        if (i % 32 == 0) {
            // Starts at fromHz and sinks towards toHz: 5200 to 260 has come down to about 506 Hz
            // after half a second.
            const double hz = toHz + (fromHz - toHz) * std::exp(-t * 6);
            lp.set(Biquad::Kind::LowPass, hz, 0.7);
            lp2.set(Biquad::Kind::LowPass, hz * 1.3, 0.7);
        }
        // The first factor is a quick attack, about 98% open after 10 ms, which avoids a click at
        // the start; the second is the decay.
        const double env = (1 - std::exp(-t * 400)) * std::exp(-t * decay);
        // Sparse crackles keep the tail alive like burning debris.
        const float n = noise.next();
        // A rare extreme noise value restarts the crackle, which then halves about every 17
        // samples. It skips the low-pass filters, so it stays bright when the rumble has turned
        // dull.
        if (std::fabs(n) > 0.9985f) crackle = n;
        crackle *= 0.96;
        const double v = lp2.process(lp.process(n)) * 2.2 + crackle * 0.5 * std::exp(-t * 2.5);
        mix.add(first + i, static_cast<float>(v * env * gain), 0);
    }
}

// A sine whose pitch drops while it fades. The phase is summed in cycles, sample by sample,
// because the frequency keeps changing; computing it from t and the current frequency would bend
// the pitch wrongly. From 130 to 45 Hz it passes about 71 Hz after 0.1 s.
void thump(Mix& mix, double start, double seconds, double fromHz, double toHz, double decay, double gain) {
    const long first = static_cast<long>(start * kSampleRate);
    double phase = 0;
    for (long i = 0; i < static_cast<long>(seconds * kSampleRate); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        phase += (toHz + (fromHz - toHz) * std::exp(-t * 12)) / kSampleRate;
        mix.add(first + i, static_cast<float>(std::sin(2 * M_PI * phase) * std::exp(-t * decay) * gain), 0);
    }
}

}  // namespace

Pcm clickEffect() {
    Mix mix(0.09, false);
    thump(mix, 0, 0.09, 2400, 1500, 55, 0.5);
    NoiseSource noise(7);
    Biquad hp;
    hp.set(Biquad::Kind::HighPass, 3000, 0.7);
    // A 12 ms tick of high-passed noise that fades in a straight line to zero, laid over the
    // falling tone.
    for (long i = 0; i < static_cast<long>(0.012 * kSampleRate); ++i) {
        mix.add(i, static_cast<float>(hp.process(noise.next()) * 0.4 * (1 - i / (0.012 * kSampleRate))), 0);
    }
    thump(mix, 0.008, 0.07, 900, 700, 70, 0.25);
    return finish(mix, 0.7);
}

Pcm itemEffect() {
    Mix mix(0.75, false);
    const char* notes[] = {"C6", "E6", "G6", "C7"};
    for (int i = 0; i < 4; ++i)
        playNote(mix, Voice::Bell, i * 0.06, 0.2, parseNote(notes[i]), 1.0 - i * 0.08, 0);
    // Falls on the next 0.06 s step after the four rising notes, so it continues the run as a
    // quiet, longer top note.
    playNote(mix, Voice::Bell, 0.24, 0.3, parseNote("G7"), 0.35, 0);
    // Applied before finish, so the tail is covered by the final fade and by the peak scaling.
    reverb(mix, 0.6, 0.5);
    return finish(mix, 0.75);
}

Pcm fireEffect() {
    // Played with every volley, several times a second: short, soft and low in the mix.
    Mix mix(0.1, false);
    NoiseSource noise(11);
    Biquad bp;
    bp.set(Biquad::Kind::BandPass, 1800, 0.9);
    double phase = 0;
    for (long i = 0; i < static_cast<long>(0.1 * kSampleRate); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Falls from 1360 Hz at the start to about 315 Hz at the end of the 0.1 s.
        phase += (1100 * std::exp(-t * 30) + 260) / kSampleRate;
        const double square = std::sin(2 * M_PI * phase) > 0 ? 1 : -1;
        const double v =
            bp.process(noise.next()) * std::exp(-t * 70) * 1.4 + square * 0.22 * std::exp(-t * 45);
        mix.add(i, static_cast<float>(v), 0);
    }
    return finish(mix, 0.45);
}

Pcm airExplosionEffect() {
    Mix mix(1.3, false);
    rumble(mix, 0, 1.3, 5200, 260, 3.8, 1.0, 21);
    thump(mix, 0, 0.5, 130, 45, 7, 0.8);
    return finish(mix, 0.8, 2.5);
}

Pcm groundExplosionEffect() {
    Mix mix(1.8, false);
    rumble(mix, 0, 1.8, 3000, 140, 2.6, 1.0, 33);
    // A brighter, quieter second burst 90 ms later, with its own seed, gives the blast a second
    // crack.
    rumble(mix, 0.09, 1.2, 6000, 500, 5.0, 0.35, 34);
    thump(mix, 0, 0.9, 95, 32, 4.5, 1.1);
    return finish(mix, 0.8, 2.5);
}

Pcm bigExplosionEffect() {
    Mix mix(2.8, false);
    rumble(mix, 0, 2.8, 4200, 110, 1.6, 1.0, 45);
    rumble(mix, 0.18, 2.2, 2500, 90, 2.0, 0.6, 46);
    thump(mix, 0, 1.4, 80, 28, 2.8, 1.2);
    // Starts together with the second rumble at 0.18 s, so the two read as one follow-up blast.
    thump(mix, 0.18, 1.0, 70, 30, 3.5, 0.7);
    reverb(mix, 1.2, 0.5);
    return finish(mix, 0.82, 2.5);
}

Pcm warningEffect() {
    // Three rising two-tone alarm cycles: unmistakably a threat arriving.
    Mix mix(2.4, false);
    double phase = 0;
    Biquad lp;
    lp.set(Biquad::Kind::LowPass, 2600, 0.9);
    for (long i = 0; i < static_cast<long>(2.4 * kSampleRate); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double cycle = std::fmod(t, 0.8) / 0.8;
        // Within each 0.8 s cycle the pitch climbs from 520 to 900 Hz at the middle and comes back
        // down, so the cycles join without a jump.
        const double hz = 520 + 380 * std::sin(M_PI * cycle);
        phase += hz / kSampleRate;
        // Keeps the phase between 0 and 1, which the square wave's test against 0.5 relies on.
        phase -= std::floor(phase);
        const double v = (phase < 0.5 ? 1.0 : -1.0) * 0.6 + std::sin(2 * M_PI * phase * 2) * 0.3;
        // Opens over 25 ms and closes over the last 83 ms or so.
        const double env = std::min(1.0, t * 40) * std::min(1.0, (2.4 - t) * 12);
        mix.add(i, static_cast<float>(lp.process(static_cast<float>(v)) * env * 0.6), 0);
    }
    echo(mix, 0.11, 0.3, 0.3);
    return finish(mix, 0.8);
}

}  // namespace vx::content
