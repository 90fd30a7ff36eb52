/*
 * Checks how the text of an input script becomes a list of timed events, and how a faulty script
 * is refused. Each test passes a string to parseInputScript and looks at the two halves of the
 * result, the events and the error text. A good script gives an empty error, while a bad one gives
 * a message that starts with the line number and no events at all. The refusals are a table of
 * script and message pairs run through one parameterised test. A separate test covers overlong
 * words, whose quotation in the message is cut short.
 */
#include "CaseNames.h"
#include "InputScript.h"

#include <gtest/gtest.h>

namespace {

TEST(InputScript, ReadsEveryEventKindWithCommentsAndBlankLines) {
    // The script also mixes in a Windows line ending after the first "up" and two events on the
    // same frame, 11, and both are accepted.
    const InputScript script = parseInputScript(
        "# a short drag, then a pause\n"
        "\n"
        "10 down 240 120\n"
        "11 move 250.5 130   # trailing comment\n"
        "11 up 250.5 130\r\n"
        "20 tilt 0.5 -0.25 -1\n"
        "30 background\n"
        "90 foreground\n"
        "95 back\n");
    ASSERT_EQ(script.error, "");
    // Stops here on a wrong count, because the lines below index the events up to 6.
    ASSERT_EQ(script.events.size(), 7u);

    const ScriptEvent& move = script.events[1];
    EXPECT_EQ(move.frame, 11);
    EXPECT_EQ(move.action, ScriptAction::Move);
    EXPECT_FLOAT_EQ(move.x, 250.5f);
    EXPECT_FLOAT_EQ(move.y, 130.0f);
    EXPECT_EQ(move.line, 4);

    const ScriptEvent& tilt = script.events[3];
    EXPECT_EQ(tilt.action, ScriptAction::Tilt);
    EXPECT_FLOAT_EQ(tilt.x, 0.5f);
    EXPECT_FLOAT_EQ(tilt.y, -0.25f);
    EXPECT_FLOAT_EQ(tilt.z, -1.0f);

    EXPECT_EQ(script.events[2].action, ScriptAction::Up);
    EXPECT_EQ(script.events[4].action, ScriptAction::Background);
    EXPECT_EQ(script.events[5].action, ScriptAction::Foreground);
    EXPECT_EQ(script.events[6].action, ScriptAction::Back);
    EXPECT_EQ(script.events[6].frame, 95);
}

TEST(InputScript, EmptyScriptIsFine) {
    const InputScript script = parseInputScript("");
    EXPECT_EQ(script.error, "");
    EXPECT_TRUE(script.events.empty());
}

// One faulty script and the complete message expected for it, line number included.
struct BadScript {
    const char* text;
    const char* error;
};

// GoogleTest calls this to show a case. Line breaks become bars to keep it on one line, so "9
// back\n8 back\n" prints as "9 back|8 back|".
void PrintTo(const BadScript& c, std::ostream* out) {
    for (const char* at = c.text; *at; ++at) *out << (*at == '\n' ? '|' : *at);
}

class InputScriptRejects : public testing::TestWithParam<BadScript> {};

// Good lines before the faulty one are dropped too: "9 back" is valid by itself, yet the earlier
// frame 8 after it leaves the list empty.
TEST_P(InputScriptRejects, NamesTheLineAndKeepsNoEvents) {
    const InputScript script = parseInputScript(GetParam().text);
    EXPECT_EQ(script.error, GetParam().error);
    EXPECT_TRUE(script.events.empty());
}

// Frame numbers are whole, not negative and never go backwards, and one too large to hold is
// refused, not wrapped. Event names are case-sensitive. Each event takes an exact count of
// numbers, and these must be finite and use up the whole word, so "20x" and "nan" both fail. A
// finger has to be down before "move" or "up", and up before "down".
INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptRejects,
    testing::Values(BadScript{"1 back\nten back\n", "line 2: \"ten\" is not a frame number"},
                    BadScript{"-1 back\n", "line 1: \"-1\" is not a frame number"},
                    BadScript{"1.5 back\n", "line 1: \"1.5\" is not a frame number"},
                    BadScript{"5\n", "line 1: an event is missing after the frame number"},
                    BadScript{"5 jump\n", "line 1: unknown event \"jump\""},
                    BadScript{"5 DOWN 1 2\n", "line 1: unknown event \"DOWN\""},
                    BadScript{"5 down 10\n", "line 1: \"down\" takes 2 numbers, not 1"},
                    BadScript{"5 down 10 20\n6 up 1 2 3\n", "line 2: \"up\" takes 2 numbers, not 3"},
                    BadScript{"5 tilt 0 0\n", "line 1: \"tilt\" takes 3 numbers, not 2"},
                    BadScript{"5 back now\n", "line 1: \"back\" takes 0 numbers, not 1"},
                    BadScript{"5 down 10 abc\n", "line 1: \"abc\" is not a number"},
                    BadScript{"5 down 10 20x\n", "line 1: \"20x\" is not a number"},
                    BadScript{"5 tilt nan 0 0\n", "line 1: \"nan\" is not a number"},
                    BadScript{"5 tilt 0 inf 0\n", "line 1: \"inf\" is not a number"},
                    BadScript{"9 back\n8 back\n", "line 2: frame 8 is earlier than the frame before it, 9"},
                    BadScript{"1 move 1 2\n", "line 1: \"move\" with no finger down"},
                    BadScript{"1 down 1 2\n2 up 1 2\n3 up 1 2\n", "line 3: \"up\" with no finger down"},
                    BadScript{"1 down 1 2\n2 down 3 4\n",
                              "line 2: \"down\" while the finger is already down"},
                    BadScript{"99999999999999999999999 back\n",
                              "line 1: \"99999999999999999999999\" is not a frame number"}),
    vxtest::PrintedName());

// Every place that names a word of the script quotes at most its first 40 bytes.
TEST(InputScript, ErrorsQuoteOnlyTheStartOfALongWord) {
    // The two bytes of the accented letter are bytes 40 and 41, so a plain cut after 40 would
    // leave half a character in the message.
    const std::string word =
        std::string(39, 'a') + "\xC3\xA9" + std::string(100000, 'b');  // 'é' across the cut
    // The split letter is left out entirely, which leaves 39 letters and the dots.
    const std::string start = "\"" + std::string(39, 'a') + "...\"";
    struct Case {
        std::string text;
        std::string error;
    };
    // The long word stands in turn as frame number, event name and argument, since each place
    // builds its own message.
    const Case cases[] = {
        {word + " back\n", "line 1: " + start + " is not a frame number"},
        {"5 " + word + "\n", "line 1: unknown event " + start},
        {"5 down 1 " + word + "\n", "line 1: " + start + " is not a number"},
    };
    for (const Case& c : cases) EXPECT_EQ(parseInputScript(c.text).error, c.error);
}

}  // namespace
