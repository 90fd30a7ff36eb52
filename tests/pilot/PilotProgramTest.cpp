// Runs the built pilot headless: its flights are forked copies of the game, so a flight that clears
// a level must come back with its summary, and the replay it writes must check.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ProgramRun {
    int code = -1;
    std::string out, err;
};

class PilotProgram : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vantorix-pilot-test-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
    }

    // A flight that hangs is killed by the timeout and fails, instead of holding the suite.
    ProgramRun run(const std::string& program, const std::string& args) {
        const fs::path out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
        const std::string command = "timeout 240 '" + (fs::path(VX_TEST_BIN_DIR) / program).string() + "' " + args +
                                    " >'" + out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        ProgramRun r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(out);
        r.err = slurp(err);
        return r;
    }

    fs::path dir_;
};

struct Case {
    const char* name;
    const char* args;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.args;
}

// Level 1 is cleared by the first flight; level 3 needs the search to go back over losses, so many
// flights are forked one after another.
const Case kCases[] = {
    {"first_flight_clears", "--battle 0 --plane 0 --seed 1 --budget 30"},
    {"search_clears", "--battle 2 --plane 0 --seed 1 --budget 30"},
};

class PilotClears : public PilotProgram, public testing::WithParamInterface<Case> {};

TEST_P(PilotClears, ReturnsWithItsSummaryAndAReplayThatChecks) {
    const fs::path replay = dir_ / "run.replay";
    const ProgramRun flown = run("vantorix-pilot", std::string(GetParam().args) + " --out '" + replay.string() + "'");
    ASSERT_EQ(flown.code, 0) << flown.err;
    EXPECT_NE(flown.out.find("\"cleared\":true"), std::string::npos) << flown.out;
    EXPECT_NE(flown.out.find("\"stop\":\"the level is cleared\""), std::string::npos) << flown.out;
    EXPECT_NE(flown.out.find("\"replayWritten\":true"), std::string::npos) << flown.out;

    const ProgramRun checked = run("vantorix", "--headless --replay '" + replay.string() + "'");
    EXPECT_EQ(checked.code, 0) << checked.err;
    EXPECT_NE(checked.err.find("ended as recorded"), std::string::npos) << checked.err;
}

// The input a replay holds: frame, action and point of each touch event.
struct Touch {
    long frame;
    std::string action;
    float x, y;
};

std::vector<Touch> touchesOf(const std::string& replay) {
    std::vector<Touch> touches;
    std::istringstream in(replay);
    std::string line;
    bool input = false;
    while (std::getline(in, line)) {
        if (line == "input") input = true;
        if (!input) continue;
        std::istringstream words(line);
        Touch t;
        if (words >> t.frame >> t.action >> t.x >> t.y) touches.push_back(t);
    }
    return touches;
}

TEST_F(PilotProgram, AHumanLikeFlightMovesItsFingerNoFasterThanItsLimit) {
    const fs::path replay = dir_ / "human.replay";
    const ProgramRun flown = run("vantorix-pilot", "--battle 0 --plane 0 --seed 3 --human --finger-speed 600 --out '" +
                                                       replay.string() + "'");
    ASSERT_EQ(flown.code, 0) << flown.err;
    EXPECT_NE(flown.out.find("\"human\":true"), std::string::npos) << flown.out;
    EXPECT_NE(flown.out.find("\"reactionFrames\":15"), std::string::npos) << flown.out;
    EXPECT_NE(flown.out.find("\"firstLossSeconds\":"), std::string::npos) << flown.out;

    const std::vector<Touch> touches = touchesOf(slurp(replay));
    ASSERT_GT(touches.size(), 100u);
    int moves = 0;
    for (std::size_t i = 1; i < touches.size(); ++i) {
        const Touch &a = touches[i - 1], &b = touches[i];
        if (b.action != "move" || a.action == "up") continue;
        ++moves;
        // 600 points a second are 10 a frame; whole points may round half a point further.
        const double reach = 10.0 * static_cast<double>(b.frame - a.frame) + 1.0;
        ASSERT_LE(std::hypot(b.x - a.x, b.y - a.y), reach) << "frames " << a.frame << " to " << b.frame;
    }
    EXPECT_GT(moves, 100);

    const ProgramRun checked = run("vantorix", "--headless --replay '" + replay.string() + "'");
    EXPECT_EQ(checked.code, 0) << checked.err;
}

// An assisted flight says so in its summary; one at the game's own settings does not mention it.
TEST_F(PilotProgram, OnlyAnAssistedFlightNamesItsAssist) {
    const fs::path profile = dir_ / "assisted.xml";
    std::ofstream(profile) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<profile version=\"1\">\n"
                              "    <int key=\"Assist\" value=\"3\"/>\n"
                              "    <bool key=\"isExisted\" value=\"true\"/>\n</profile>\n";
    const ProgramRun assisted = run("vantorix-pilot", "--battle 0 --human --profile '" + profile.string() +
                                                          "' --out '" + (dir_ / "a.replay").string() + "'");
    ASSERT_EQ(assisted.code, 0) << assisted.err;
    EXPECT_NE(assisted.out.find("\"assist\":3"), std::string::npos) << assisted.out;
    const ProgramRun plain = run("vantorix-pilot", "--battle 0 --human --out '" + (dir_ / "p.replay").string() + "'");
    ASSERT_EQ(plain.code, 0) << plain.err;
    EXPECT_EQ(plain.out.find("\"assist\""), std::string::npos) << plain.out;
}

TEST_F(PilotProgram, AHumanLikeFlightTakesNoSearchBudget) {
    const ProgramRun r = run("vantorix-pilot", "--battle 0 --human --budget 5 --out '" + (dir_ / "r").string() + "'");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--human flies once"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, PilotClears, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
