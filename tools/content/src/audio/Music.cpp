// The three music loops. Each is written as chords, a bass line, a melody and a drum pattern over a
// whole number of bars; the mix loops, so the last bar runs straight into the first.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "audio/Sounds.h"
#include "audio/Synth.h"

namespace vx::content {

namespace {

// Turns tempo and bar count into seconds, with sixteen steps to the bar. At 150 bpm a step lasts
// 0.1 s and a bar 1.6 s, so 32 bars make 51.2 s. The mix is created with exactly this length, so
// parts must stay within the bar count.
struct Song {
    double bpm;
    int bars;
    double step() const { return 60.0 / bpm / 4; }  // a sixteenth
    double bar() const { return step() * 16; }
    double seconds() const { return bar() * bars; }
};

// Chord name ("Em", "Bb", "F#m") to its three notes around `octave`.
std::vector<int> chordNotes(const std::string& name, int octave) {
    // A trailing m marks a minor chord, and the length check keeps a lone letter from being taken
    // for one. Plain major and minor triads are all it knows: in Em7 the m is not last, so the
    // whole name would go to parseNote as a root.
    const bool minor = name.size() > 1 && name.back() == 'm';
    const std::string root = minor ? name.substr(0, name.size() - 1) : name;
    const int r = parseNote(root + std::to_string(octave));
    // The root, a third of 3 semitones for minor or 4 for major, and a fifth of 7. Em in octave 4
    // gives E4, G4 and B4.
    return {r, r + (minor ? 3 : 4), r + 7};
}

// Splits on whitespace. Melodies are written as adjacent literals, so each line but the last needs
// its trailing space: without it "E5:8" and "F#5:4" would fuse into one token, read as an E5 of
// length 8, and the F#5 would vanish without an error.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// "E5:4 G5:2 r:2 ..." (lengths in sixteenths) from bar `firstBar`.
void melody(Mix& mix, const Song& song, Voice voice, int firstBar, const std::string& notes, double velocity,
            double pan, int transpose = 0) {
    double at = firstBar * song.bar();
    for (const std::string& w : words(notes)) {
        const auto colon = w.find(':');
        // A token without a colon makes find return npos, and npos + 1 wraps to 0, so stoi is
        // handed the note name and throws.
        const double length = std::stoi(w.substr(colon + 1)) * song.step();
        const std::string name = w.substr(0, colon);
        // Sounds for 92% of its length, which leaves a small gap between repeated notes. A rest
        // plays nothing but still moves the time on below.
        if (name != "r") playNote(mix, voice, at, length * 0.92, parseNote(name) + transpose, velocity, pan);
        // Advances by the full length, not the shortened one, so the part stays on the grid. The
        // lengths must add up to 16 per bar, 128 for an eight-bar section; nothing here checks
        // that, and a slip shifts all the later notes.
        at += length;
    }
}

// One chord per bar from `firstBar`.
void pads(Mix& mix, const Song& song, int firstBar, const std::vector<std::string>& chords, double velocity) {
    for (size_t i = 0; i < chords.size(); ++i) {
        const double t = (firstBar + static_cast<double>(i)) * song.bar();
        const auto notes = chordNotes(chords[i], 4);
        for (size_t k = 0; k < notes.size(); ++k) {
            // Spreads the chord across the stereo field: the root to one side, the third near the
            // centre, the fifth to the other side.
            playNote(mix, Voice::Pad, t, song.bar() * 0.98, notes[k], velocity,
                     k == 0   ? -0.5
                     : k == 1 ? 0.1
                              : 0.5);
        }
    }
}

// Sixteenth arpeggio of each bar's chord, rising over two octaves.
void arpeggio(Mix& mix, const Song& song, int firstBar, const std::vector<std::string>& chords,
              double velocity, int octave) {
    // Indexes into the six tones below, twice per bar. For D in octave 4 it runs D4, F#4, A4, D5,
    // F#5, A5, F#5, D5, so it turns back without repeating the top note.
    static const int kOrder[8] = {0, 1, 2, 3, 4, 5, 4, 3};
    for (size_t i = 0; i < chords.size(); ++i) {
        const auto n = chordNotes(chords[i], octave);
        const int tones[6] = {n[0], n[1], n[2], n[0] + 12, n[1] + 12, n[2] + 12};
        for (int s = 0; s < 16; ++s) {
            const double t = ((firstBar + static_cast<double>(i)) * 16 + s) * song.step();
            // Stresses the first of each four sixteenths, that is, the beat.
            const double accent = s % 4 == 0 ? 1.0 : 0.75;
            playNote(mix, Voice::Pluck, t, song.step() * 0.8, tones[kOrder[s % 8]], velocity * accent,
                     s % 2 ? 0.35 : -0.35);
        }
    }
}

// Bass on the chord root: `pattern` is 16 characters, 'x' a note, 'o' the octave above, '.' a rest.
void bassLine(Mix& mix, const Song& song, int firstBar, const std::vector<std::string>& chords,
              const std::string& pattern, double velocity) {
    for (size_t i = 0; i < chords.size(); ++i) {
        const int root = chordNotes(chords[i], 2)[0];
        for (int s = 0; s < 16; ++s) {
            // The pattern is indexed without a bounds check, so it must hold at least 16
            // characters.
            if (pattern[static_cast<size_t>(s)] == '.') continue;
            int len = 1;
            while (s + len < 16 && pattern[static_cast<size_t>(s + len)] == '-') ++len;
            const double t = ((firstBar + static_cast<double>(i)) * 16 + s) * song.step();
            const int note = root + (pattern[static_cast<size_t>(s)] == 'o' ? 12 : 0);
            playNote(mix, Voice::Bass, t, song.step() * len * 0.9, note, velocity, 0);
            // Doubles the bass an octave lower and a little softer, to give it weight.
            playNote(mix, Voice::Sub, t, song.step() * len * 0.9, note - 12, velocity * 0.8, 0);
        }
    }
}

// Drums for `bars` bars: one 16-character row per instrument ('x' hit, 'X' accent, '.' rest).
struct DrumRows {
    // A null row means the instrument stays silent. Any other row must have 16 characters, since
    // drums reads all of them without checking the length.
    const char* kick;
    const char* snare;
    const char* hat;
    const char* openHat;
};
// Plays the same bar over and over, so a change of groove needs another call with its own first
// bar. Bars count from 0.
void drums(Mix& mix, const Song& song, int firstBar, int bars, const DrumRows& rows, bool crashOnFirst) {
    for (int b = 0; b < bars; ++b) {
        for (int s = 0; s < 16; ++s) {
            const double t = ((firstBar + b) * 16 + s) * song.step();
            auto hit = [&](const char* row) {
                // Returns 0 for a rest or a null row, which the if statements below take as no
                // hit. X gives 1.0; any other character but the dot gives 0.75.
                return row && row[s] != '.' ? (row[s] == 'X' ? 1.0 : 0.75) : 0.0;
            };
            if (double v = hit(rows.kick)) kick(mix, t, v);
            if (double v = hit(rows.snare)) snare(mix, t, v);
            // Off-beat sixteenths are softer, so a full row of x alternates between 0.75 and 0.525
            // instead of sounding mechanical.
            if (double v = hit(rows.hat)) hat(mix, t, v * (s % 2 ? 0.7 : 1.0), false);
            if (double v = hit(rows.openHat)) hat(mix, t, v, true);
        }
        if (crashOnFirst && b == 0) crash(mix, (firstBar + b) * song.bar(), 1.0);
    }
}

// Three falling toms and a snare on the last four sixteenths of the bar. They are added on top of
// whatever the drum rows play there, and lead into the bar that follows.
void fill(Mix& mix, const Song& song, int bar) {
    const double t = (bar * 16 + 12) * song.step();
    tom(mix, t, 0.9, 180);
    tom(mix, t + song.step(), 0.9, 150);
    tom(mix, t + 2 * song.step(), 1.0, 120);
    snare(mix, t + 3 * song.step(), 1.0);
}

std::vector<std::string> repeat(const std::vector<std::string>& v, int times) {
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), v.begin(), v.end());
    return out;
}

}  // namespace

Pcm titleMusic() {
    // Bars 0 to 3 are the intro, 4 to 11 section a, and 12 to 19 section b. The chord lists below
    // add up to these 20 bars, and the start bars given to each part follow the same split.
    const Song song{112, 20};
    Mix mix(song.seconds(), true);
    const std::vector<std::string> intro = {"D", "Bm", "G", "A"};
    const std::vector<std::string> a = {"D", "A", "Bm", "G", "D", "A", "G", "A"};
    const std::vector<std::string> b = {"Bm", "G", "D", "A", "Bm", "G", "Em", "A"};
    std::vector<std::string> all = intro;
    all.insert(all.end(), a.begin(), a.end());
    all.insert(all.end(), b.begin(), b.end());

    pads(mix, song, 0, all, 1.0);
    arpeggio(mix, song, 0, intro, 0.55, 4);
    // The arpeggio rests during section a, from bar 4 to 11, and returns here, which makes the
    // last section fuller.
    arpeggio(mix, song, 12, b, 0.45, 4);
    bassLine(mix, song, 4, a, "x-.xx-.xx-.xo-x.", 0.9);
    bassLine(mix, song, 12, b, "x-.xx-.xx-.xo-x.", 0.9);
    melody(mix, song, Voice::Lead, 4,
           "A4:4 D5:4 F#5:6 E5:2 E5:4 C#5:4 A4:8 B4:4 D5:4 F#5:4 A5:4 G5:6 F#5:2 E5:8 "
           "F#5:4 A5:4 D6:6 C#6:2 B5:4 A5:4 E5:8 G5:4 F#5:4 E5:4 D5:4 E5:8 C#5:4 A4:4",
           0.9, -0.1);
    melody(mix, song, Voice::Lead, 12,
           "F#5:6 E5:2 D5:4 B4:4 D5:6 E5:2 G5:8 F#5:4 E5:4 D5:4 A4:4 C#5:8 E5:8 "
           "F#5:4 B5:4 A5:4 F#5:4 G5:6 A5:2 B5:8 G5:4 F#5:4 E5:4 G5:4 A5:12 r:4",
           0.9, -0.1);
    melody(mix, song, Voice::Bell, 0, "D6:16 B5:16 G5:16 A5:16", 0.5, 0.4);
    // The drums enter halfway through the intro with hats and a single soft kick, before the full
    // pattern at bar 4.
    drums(mix, song, 2, 2, {".........x......", "................", "x.x.x.x.x.x.x.x.", nullptr}, false);
    drums(mix, song, 4, 8, {"X.....x...X.....", "....X.......X...", "x.x.x.x.x.x.x.x.", nullptr}, true);
    drums(mix, song, 12, 8, {"X.....x...X..x..", "....X.......X...", "xxxxxxxxxxxxxxxx", "..............x."},
          true);
    // In the last bar of section a; the next one, in bar 19, leads back round to the start of the
    // loop.
    fill(mix, song, 11);
    fill(mix, song, 19);
    // Three sixteenths of delay, about 0.4 s at this tempo, so the repeats fall on the grid. The
    // effects work on the whole mix, so they must come after all the notes.
    echo(mix, song.step() * 3, 0.35, 0.3);
    reverb(mix, 1.0, 0.6);
    master(mix, 1.1, 0.85);
    return mix.toPcm(2);
}

Pcm levelMusic() {
    const Song song{140, 32};
    Mix mix(song.seconds(), true);
    const std::vector<std::string> prog = {"Em", "C", "D", "Bm", "Em", "C", "Am", "B"};
    // A brighter last section that climbs and turns back to E minor at the loop.
    const std::vector<std::string> lift = {"C", "D", "Bm", "Em", "C", "D", "B", "B"};
    // Three rounds of eight bars plus the lift make 32, the length given to the song.
    auto all = repeat(prog, 3);
    all.insert(all.end(), lift.begin(), lift.end());

    pads(mix, song, 0, all, 0.8);
    bassLine(mix, song, 0, repeat(prog, 2), "xxoxxxoxxxoxxxox", 0.85);
    bassLine(mix, song, 16, prog, "x-.x..x-.x..x-o.", 0.85);
    bassLine(mix, song, 24, lift, "xxoxxxoxxxoxxxox", 0.85);
    arpeggio(mix, song, 0, all, 0.4, 4);
    melody(mix, song, Voice::Lead, 0,
           "E5:3 G5:3 B5:2 A5:4 G5:4 E5:6 G5:2 C6:4 B5:4 A5:3 F#5:3 D5:2 E5:4 F#5:4 D5:8 B4:8 "
           "E5:3 G5:3 B5:2 E6:4 D6:4 C6:3 B5:3 G5:2 E5:8 A5:4 G5:4 E5:4 C5:4 D#5:8 F#5:8",
           0.9, -0.1);
    melody(mix, song, Voice::Lead, 8,
           "B5:2 B5:2 A5:2 B5:2 G5:4 E5:4 G5:2 G5:2 F#5:2 G5:2 E5:4 C5:4 F#5:4 A5:4 D6:4 A5:4 B5:12 r:4 "
           "E6:4 D6:2 B5:2 D6:4 B5:4 C6:4 B5:2 G5:2 E5:8 A5:2 B5:2 C6:4 B5:2 A5:2 G5:4 F#5:8 D#5:8",
           0.9, -0.1);
    // Brass takes over the tune while the lead rests in bars 16 to 23. Its long notes are tones of
    // the chords beneath, such as G over C and D# over B, so new chords need new notes here.
    melody(mix, song, Voice::Brass, 16, "E4:16 G4:16 F#4:16 D4:16 B4:16 C5:16 E5:8 C5:8 D#5:16", 0.9, 0.2);
    melody(mix, song, Voice::Lead, 24,
           "G5:4 E5:4 G5:4 C6:4 A5:6 F#5:2 D5:8 F#5:4 B5:4 A5:4 F#5:4 G5:8 E5:8 "
           "E6:4 D6:4 C6:4 G5:4 F#5:4 A5:4 D6:8 D#6:6 C#6:2 B5:4 A5:4 F#5:12 r:4",
           0.9, -0.1);
    drums(mix, song, 0, 16, {"X.......X.x.....", "....X.......X...", "x.xxx.xxx.xxx.xx", "..............x."},
          false);
    // The snare falls to one hit per bar, on step 8, so this section feels half as fast.
    drums(mix, song, 16, 6, {"X.........x.....", "........X.......", "x.x.x.x.x.x.x.x.", nullptr}, true);
    // Two bars of build-up. The four accented snares at the end of the row act as the fill, which
    // is why no fill is called for bar 23.
    drums(mix, song, 22, 2, {"X.x.X.x.X.x.X.x.", "....X.......XXXX", "xxxxxxxxxxxxxxxx", nullptr}, false);
    drums(mix, song, 24, 8, {"X.......X.x.....", "....X.......X...", "x.xxx.xxx.xxx.xx", "..............x."},
          true);
    // Crashes for bars 0 and 8 are placed by hand, because one drum call covers bars 0 to 15 with
    // its own crash off. Bars 16 and 24 get theirs from the drum calls.
    crash(mix, 0, 1.0);
    crash(mix, 8 * song.bar(), 0.9);
    fill(mix, song, 7);
    fill(mix, song, 15);
    fill(mix, song, 31);
    echo(mix, song.step() * 3, 0.3, 0.25);
    reverb(mix, 0.9, 0.45);
    master(mix, 1.2, 0.85);
    return mix.toPcm(2);
}

Pcm bossMusic() {
    const Song song{150, 32};
    Mix mix(song.seconds(), true);
    const std::vector<std::string> prog = {"Dm", "Bb", "Gm", "A", "Dm", "Bb", "C", "A"};
    // The climax: from G minor up to the top of the range, landing on A to restart in D minor.
    const std::vector<std::string> climax = {"Gm", "A", "Dm", "Bb", "Gm", "A", "Bb", "A"};
    auto all = repeat(prog, 3);
    all.insert(all.end(), climax.begin(), climax.end());

    pads(mix, song, 0, all, 0.7);
    // Alternates root and octave on each sixteenth, through all four sections.
    bassLine(mix, song, 0, all, "xoxoxoxoxoxoxoxo", 0.8);
    arpeggio(mix, song, 0, all, 0.38, 5);
    melody(mix, song, Voice::Lead, 0,
           "D5:2 F5:2 A5:2 D6:2 C#6:4 A5:4 Bb5:6 A5:2 G5:4 F5:4 G5:2 Bb5:2 D6:2 G6:2 F6:4 D6:4 E6:8 C#6:8 "
           "D6:2 C6:2 A5:2 F5:2 D5:4 F5:4 D6:4 Bb5:4 F5:4 D5:4 E5:2 G5:2 C6:4 Bb5:2 G5:2 E5:4 C#6:8 A5:8",
           0.85, -0.1);
    melody(mix, song, Voice::Lead, 8,
           "A5:2 A5:2 D6:2 A5:2 F6:4 E6:4 D6:2 D6:2 F6:2 D6:2 Bb5:8 G5:2 A5:2 Bb5:2 D6:2 G6:4 F6:4 "
           "E6:4 F6:2 E6:2 C#6:8 D6:4 F6:4 A6:4 F6:4 G6:4 F6:4 D6:8 E6:4 D6:2 C6:2 G5:4 C6:4 A5:8 C#6:8",
           0.85, -0.1);
    melody(mix, song, Voice::Lead, 24,
           "G5:2 Bb5:2 D6:2 G6:2 F6:2 D6:2 Bb5:4 C#6:4 E6:4 A6:8 F6:2 E6:2 D6:2 A5:2 D6:8 F6:4 D6:4 Bb5:8 "
           "G6:4 F6:2 D6:2 Bb5:4 G5:4 A5:2 C#6:2 E6:2 A6:2 G6:4 E6:4 F6:4 D6:4 F6:4 Bb6:4 A6:8 E6:4 C#6:4",
           0.85, -0.1);
    // Brass stabs on the off-beats of the third section.
    for (int b = 16; b < 24; ++b) {
        // Bars 16 to 23 are the third round of prog, so b - 16 picks the chord that pads and bass
        // play in the same bar. If the section moves, the loop bounds and this offset must move
        // with it.
        const auto notes = chordNotes(prog[static_cast<size_t>(b - 16)], 4);
        // Hits spaced 3, 3, 4 and 2 sixteenths apart, with 4 more to the next bar: steps 3, 6 and
        // 10 push against the beat, while 0 and 12 land on it.
        for (int s : {0, 3, 6, 10, 12}) {
            for (int n : notes)
                playNote(mix, Voice::Brass, (b * 16 + s) * song.step(), song.step() * 1.5, n, 0.8, 0.15);
        }
    }
    // One pattern drives all 32 bars, so the sections are marked by the crashes and fills below.
    drums(mix, song, 0, 32, {"X...X...X...X...", "....X.......X..x", "xxxxxxxxxxxxxxxx", "..x...x...x...x."},
          false);
    for (int b : {0, 8, 16, 24}) crash(mix, b * song.bar(), 1.0);
    // Each fill sits in the bar before a crash; the one in bar 31 leads to the crash on bar 0 when
    // the loop restarts.
    for (int b : {7, 15, 23, 31}) fill(mix, song, b);
    echo(mix, song.step() * 3, 0.28, 0.22);
    reverb(mix, 0.8, 0.4);
    master(mix, 1.3, 0.85);
    return mix.toPcm(2);
}

}  // namespace vx::content
