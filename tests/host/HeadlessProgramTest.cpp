// Runs the built program headless, as the tests, benchmarks and reviews do.
#include <gtest/gtest.h>

#include "ContentCopy.h"
#include "ReplayFile.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What one child process left behind. `code` stays -1 unless a normal exit fills it in; `out` and
// `err` hold the complete streams, so they stay valid after the next run overwrites the files they
// came from.
struct ProgramRun {
    int code = -1;
    std::string out, err;
    // The program prints its JSON summary as the last line of stdout, so the loop keeps
    // overwriting `last` until the stream ends. A closing newline adds no empty line: "a\nb\n"
    // gives "b". Empty output gives an empty string.
    std::string lastLine() const {
        std::string line, last;
        std::istringstream in(out);
        while (std::getline(in, line)) last = line;
        return last;
    }
};

// Reads in binary so that pictures can be compared byte for byte. A file that cannot be opened
// gives an empty string, not an error; the test that waits for a profile to appear relies on that
// while it polls.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Single quotes keep spaces and other special characters in a path away from the shell. The path
// must not contain a single quote itself.
std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// PNG width and height from the header, or {0, 0} when the file is no PNG.
std::pair<int, int> pngSize(const fs::path& path) {
    const std::string bytes = slurp(path);
    // The size fields end at byte 24: 8 bytes of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each for width and height. A shorter file is turned away here, before anything reads
    // past its end.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    // PNG stores numbers with the highest byte first. The casts matter where char is signed: 480
    // is the bytes 00 00 01 E0, so 256 + 224, but an uncast E0 would widen to -32 and set all the
    // upper bits.
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    // Width starts after signature, chunk length and chunk type (8 + 4 + 4 = 16), height 4 bytes
    // later.
    return {static_cast<int>(be32(16)), static_cast<int>(be32(20))};
}

// Gives each test a folder of its own and runs the real program through the shell, with its output
// caught in files there. Profile, input script, replays and screenshots live in the same folder,
// so runs within one test share them unless the test removes a file in between.
class HeadlessProgram : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name together keep test processes running side by side out
        // of each other's files.
        dir_ = fs::temp_directory_path() / ("vantorix-headless-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        // A failed test leaves its folder behind, and process ids come round again, so old
        // contents are cleared first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // After a failure the folder stays, with the last run's output and the pictures, for
        // someone to look at.
        if (!HasFailure()) fs::remove_all(dir_);
    }

    // `args` and `environment` go into the shell command as they are, so paths in them must
    // already be quoted. `environment` is a prefix: either assignments such as "LANGUAGE=zh_CN:en"
    // or a call such as "env -u VX_RESOURCES".
    ProgramRun run(const std::string& args, const std::string& environment = "") {
        return runProgram(fs::path(VX_TEST_BIN_DIR) / "vantorix", args, environment);
    }

    // Runs any copy of the program, which the tests of copied and installed trees need. Each call
    // overwrites stdout.txt and stderr.txt; the text is read into the result before returning.
    ProgramRun runProgram(const fs::path& program, const std::string& args, const std::string& environment) {
        const fs::path out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
        // A run that should end but finds a display after all must fail, not hang the suite.
        const std::string command = environment + " timeout 120 " + quoted(program) + " " + args + " >" +
                                    quoted(out) + " 2>" + quoted(err);
        // `system` waits for the shell and returns a wait status, not an exit code, hence the
        // macros below. The shell passes on the code of `timeout`, which is the program's own, or
        // 124 when the time ran out; no test here expects 124, so a hang shows up as a wrong code.
        const int status = std::system(command.c_str());
        ProgramRun result;
        result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = slurp(out);
        result.err = slurp(err);
        return result;
    }

    // The same path on each call: a second run in one test starts from what the first one saved,
    // unless the test deletes profile.xml first.
    std::string profile() const { return "--profile " + quoted(dir_ / "profile.xml"); }

    // Records a short battle (level index `battle`, plane `plane`) over a profile holding `keys`
    // (profile lines), with the finger weaving a little; the profile is removed after.
    ProgramRun recordBattle(const std::string& keys, int battle, int plane, const fs::path& replay) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the program opens it. `keys` is pasted in as it stands and must bring
        // its own line breaks.
        std::ofstream(dir_ / "profile.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<profile version=\"1\">\n"
                                            << keys << "    <bool key=\"isExisted\" value=\"true\"/>\n</profile>\n";
        const fs::path input = script("200 down 240 180\n230 move 100 200\n400 move 380 150\n700 up 380 150\n");
        // The finger lifts at frame 700 and the run goes on to 1300, so the recording holds input
        // on both sides of its check at frame 600 and a stretch without any. The seed is fixed, so
        // battle, plane and profile are what differ between callers.
        const ProgramRun recorded =
            run("--headless --frames 1300 --seed 4 --battle " + std::to_string(battle) + " --plane " +
                std::to_string(plane) + " --input " + quoted(input) + " " + profile() + " --record " + quoted(replay));
        // With the file gone, a later replay can get the upgrades from the recording alone.
        fs::remove(dir_ / "profile.xml");
        return recorded;
    }

    // Writes to one fixed name, so a second call in the same test replaces the first script. The
    // temporary stream has closed the file by the time the path is returned.
    fs::path script(const std::string& text) {
        const fs::path path = dir_ / "input.txt";
        std::ofstream(path) << text;
        return path;
    }

    fs::path dir_;
};

TEST_F(HeadlessProgram, LoadsThenFadesToTheMenuAndWritesTheScreenshots) {
    // One picture from the first frame and one from the last: the test compares them at the end to
    // show that the screen really changed between the two.
    const fs::path loading = dir_ / "loading.png", menu = dir_ / "menu.png";
    const ProgramRun r = run("--headless --frames 300 --seed 7 " + profile() +
                             " --screenshot 1:" + quoted(loading) + " --screenshot 300:" + quoted(menu));
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string summary = r.lastLine();
    EXPECT_EQ(summary.front(), '{');
    EXPECT_EQ(summary.back(), '}');
    EXPECT_NE(summary.find("\"frames\":300"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"scene\":\"CMainUIScene\""), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"ended\":false"), std::string::npos) << summary;
    EXPECT_EQ(pngSize(loading), std::make_pair(480, 800));
    EXPECT_EQ(pngSize(menu), std::make_pair(480, 800));
    EXPECT_NE(slurp(loading), slurp(menu));
}

TEST_F(HeadlessProgram, ASeedAndAScriptReplayTheSameRun) {
    const fs::path input = script(
        "# a tap on the menu, tilting, and a trip to the background\n"
        "150 down 240 400\n"
        "152 up 240 400\n"
        "160 tilt 0.5 0 -1\n"
        "170 background\n"
        "200 foreground\n");
    const std::string args = "--headless --frames 260 --seed 99 --input " + quoted(input) + " " + profile();
    const ProgramRun first = run(args + " --screenshot 260:" + quoted(dir_ / "a.png"));
    // The first run saved a profile. Left in place, it would give the second run a different
    // start, and the two could differ for that reason alone.
    fs::remove(dir_ / "profile.xml");
    const ProgramRun second = run(args + " --screenshot 260:" + quoted(dir_ / "b.png"));
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(second.code, 0) << second.err;
    // The summary compares the figures and the pictures compare what was drawn; a replay has to
    // match in both.
    EXPECT_EQ(first.lastLine(), second.lastLine());
    EXPECT_EQ(slurp(dir_ / "a.png"), slurp(dir_ / "b.png"));
}

TEST_F(HeadlessProgram, TheBackgroundStopsTheGame) {
    // 50 steps in the foreground are too few for the loading screen's 2 s fade to reach the menu.
    const fs::path input = script("0 background\n250 foreground\n");
    const ProgramRun r = run("--headless --frames 300 --input " + quoted(input) + " " + profile());
    ASSERT_EQ(r.code, 0) << r.err;
    // The frame count covers the 250 frames in the background too, while the scene shows that the
    // game itself took no steps in them.
    EXPECT_NE(r.lastLine().find("\"frames\":300,\"scene\":\"StartScene\""), std::string::npos)
        << r.lastLine();
}

TEST_F(HeadlessProgram, BattleShortcutStartsTheChosenBattleOnceTheMenuIsUp) {
    const ProgramRun r = run("--headless --frames 200 --seed 5 --battle 0 --plane 1 " + profile());
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string summary = r.lastLine();
    EXPECT_NE(summary.find("\"scene\":\"CGameScene\""), std::string::npos) << summary;
    const auto at = summary.find("\"battleStartFrame\":");
    ASSERT_NE(at, std::string::npos) << summary;
    // 19 is the length of "battleStartFrame": with its two quotes and the colon. `stol` reads the
    // digits from there and stops at the first character that is not one.
    const long startFrame = std::stol(summary.substr(at + 19));
    EXPECT_GT(startFrame, 60);  // not before the fade brought the menu in
    EXPECT_LT(startFrame, 200);
}

TEST_F(HeadlessProgram, ABattleBroughtBackIsPausedAndContinuesExactlyWhereItStopped) {
    const std::string battle = "--headless --seed 11 --battle 0 --plane 0 " + profile();
    const ProgramRun straight =
        run(battle + " --frames 500 --screenshot 500:" + quoted(dir_ / "straight.png"));
    fs::remove(dir_ / "profile.xml");
    // Back in the foreground the battle waits on its pause panel; the back key continues it. Had it
    // run on at once, that back key would pause it instead and the two runs would differ.
    const fs::path input = script("300 background\n600 foreground\n660 back\n");
    // 860 is 500 plus the 360 frames in which the battle stands still: 300 in the background (300
    // to 600) and 60 on the pause panel (600 to 660).
    const ProgramRun paused = run(battle + " --frames 860 --input " + quoted(input) +
                                  " --screenshot 860:" + quoted(dir_ / "paused.png"));
    ASSERT_EQ(straight.code, 0) << straight.err;
    ASSERT_EQ(paused.code, 0) << paused.err;
    // The same 500 steps of battle: the same figures and the same picture.
    auto withoutFrames = [](std::string summary) {
        // The frame counts differ by design, 500 against 860, so that field is cut out up to its
        // comma before the summaries are compared.
        const auto at = summary.find("\"frames\":");
        return summary.erase(at, summary.find(',', at) - at);
    };
    // Makes sure that a battle is what gets compared: two runs stuck in the same earlier scene
    // could match as well.
    EXPECT_NE(straight.lastLine().find("\"scene\":\"CGameScene\""), std::string::npos) << straight.lastLine();
    EXPECT_EQ(withoutFrames(paused.lastLine()), withoutFrames(straight.lastLine()));
    EXPECT_EQ(slurp(dir_ / "paused.png"), slurp(dir_ / "straight.png"));
}

TEST_F(HeadlessProgram, TheLanguageOptionPicksThePictures) {
    const std::string args = "--headless --frames 200 " + profile() + " --screenshot 200:";
    ASSERT_EQ(run(args + quoted(dir_ / "en.png") + " --lang en").code, 0);
    ASSERT_EQ(run(args + quoted(dir_ / "zh.png") + " --lang zh").code, 0);
    // No --lang here: the choice has to come from LANGUAGE, a list in order of preference, whose
    // first entry is a regional form of zh.
    ASSERT_EQ(run(args + quoted(dir_ / "env.png"), "LANGUAGE=zh_CN:en").code, 0);
    // This has to hold for the next check to mean anything: if both languages drew the same
    // picture, the environment's choice could not be told.
    EXPECT_NE(slurp(dir_ / "en.png"), slurp(dir_ / "zh.png"));
    EXPECT_EQ(slurp(dir_ / "env.png"), slurp(dir_ / "zh.png"));
}

TEST_F(HeadlessProgram, BadInputGetsOneLineAndExitCodeTwo) {
    const fs::path input = script("10 down 1 2\n11 wiggle\n");
    const ProgramRun badScript = run("--headless --frames 20 --input " + quoted(input) + " " + profile());
    EXPECT_EQ(badScript.code, 2);
    // The first script line is valid, so the message must count lines from 1 and name the second.
    EXPECT_NE(badScript.err.find("line 2: unknown event \"wiggle\""), std::string::npos) << badScript.err;
    // Errors go to stderr alone; whoever reads stdout for the summary finds nothing there.
    EXPECT_EQ(badScript.out, "");

    const ProgramRun noScript = run("--headless --frames 20 --input " + quoted(dir_ / "absent.txt"));
    EXPECT_EQ(noScript.code, 2);
    EXPECT_NE(noScript.err.find("cannot read the input script"), std::string::npos) << noScript.err;

    const ProgramRun badOption = run("--headless --frames twenty");
    EXPECT_EQ(badOption.code, 2);
    EXPECT_NE(badOption.err.find("--frames takes a whole number"), std::string::npos) << badOption.err;
    EXPECT_NE(badOption.err.find("--help"), std::string::npos);
}

TEST_F(HeadlessProgram, AFolderGivenAsTheInputScriptIsRefusedInOneLine) {
    const ProgramRun r = run("--headless --frames 20 --input " + quoted(dir_) + " " + profile());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("is a folder, not a file"), std::string::npos) << r.err;
    // One newline in all of stderr means one complete line and no second message after it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "");
}

// A replay or a script is read whole before the run: a pipe, a device or a huge file used to be read
// without end (/dev/zero grew to gigabytes, then aborted on bad_alloc). Each is refused in one line.
TEST_F(HeadlessProgram, AReplayOrScriptThatIsNoFileOrTooLargeIsRefusedInOneLine) {
    // Nobody ever writes to this pipe, so a program that simply opened it for reading would wait
    // until `timeout` ends it, and the exit code would not be 2.
    const fs::path pipe = dir_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const fs::path huge = dir_ / "huge.replay";
    // The file starts with a proper replay header, so its first line gives no ground for refusing
    // it.
    std::ofstream(huge) << "vantorix-replay 1\n";
    // 65 << 20 is 65 MB, one above the limit of 64 MB that the message names.
    fs::resize_file(huge, 65 << 20);  // sparse: nothing is written
    struct Case {
        const char* what;
        fs::path path;
        const char* says;
    };
    const Case cases[] = {
        {"a pipe", pipe, "is not a regular file"},
        {"a device", "/dev/zero", "is not a regular file"},
        {"a file above the cap", huge, "larger than 64 MB"},
        {"a folder", dir_, "is a folder, not a file"},
    };
    // A replay brings its own length and profile.
    for (const std::string& option :
         std::vector<std::string>{"--replay", "--frames 20 " + profile() + " --input"}) {
        for (const Case& c : cases) {
            // Names the option and the case in a failure message; the checks below are shared by
            // all eight runs.
            SCOPED_TRACE(option + " " + c.what);
            const ProgramRun r = run("--headless " + option + " " + quoted(c.path));
            EXPECT_EQ(r.code, 2);
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(c.path.string()), std::string::npos) << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_EQ(r.out, "");
        }
    }
}

// A huge word is named by its first bytes only: the error stays one short line.
TEST_F(HeadlessProgram, ErrorsQuoteOnlyTheStartOfAHugeWord) {
    // 1 << 20 is about a million letters: far below the file size limit, so the script is read and
    // the error comes from parsing the word.
    const std::string huge(1 << 20, 'w');
    const ProgramRun r = run("--headless --frames 20 --input " + quoted(script("5 " + huge + "\n")) + " " + profile());
    EXPECT_EQ(r.code, 2);
    // 300 bytes leave room for the message and the start of the word, but not for the word itself.
    EXPECT_LT(r.err.size(), 300u) << r.err.substr(0, 300);
    EXPECT_NE(r.err.find("line 1: unknown event \"wwww"), std::string::npos) << r.err.substr(0, 300);
    EXPECT_NE(r.err.find("...\""), std::string::npos) << r.err.substr(0, 300);
}

// The first game on a profile holds it; a second one says so in one line and plays without saving.
// SIGTERM ends the first the way its last frame would: summary, saves finished, code 143.
TEST_F(HeadlessProgram, ASecondGameOnOneProfilePlaysWithoutSavingAndSigtermLosesNothing) {
    const fs::path profilePath = dir_ / "profile.xml";
    // `run` waits for its program to end. This one must keep running beside a second and be sent a
    // signal, so the test starts it directly and keeps its process id.
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        // Separate files, because the second game's `run` writes stdout.txt and stderr.txt while
        // the first is still going.
        const std::string out = (dir_ / "first.out").string(), err = (dir_ / "first.err").string();
        // The child may only exec or leave: without its output files there is no run to judge.
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) ::_exit(126);
        const std::string program = std::string(VX_TEST_BIN_DIR) + "/vantorix";
        ::execl(program.c_str(), program.c_str(), "--headless", "--frames", "100000000", "--battle", "3",
                "--plane", "0", "--profile", profilePath.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The battle shortcut chooses level index 3, which the first game stores as its progress.
    bool stored = false;
    // Waits up to a minute, 600 times 100 ms, for the first game to save. The stored level proves
    // that it is up and has the profile before the second one starts.
    for (int wait = 0; wait < 600 && !stored; ++wait) {
        stored = slurp(profilePath).find("key=\"LevelUnlock\" value=\"3\"") != std::string::npos;
        if (!stored) ::usleep(100000);
    }
    // EXPECT and not ASSERT: a failure must not leave the test here, or the first game would run
    // on without the signal and the wait below.
    EXPECT_TRUE(stored);

    // It chooses level index 5 where the first chose 3, so a save by the second game would show in
    // the profile at the end.
    const ProgramRun second = run("--headless --frames 400 --battle 5 --plane 0 " + profile());
    EXPECT_EQ(second.code, 0);
    EXPECT_NE(second.err.find("in use by another running game"), std::string::npos) << second.err;
    size_t profileLines = 0;
    // Counts each place where the "profile:" prefix appears, so a warning repeated at every
    // attempt to save would fail the test.
    for (size_t at = second.err.find("profile:"); at != std::string::npos; at = second.err.find("profile:", at + 1))
        ++profileLines;
    EXPECT_EQ(profileLines, 1u) << second.err;

    ::kill(first, SIGTERM);
    int status = 0;
    ::waitpid(first, &status, 0);
    // 143 is 128 + 15, the number of SIGTERM. WIFEXITED adds that the program left by its own exit
    // with that code; one killed outright by the signal would not pass.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 143) << status;
    EXPECT_NE(slurp(dir_ / "first.out").find("\"frames\""), std::string::npos) << slurp(dir_ / "first.out");
    const std::string saved = slurp(profilePath);
    // Still 3, not 5: the first game's progress survived both the second game and the signal.
    EXPECT_NE(saved.find("key=\"LevelUnlock\" value=\"3\""), std::string::npos) << saved;
    EXPECT_FALSE(fs::exists(dir_ / "profile.xml.corrupt"));
}

TEST_F(HeadlessProgram, MissingContentNamesTheFolderAndHowToBuildIt) {
    const fs::path empty = dir_ / "Resources";
    fs::create_directories(empty);
    // Puts an empty CMake cache beside the content folder, as in a build tree; the message is then
    // expected to name this folder in its build command.
    std::ofstream(dir_ / "CMakeCache.txt") << "";
    const ProgramRun r = run("--headless --frames 10 " + profile(), "VX_RESOURCES=" + quoted(empty));
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(empty.string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("cmake --build " + dir_.string() + " --target content"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
}

// A picture that starts right but is cut short passes the look at start; it used to reach the menu
// with the atlas missing and exit 0.
TEST_F(HeadlessProgram, AnAtlasCutShortIsAStartErrorInOneLine) {
    const fs::path content = dir_ / "Resources";
    vxtest::linkContentCopy(VX_TEST_RESOURCES, content);
    const std::string picture = slurp(content / "UI/UI.png");
    // Removed first so that the shortened picture becomes a new file. Writing to the existing name
    // would go through a link, if it is one, and damage the content that the other tests use.
    fs::remove(content / "UI/UI.png");
    // The first third keeps the PNG signature and header intact, so the fault only shows when the
    // picture is actually decoded.
    std::ofstream(content / "UI/UI.png", std::ios::binary) << picture.substr(0, picture.size() / 3);

    const ProgramRun r = run("--headless --frames 600 " + profile(), "VX_RESOURCES=" + quoted(content));
    EXPECT_EQ(r.code, 2);
    std::size_t told = 0;  // lines naming the picture
    std::istringstream lines(r.err);
    // Adds one for each line that names the picture, whatever else stderr holds: the same fault
    // must not be reported twice.
    for (std::string line; std::getline(lines, line);) told += line.find("UI/UI.png") != std::string::npos;
    EXPECT_EQ(told, 1u) << r.err;
    EXPECT_NE(r.err.find("vantorix: the game content cannot be used: cannot load picture \"UI/UI.png\""),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("CMainUIScene"), std::string::npos) << r.out;
}

// With no hint in the environment, a copy of the program finds the content beside itself, and an
// installed one finds it in its prefix: nothing points back into the build tree.
TEST_F(HeadlessProgram, FindsItsContentInACopiedTreeAndInAnInstallPrefix) {
    struct Layout {
        const char* program;
        const char* content;
    };
    for (const Layout layout : {Layout{"copy/bin/vantorix", "copy/Resources"},
                                Layout{"prefix/games/vantorix", "prefix/share/games/vantorix"}}) {
        fs::create_directories((dir_ / layout.program).parent_path());
        fs::create_directories((dir_ / layout.content).parent_path());
        // A real copy, not a link: a program that looks up its own path could follow a link back
        // to the build tree and find the content there. For the content folder a link is enough.
        fs::copy_file(fs::path(VX_TEST_BIN_DIR) / "vantorix", dir_ / layout.program);
        fs::create_directory_symlink(VX_TEST_RESOURCES, dir_ / layout.content);
        // Takes VX_RESOURCES out of the environment in case the test run itself has it set; the
        // program then has its own place to go by.
        const ProgramRun r = runProgram(dir_ / layout.program, "--headless --frames 200 " + profile(),
                                        "env -u VX_RESOURCES");
        ASSERT_EQ(r.code, 0) << layout.program << ": " << r.err;
        EXPECT_NE(r.lastLine().find("\"scene\":\"CMainUIScene\""), std::string::npos) << r.lastLine();
    }
    const ProgramRun emptyVariable = runProgram(dir_ / "prefix/games/vantorix",
                                                "--headless --frames 10 " + profile(), "env VX_RESOURCES=");
    EXPECT_EQ(emptyVariable.code, 0) << "an empty VX_RESOURCES counts as unset: " << emptyVariable.err;
    // `fs::remove` deletes the link itself and leaves the content it points to alone.
    fs::remove(dir_ / "prefix/share/games/vantorix");
    const ProgramRun missing =
        runProgram(dir_ / "prefix/games/vantorix", "--headless --frames 10 " + profile(), "env -u VX_RESOURCES");
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find((dir_ / "prefix/share/games/vantorix").string()), std::string::npos) << missing.err;
    // An installed copy is told to get the data package; the cmake advice is for a build tree and
    // must not appear here.
    EXPECT_NE(missing.err.find("package vantorix-data"), std::string::npos) << missing.err;
    EXPECT_EQ(missing.err.find("cmake"), std::string::npos) << missing.err;
}

// One rule for the profile's place: --profile, else $VX_PROFILE, else the data folder.
TEST_F(HeadlessProgram, KeepsTheProfileWhereVxProfileSaysUnlessTheCommandLineNamesOne) {
    const fs::path chosen = dir_ / "chosen" / "p.xml", named = dir_ / "named.xml";
    // HOME is a folder that does not exist and XDG_DATA_HOME is empty, so a profile written to the
    // default place would create "home" and be noticed below.
    const std::string environment =
        "HOME=" + quoted(dir_ / "home") + " XDG_DATA_HOME= VX_PROFILE=" + quoted(chosen);
    ASSERT_EQ(run("--headless --frames 200", environment).code, 0);
    // The folder "chosen" was not there before, so the program has to create it as well as the
    // file.
    EXPECT_TRUE(fs::exists(chosen));
    EXPECT_FALSE(fs::exists(dir_ / "home"));
    // Deleted so that its absence at the end shows the second run did not write there.
    fs::remove(chosen);
    ASSERT_EQ(run("--headless --frames 200 --profile " + quoted(named), environment).code, 0);
    EXPECT_TRUE(fs::exists(named));
    EXPECT_FALSE(fs::exists(chosen));
}

TEST_F(HeadlessProgram, VersionPrintsOneLine) {
    const ProgramRun r = run("--version");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, std::string("vantorix ") + VX_TEST_VERSION + "\n");
}

TEST_F(HeadlessProgram, WithoutADisplayItSuggestsHeadless) {
    // Without these three variables there is no display to find and no SDL driver named in their
    // place.
    const ProgramRun r = run(profile(), "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST_F(HeadlessProgram, HelpListsTheOptions) {
    const ProgramRun r = run("--help");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("--screenshot FRAME:PATH"), std::string::npos);
    EXPECT_NE(r.out.find("--battle LEVEL"), std::string::npos);
}

}  // namespace

TEST_F(HeadlessProgram, ARecordedRunReplaysToTheSameEndOverItsOwnProfile) {
    // A battle with upgrades bought: the replay must bring them along, not read the player's profile.
    const fs::path replay = dir_ / "run.replay";
    // The upgrade is what makes this profile different from a fresh one, so a replay that ignored
    // the recorded profile would play another battle.
    const ProgramRun recorded = recordBattle("    <int key=\"PlayerAttack\" value=\"20\"/>\n", 2, 3, replay);
    ASSERT_EQ(recorded.code, 0) << recorded.err;
    const std::string text = slurp(replay);
    EXPECT_NE(text.find("profile PlayerAttack int 20\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n600 check "), std::string::npos) << text;
    EXPECT_NE(text.find("\n400 move 380 150\n"), std::string::npos) << text;

    fs::remove(dir_ / "profile.xml");
    const ProgramRun replayed = run("--headless --replay " + quoted(replay));
    ASSERT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_NE(replayed.err.find("ended as recorded: frame 1300, scene CGameScene"), std::string::npos)
        << replayed.err;
    // The summaries are compared whole: the replay has to end on the same figures, not merely in
    // the same scene.
    EXPECT_EQ(replayed.lastLine(), recorded.lastLine());
    EXPECT_FALSE(fs::exists(dir_ / "profile.xml"));

    // Other upgrades under the same input would be another run: the edit is refused at the first check line.
    std::string edited = text;
    // "PlayerAttack int 20" has 19 characters, and so has its replacement with the space at the
    // end: the edit changes the value but not the length of the text.
    edited.replace(edited.find("PlayerAttack int 20"), 19, "PlayerAttack int 0 ");
    std::ofstream(replay, std::ios::trunc) << edited;
    const ProgramRun refused = run("--headless --replay " + quoted(replay));
    EXPECT_EQ(refused.code, 2);
    // A check line vouches for the text above it, so the change is found while reading, and the
    // code is 2, as for other input that is refused.
    EXPECT_NE(refused.err.find(": line 11: the lines from 1 to here were changed after recording"),
              std::string::npos)
        << refused.err;
}

TEST_F(HeadlessProgram, AReplayOfAnotherVersionSaysSoInOneLine) {
    const fs::path replay = dir_ / "old.replay";
    // Just enough of a replay to reach the version line; its version differs from the one under
    // test.
    std::ofstream(replay) << "vantorix-replay 1\nversion 0.0.0-old\nseed 1\ninput\n";
    const ProgramRun r = run("--headless --replay " + quoted(replay));
    EXPECT_EQ(r.code, 2);
    // The whole of stderr is compared, closing newline included, so an extra line would fail.
    // VX_TEST_VERSION has to be a string literal, since it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(r.err, "vantorix: " + replay.string() +
                         ": made by Vantorix \"0.0.0-old\", and this is " VX_TEST_VERSION
                         ": a replay plays back only in the version that recorded it\n");
}

TEST_F(HeadlessProgram, AnAssistedRunNamesItsAssistAndDoesNotCheckWithoutIt) {
    const fs::path replay = dir_ / "assisted.replay";
    const ProgramRun recorded = recordBattle("    <int key=\"Assist\" value=\"2\"/>\n", 0, 0, replay);
    ASSERT_EQ(recorded.code, 0) << recorded.err;
    const std::string text = slurp(replay);
    EXPECT_NE(text.find("profile Assist int 2\n"), std::string::npos) << text;
    // The unchanged replay has to pass first; otherwise the failure further down could not be put
    // down to the assist.
    const ProgramRun same = run("--headless --replay " + quoted(replay));
    EXPECT_EQ(same.code, 0) << same.err;

    // The same run written again, whole and with fresh digests, but without its assist.
    ReplayRead read = parseReplay(text);
    ASSERT_EQ(read.error, "");
    std::erase_if(read.replay.profile, [](const Replay::ProfileEntry& e) { return e.key == "Assist"; });
    const fs::path unassisted = dir_ / "unassisted.replay";
    // Fresh digests get the file past the check for edits, so the difference has to show in the
    // battle itself.
    std::ofstream(unassisted) << formatReplay(read.replay);
    const ProgramRun without = run("--headless --replay " + quoted(unassisted));
    // Code 1 means the replay ran and went another way than recorded; code 2 in the other replay
    // tests means it was refused.
    EXPECT_EQ(without.code, 1) << without.err;
    EXPECT_NE(without.err.find("differs from its recording at the check of frame 600"), std::string::npos)
        << without.err;
}
