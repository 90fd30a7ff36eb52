// The replay file: what is written reads back, and a damaged, edited or foreign file is refused in
// one line that names where.
#include <gtest/gtest.h>

#include <string>

#include "ReplayFile.h"

namespace {

Replay sampleReplay() {
    Replay r;
    r.version = gameVersion();
    r.seed = -42;
    r.battleLevel = 3;
    r.battlePlane = 5;
    // Each value lists its type, then an int, a bool and a float, of which only the one matching
    // the type counts.
    r.profile = {{"PlayerArmor", {vx::Store::Type::Int, 20, false, 0}},
                 {"Run", {vx::Store::Type::Bool, 0, true, 0}},
                 {"Difficulty", {vx::Store::Type::Float, 0, false, 0.1f}}};
    // Back, Background and Foreground carry no position and leave the coordinates at zero.
    auto event = [](long frame, ScriptAction action, float x = 0, float y = 0, float z = 0) {
        ScriptEvent e;
        e.frame = frame;
        e.action = action;
        e.x = x;
        e.y = y;
        e.z = z;
        return e;
    };
    // 1.0f / 3 and 0.1f have no exact binary value, so they show up any rounding in the text.
    // Frames 900 and 1000 hold two events each: equal frames are allowed, and their order must
    // survive.
    r.events = {event(200, ScriptAction::Down, 240.5f, 180.25f), event(599, ScriptAction::Move, 1.0f / 3, 2),
                event(601, ScriptAction::Tilt, 0.1f, -0.5f, -1), event(900, ScriptAction::Up, 3, 4),
                event(900, ScriptAction::Back), event(1000, ScriptAction::Background),
                event(1000, ScriptAction::Foreground)};
    // The last number is the check's line in the file, unknown until the text is parsed, hence 0
    // here.
    r.checks = {{600, 0x0123456789abcdefULL, 0}, {1200, 0xfedcba9876543210ULL, 0}};
    r.ending = {1250, "CGameScene", false, 7, 123456, 2, 0x1111222233334444ULL};
    return r;
}

// The text with line `number` (from 1) replaced.
std::string withLine(const std::string& text, int number, const std::string& replacement) {
    // Every line is written back with a newline, even a last one that had none. A number that
    // matches no line, such as the 0 lineOf gives for "not found", leaves the lines as they were.
    std::string out;
    int n = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t nl = text.find('\n', at);
        const std::string line = text.substr(at, nl - at);
        out += (++n == number ? replacement : line) + "\n";
        at = nl == std::string::npos ? text.size() : nl + 1;
    }
    return out;
}

// The number, from 1, of the first line beginning with `start`, or 0 when there is none. In
// "a\nbc\n", "bc" is found at offset 2 with n at 2.
int lineOf(const std::string& text, const std::string& start) {
    int n = 1;
    for (std::size_t at = 0; at < text.size(); ++n) {
        if (text.compare(at, start.size(), start) == 0) return n;
        // With no newline left, find gives npos, and adding 1 wraps it to 0, which the next line
        // takes as the end.
        at = text.find('\n', at) + 1;
        if (at == 0) break;
    }
    return 0;
}

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
    const Replay written = sampleReplay();
    const std::string text = formatReplay(written);
    const ReplayRead read = parseReplay(text);
    ASSERT_EQ(read.error, "");
    const Replay& r = read.replay;
    EXPECT_EQ(r.version, written.version);
    EXPECT_EQ(r.seed, -42);
    EXPECT_EQ(r.battleLevel, 3);
    EXPECT_EQ(r.battlePlane, 5);
    ASSERT_EQ(r.profile.size(), 3u);
    EXPECT_EQ(r.profile[0].value.i, 20);
    EXPECT_TRUE(r.profile[1].value.b);
    EXPECT_EQ(r.profile[2].value.f, 0.1f);
    ASSERT_EQ(r.events.size(), written.events.size());
    for (std::size_t i = 0; i < r.events.size(); ++i) {
        EXPECT_EQ(r.events[i].frame, written.events[i].frame) << i;
        EXPECT_EQ(r.events[i].action, written.events[i].action) << i;
        // Bit for bit: a replay that rounds a finger's position is another run.
        EXPECT_EQ(r.events[i].x, written.events[i].x) << i;
        EXPECT_EQ(r.events[i].y, written.events[i].y) << i;
        EXPECT_EQ(r.events[i].z, written.events[i].z) << i;
    }
    ASSERT_EQ(r.checks.size(), 2u);
    EXPECT_EQ(r.checks[1].frame, 1200);
    EXPECT_EQ(r.checks[1].hash, 0xfedcba9876543210ULL);
    // The line number comes from parsing, so it is compared with the text and not with the sample,
    // where it is 0.
    EXPECT_EQ(r.checks[0].line, lineOf(text, "600 check"));
    EXPECT_EQ(r.ending.frames, 1250);
    EXPECT_EQ(r.ending.scene, "CGameScene");
    EXPECT_EQ(r.ending.battleState, 7);
    EXPECT_EQ(r.ending.score, 123456);
    EXPECT_EQ(r.ending.lives, 2);
    EXPECT_EQ(r.ending.hash, 0x1111222233334444ULL);
    // Writing the read replay again also covers the fields not compared one by one above.
    EXPECT_EQ(formatReplay(r), text);
}

TEST(ReplayFile, AReplayFromAnotherVersionIsRefusedInOneLine) {
    const std::string text = withLine(formatReplay(sampleReplay()), 2, "version 0.0.1");
    const ReplayRead read = parseReplay(text, "0.2.0");
    EXPECT_TRUE(read.otherVersion);
    EXPECT_EQ(read.error,
              "made by Vantorix \"0.0.1\", and this is 0.2.0: a replay plays back only in the version that "
              "recorded "
              "it");

    // The word is quoted as every other word is: by its start, with no terminal escape let through.
    const std::string hostile = "\x1b]0;owned\x07\x1b[2J" + std::string(120 * 1024, 'v');
    const ReplayRead foreign =
        parseReplay(withLine(formatReplay(sampleReplay()), 2, "version " + hostile), "0.2.0");
    EXPECT_TRUE(foreign.otherVersion);
    EXPECT_LT(foreign.error.size(), 200u);
    EXPECT_EQ(foreign.error.find('\x1b'), std::string::npos) << foreign.error;
    EXPECT_EQ(foreign.error.find('\x07'), std::string::npos) << foreign.error;
    // Control bytes appear as visible text, a backslash and their hex code. Searching backwards
    // from position 0 matches only at the very start of the message.
    EXPECT_EQ(foreign.error.rfind("made by Vantorix \"\\x1b]0;owned\\x07\\x1b[2Jvvv", 0), 0u)
        << foreign.error;
}

// One way to spoil a good replay and the error it must give. The damage is a plain function
// pointer, so the lambdas in the table cannot capture anything.
struct Damage {
    const char* what;
    // Makes the damaged text from the good one.
    std::string (*damage)(const std::string& good);
    // The error, with LINE standing for the line that `lineStart` begins, or 0 for the line after the last.
    const char* lineStart;
    // The message without its "line N: " prefix, which the test adds.
    const char* why;
};

// GoogleTest finds this through the type's namespace and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.what;
}

class DamagedReplay : public testing::TestWithParam<Damage> {};

TEST_P(DamagedReplay, IsRefusedWithItsLineNumber) {
    const std::string good = formatReplay(sampleReplay());
    const Damage& d = GetParam();
    const std::string bad = d.damage(good);
    // The line is looked up in the damaged text, since the damage may have moved or rewritten it.
    // For a cut file the count of newlines plus one is the line just after the last: three full
    // lines give 4.
    const int line = *d.lineStart ? lineOf(bad, d.lineStart) : 1 + static_cast<int>(std::count(bad.begin(), bad.end(), '\n'));
    // A lineStart that matches nothing gives 0 and stops here, before a misleading comparison.
    ASSERT_GT(line, 0);
    const ReplayRead read = parseReplay(bad);
    EXPECT_FALSE(read.otherVersion);
    EXPECT_EQ(read.error, "line " + std::to_string(line) + ": " + d.why);
}

INSTANTIATE_TEST_SUITE_P(
    ReplayFile, DamagedReplay,
    testing::Values(
        Damage{"cut after its input", [](const std::string& g) { return g.substr(0, g.find("900 up")); }, "",
               "the file stops before its \"end\" line (cut short?)"},
        Damage{"cut in its header", [](const std::string& g) { return g.substr(0, g.find("profile")); }, "",
               "the file stops before its input (cut short?)"},
        Damage{
            "a finger moved by one point",
            [](const std::string& g) { return withLine(g, lineOf(g, "599 move"), "599 move 1.33333337 2"); },
            "600 check", "the lines from 1 to here were changed after recording"},
        Damage{"an event after the first check changed",
               [](const std::string& g) { return withLine(g, lineOf(g, "900 back"), "901 back"); },
               "1200 check", "the lines from 12 to here were changed after recording"},
        Damage{"the ending's score changed",
               [](const std::string& g) {
                   // The score is on the ending's own line, so the stretch named starts and stops
                   // at 18.
                   std::string b = g;
                   b.replace(b.find("score 123456"), 12, "score 999999");
                   return b;
               },
               "end ", "the lines from 18 to here were changed after recording"},
        Damage{"a line that is no event",
               [](const std::string& g) { return withLine(g, lineOf(g, "900 up"), "900 jump"); }, "900 jump",
               "unknown event \"jump\""},
        Damage{
            "frames out of order",
            [](const std::string& g) { return withLine(g, lineOf(g, "1000 background"), "10 background"); },
            "10 background", "frame 10 is earlier than the frame before it, 900"},
        Damage{"not a replay at all", [](const std::string&) { return std::string("200 down 1 2\n"); }, "200",
               "not a Vantorix replay (it must start with \"vantorix-replay 1\")"},
        // A word is quoted by its start only, however long the line.
        Damage{"a huge header line",
               [](const std::string& g) { return withLine(g, lineOf(g, "profile"), std::string(5000, 'h')); },
               "hhhh", "unknown header line \"hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh...\""},
        // As long as the command line lets a run be, no longer.
        Damage{"an ending beyond the longest run",
               [](const std::string& g) {
                   // One frame past the limit of 100000000. The edit also alters the ending's
                   // line, so the limit must be tested before the changed-lines error for this
                   // message to appear.
                   std::string b = g;
                   b.replace(b.find("end frames 1250"), 15, "end frames 100000001");
                   return b;
               },
               "end ", "a run is at most 100000000 frames long"},
        Damage{"text after the end", [](const std::string& g) { return g + "1300 back\n"; }, "1300 back",
               "text after the \"end\" line"}),
    [](const testing::TestParamInfo<Damage>& info) {
        // GoogleTest accepts only letters, digits and underscores in a case's name, and the names
        // must differ. "the ending's score changed" becomes "the_ending_s_score_changed", so two
        // descriptions may not differ in punctuation alone.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

}  // namespace
