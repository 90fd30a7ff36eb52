/*
 * Checks how a list of arguments turns into either a set of options or one line of error text. An
 * empty error string means the line was accepted, so the tests on accepted lines check it before
 * they look at the options. Lines that must fail sit in one table at the end, which feeds a single
 * parameterised test comparing the whole message. Two further tests read the man page from disk
 * and hold it, together with the help text, to the option list and the default renderer declared
 * in code. The tests share only constants, so they can run in any order.
 */
#include "CaseNames.h"
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Takes the vector by value so that a test can pass a braced list straight in. The list starts at
// the first real argument, with no program name in front.
CommandLineResult parse(std::vector<std::string> args) {
    return parseCommandLine(args);
}

TEST(CommandLine, NoArgumentsPlaysInAWindow) {
    const CommandLineResult r = parse({});
    EXPECT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.language.has_value());
    EXPECT_FALSE(r.options.seed.has_value());
    EXPECT_FALSE(r.options.renderer.has_value());  // the window's default
}

TEST(CommandLine, ReadsAFullHeadlessRun) {
    // Mixes the two spellings, "--frames 300" and "--seed=42", so both ways of giving a value are
    // covered. The second picture sits at frame 300, equal to the run's length, which shows that
    // the last frame is still allowed.
    const CommandLineResult r =
        parse({"--headless", "--frames", "300", "--seed=42", "--input", "run.txt", "--screenshot", "0:a.png",
               "--screenshot=300:/tmp/b:c.png", "--profile", "/tmp/p.xml", "--lang", "zh", "--battle", "7",
               "--plane=5", "--timings", "--renderer", "gles"});
    ASSERT_EQ(r.error, "");
    const HostOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 300);
    // Seed, language and renderer are optionals. Comparing one with a plain value also fails when
    // it is empty, so no separate has_value() check is needed.
    EXPECT_EQ(o.seed, 42);
    EXPECT_EQ(o.inputPath, "run.txt");
    // Must be an ASSERT: the lines below index both entries, and a shorter list would be read out
    // of bounds.
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].frame, 0);
    EXPECT_EQ(o.screenshots[0].path, "a.png");
    EXPECT_EQ(o.screenshots[1].frame, 300);
    EXPECT_EQ(o.screenshots[1].path, "/tmp/b:c.png");  // only the first colon separates
    EXPECT_EQ(o.profilePath, "/tmp/p.xml");
    // The language is stored as an index, and "zh" gives 1.
    EXPECT_EQ(o.language, 1);
    EXPECT_EQ(o.battleLevel, 7);
    EXPECT_EQ(o.battlePlane, 5);
    EXPECT_TRUE(o.timings);
    EXPECT_EQ(o.renderer, RendererChoice::Gles);
    EXPECT_EQ(parse({"--renderer=sdl"}).options.renderer, RendererChoice::Sdl);
}

// A window takes a script, pictures and a length as a headless run does; with no length it runs
// until closed, and its pictures may come at any frame.
TEST(CommandLine, AWindowRunTakesAScriptPicturesAndALength) {
    CommandLineResult r = parse({"--frames", "600", "--input", "run.txt", "--screenshot", "600:a.png"});
    ASSERT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.frames, 600);
    EXPECT_EQ(r.options.inputPath, "run.txt");
    r = parse({"--screenshot", "5000:b.png"});
    ASSERT_EQ(r.error, "");
    // A negative frame count stands for "no length given". With no length there is nothing to
    // compare 5000 with, so the picture is accepted.
    EXPECT_LT(r.options.frames, 0);
    // Once a length is given, the limit holds in a window too: frame 10 is past 9, while 600 of
    // 600 above passes.
    EXPECT_EQ(parse({"--frames", "9", "--screenshot", "10:a.png"}).error,
              "--screenshot 10:a.png is past --frames 9");
}

// Both the help test and the man page test walk this list. A new option has to be added here, or
// neither test will notice that its description is absent.
const char* const kEveryOption[] = {"--headless", "--frames", "--seed",   "--input",   "--screenshot",
                                    "--profile",  "--lang",   "--battle", "--plane",   "--record",
                                    "--replay",   "--stretch", "--timings", "--renderer", "--version", "--help",
                                    "--draw-every"};

TEST(CommandLine, HelpWinsOverMissingRequirements) {
    // "--headless" alone is an error because it needs "--frames N"; adding "--help" must suppress
    // that error.
    const CommandLineResult r = parse({"--headless", "--help"});
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.options.help);
    for (const char* option : kEveryOption) EXPECT_NE(helpText().find(option), std::string::npos) << option;
}

TEST(CommandLine, VersionWinsOverMissingRequirementsToo) {
    const CommandLineResult r = parse({"--headless", "--version"});
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.options.version);
    // Winning over other requirements does not excuse a malformed flag: a value attached with "="
    // is still refused.
    EXPECT_EQ(parse({"--version=1"}).error, "--version takes no value");
}

// The man page writes each option's dashes as roff's "\-".
TEST(CommandLine, TheManPageDescribesEveryOption) {
    std::ifstream in(VX_TEST_MAN_PAGE);
    ASSERT_TRUE(in) << VX_TEST_MAN_PAGE;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::string option : kEveryOption) {
        // Only the two leading dashes are escaped, so "--draw-every" is searched for as
        // "\-\-draw-every", with its inner hyphen plain.
        const std::string roff = "\\-\\-" + option.substr(2);
        EXPECT_NE(page.find(roff), std::string::npos) << option;
    }
}

// The window's renderer by default, as the program picks it, is the one --help and the man page name.
TEST(CommandLine, HelpAndManPageStateTheProgramsDefaultRenderer) {
    std::ifstream in(VX_TEST_MAN_PAGE);
    ASSERT_TRUE(in) << VX_TEST_MAN_PAGE;
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name = rendererName(kWindowDefaultRenderer);
    EXPECT_NE(helpText().find("(window default: " + name + ";"), std::string::npos) << helpText();
    EXPECT_NE(page.find("(in a window the default is " + name + ")"), std::string::npos);
    const std::string other = rendererName(kWindowDefaultRenderer == RendererChoice::Sdl ? RendererChoice::Gles
                                                                                         : RendererChoice::Sdl);
    // Finding the right name is not enough, since a stale sentence could remain elsewhere on the
    // page; the other renderer must not be called the default anywhere.
    EXPECT_EQ(page.find("the default is " + other), std::string::npos) << "the man page names the other one";
}

struct BadLine {
    std::vector<std::string> args;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// BadLine. Empty arguments are spelled out because they would be invisible, and the 5002-character
// one is cut to its first 20 characters plus its length.
void PrintTo(const BadLine& c, std::ostream* out) {
    for (const std::string& arg : c.args) {
        if (arg.empty()) {
            *out << "empty ";
        } else if (arg.size() > 40) {
            *out << arg.substr(0, 20) << "... (" << arg.size() << " characters) ";
        } else {
            *out << arg << ' ';
        }
    }
}

class CommandLineRejects : public testing::TestWithParam<BadLine> {};

TEST_P(CommandLineRejects, WithOneClearLine) {
    EXPECT_EQ(parse(GetParam().args).error, GetParam().error);
}

// Each line is meant to break one rule only, so "--battle 8" comes with a valid "--plane 0" to
// keep the rule that they go together out of the way. The "--seed --3" case shows that the next
// word is taken as the value even when it begins with dashes. In the last case the quoted part is
// 40 characters, two dashes and 38 letters, followed by "...".
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineRejects,
    testing::Values(
        BadLine{{"--fast"}, "unknown option \"--fast\""},
        BadLine{{"--headless"}, "--headless needs --frames N"},
        BadLine{{"--draw-every", "2"}, "--draw-every needs --headless"},
        BadLine{{"--headless", "--frames", "9", "--draw-every", "0"},
                "--draw-every takes a whole number of steps from 1 to 60, not \"0\""},
        BadLine{{"--headless", "--frames"}, "--frames needs a value"},
        BadLine{{"--headless", "--frames", "-3"}, "--frames takes a whole number of steps, not \"-3\""},
        BadLine{{"--headless", "--frames", "12x"}, "--frames takes a whole number of steps, not \"12x\""},
        BadLine{{"--headless", "--frames", "9", "--seed", "x"}, "--seed takes a whole number, not \"x\""},
        BadLine{{"--headless", "--frames", "9", "--screenshot", "9"},
                "--screenshot takes FRAME:PATH, not \"9\""},
        BadLine{{"--headless", "--frames", "9", "--screenshot", "9:"},
                "--screenshot takes FRAME:PATH, not \"9:\""},
        BadLine{{"--headless", "--frames", "9", "--screenshot", "10:a.png"},
                "--screenshot 10:a.png is past --frames 9"},
        BadLine{{"--lang", "fr"}, "--lang takes en or zh, not \"fr\""},
        BadLine{{"--renderer", "vulkan"}, "--renderer takes gles or sdl, not \"vulkan\""},
        BadLine{{"--renderer"}, "--renderer needs a value"},
        BadLine{{"--battle", "8", "--plane", "0"}, "--battle takes a level index from 0 to 7, not \"8\""},
        BadLine{{"--battle", "1", "--plane", "6"}, "--plane takes a plane kind from 0 to 5, not \"6\""},
        BadLine{{"--battle", "1"}, "--battle and --plane go together"},
        BadLine{{"--headless=yes", "--frames", "1"}, "--headless takes no value"},
        BadLine{{"--profile", ""}, "--profile needs a file name"},
        // Plain digits only: no spaces, no sign that is not a minus where negatives are allowed.
        BadLine{{"--headless", "--frames", " 5"}, "--frames takes a whole number of steps, not \" 5\""},
        BadLine{{"--headless", "--frames", "5 "}, "--frames takes a whole number of steps, not \"5 \""},
        BadLine{{"--headless", "--frames", "+5"}, "--frames takes a whole number of steps, not \"+5\""},
        BadLine{{"--headless", "--frames", "9", "--seed", " -3"}, "--seed takes a whole number, not \" -3\""},
        BadLine{{"--headless", "--frames", "9", "--seed", "--3"}, "--seed takes a whole number, not \"--3\""},
        BadLine{{"--headless", "--frames", "9", "--screenshot", " 1:a.png"},
                "--screenshot takes FRAME:PATH, not \" 1:a.png\""},
        BadLine{{"--battle", "\t1", "--plane", "0"}, "--battle takes a level index from 0 to 7, not \"\t1\""},
        // A long word is quoted by its start only.
        BadLine{{"--" + std::string(5000, 'x')}, "unknown option \"--" + std::string(38, 'x') + "...\""}),
    vxtest::PrintedName());

}  // namespace
