// A seed and an input script replay a battle exactly: the program is run twice, headless, straight
// into a level-1 battle under a scripted finger, and must end with the same figures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the built program as a separate process and compares what it prints. The script and the
// profiles live in a temporary folder named after the process id, so test processes running side
// by side do not share files.
class ReplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        program_ = fs::path(VX_TEST_BIN_DIR) / "vantorix";
        // Skipping leaves SetUp at once with folder_ still empty. TearDown runs all the same,
        // which is why it checks for an empty path before removing anything.
        if (!fs::exists(program_)) GTEST_SKIP() << "the vantorix program is not built";
        folder_ = fs::temp_directory_path() / ("vx-battle-replay-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        std::ofstream script(folder_ / "input.txt");
        script << "# a finger weaving over the lower half of the screen\n";
        script << "130 down 240 200\n";
        // The finger goes down first and then moves every third frame up to frame 2400. The sines
        // keep x between 80 and 400 and y between 120 and 280.
        for (int frame = 131; frame < 2400; frame += 3) {
            const double t = frame / 60.0;
            script << frame << " move " << 240 + 160 * std::sin(t) << " " << 200 + 80 * std::sin(2 * t)
                   << "\n";
        }
    }
    void TearDown() override {
        // With an error code, a failed removal is ignored and does not throw out of TearDown.
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }

    // The summary line of one run from a fresh profile.
    std::string run(long seed, int index) {
        // Each run gets its own profile, so nothing the first run saves can change the second.
        const fs::path profile = folder_ / ("profile" + std::to_string(index) + ".xml");
        const std::string command = program_.string() +
                                    " --headless --battle 0 --plane 0 --frames 2400 --seed " +
                                    std::to_string(seed) + " --profile " + profile.string() + " --input " +
                                    (folder_ / "input.txt").string() + " 2>/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return "";
        std::string last, line;
        std::array<char, 4096> chunk{};
        // A line longer than the buffer arrives in pieces and is joined until its newline. Only
        // complete lines replace last, so the function returns the final finished line, or an
        // empty string if there was none.
        while (std::fgets(chunk.data(), chunk.size(), pipe)) {
            line += chunk.data();
            if (!line.empty() && line.back() == '\n') {
                last = line;
                line.clear();
            }
        }
        // Closing the pipe waits for the program and yields its exit status, so a crash or an
        // error exit fails the test even if a summary was printed.
        EXPECT_EQ(::pclose(pipe), 0) << command;
        return last;
    }

    fs::path program_;
    fs::path folder_;
};

TEST_F(ReplayTest, SameSeedAndInputGiveTheSameBattle) {
    const std::string first = run(99, 1);
    // These checks come before the comparison because two runs that failed in the same way, for
    // instance with no output, would also be equal.
    ASSERT_NE(first.find("\"scene\":\"CGameScene\""), std::string::npos) << first;
    ASSERT_NE(first.find("\"battleState\":2"), std::string::npos) << first;
    EXPECT_EQ(first.find("\"score\":0,"), std::string::npos)
        << "the gun should have scored in 38 s: " << first;
    EXPECT_EQ(run(99, 2), first);
}

}  // namespace
