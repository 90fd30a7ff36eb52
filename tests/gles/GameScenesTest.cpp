// The game's own screens drawn by the built program twice, headless: with the software renderer
// and with the ES 2 renderer off-screen. The pictures must agree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

#include "FrameCompare.h"
#include "GlesFixture.h"
#include "engine/gles/OffscreenContext.h"

namespace {

namespace fs = std::filesystem;

struct Shot {
    const char* name;
    long frame;
};

struct ProgramRun {
    const char* what;
    std::string arguments;  // besides --headless, --renderer, --profile and the screenshots
    long frames;
    std::vector<Shot> shots;
    bool seasoned = false;  // starts from the seasoned pilot's profile
};

class GameScenesTest : public testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("vantorix-scenes-" + std::to_string(::getpid()));
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Runs the program once with `renderer`; the screenshots land in root/<renderer>-<name>.png.
    int play(const ProgramRun& run, const std::string& renderer) {
        const fs::path profile = root_ / (renderer + "-profile.xml");
        if (run.seasoned) fs::copy_file(root_ / "seasoned.xml", profile, fs::copy_options::overwrite_existing);
        std::string command = std::string(VX_TEST_BIN_DIR) + "/vantorix --headless --renderer " + renderer +
                              " --profile " + profile.string() +
                              " --frames " + std::to_string(run.frames) + " " + run.arguments;
        for (const Shot& shot : run.shots)
            command += " --screenshot " + std::to_string(shot.frame) + ":" +
                       (root_ / (renderer + "-" + shot.name + ".png")).string();
        command += " >/dev/null 2>" + (root_ / (renderer + ".log")).string();
        return std::system(command.c_str());
    }

    // A seasoned pilot (every upgrade at its top) whose finger weaves across the lower screen, so a
    // battle fills with bullets, as scripts/screenshots plays it.
    std::string seasonedBattle() {
        std::ofstream(root_ / "seasoned.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<profile version=\"1\">\n"
                                                 "<int key=\"PlayerArmor\" value=\"20\"/><int key=\"PlayerAttack\" value=\"20\"/>\n"
                                                 "<int key=\"PlayerBouns\" value=\"20\"/><int key=\"PlayerSpeed\" value=\"20\"/>\n"
                                                 "<bool key=\"isExisted\" value=\"true\"/>\n</profile>\n";
        std::ofstream weave(root_ / "weave.txt");
        weave << "200 down 240 180\n";
        for (int f = 202; f < 1900; f += 2)
            weave << f << " move " << static_cast<int>(240 + 170 * std::sin(f / 45.0)) << " "
                  << static_cast<int>(170 + 40 * std::sin(f / 97.0)) << "\n";
        return "--input " + (root_ / "weave.txt").string();
    }

    fs::path root_;
};

TEST_F(GameScenesTest, TheEs2RendererDrawsTheGameAsTheSoftwareRendererDoes) {
    {
        vx::OffscreenContext probe(16, 16);
        if (!probe.isValid()) {
            if (glesRequired()) FAIL() << "no OpenGL ES 2 context: " << probe.error();
            GTEST_SKIP() << "no OpenGL ES 2 context: " << probe.error();
        }
    }
    const std::string tour = std::string(VX_SOURCE_DIR) + "/tests/menus/menu_tour.txt";
    const std::vector<ProgramRun> runs = {
        // The loading screen fades out from about frame 15: at 40 it is half-way to black.
        {"menus", "--lang en --seed 7 --input " + tour, 300, {{"fade", 40}, {"menu", 230}, {"options", 300}}},
        {"battle", "--battle 2 --plane 2 --seed 11 " + seasonedBattle(), 1800, {{"battle", 1800}}, true},
    };
    for (const ProgramRun& run : runs) {
        ASSERT_EQ(play(run, "sdl"), 0) << run.what;
        ASSERT_EQ(play(run, "gles"), 0) << run.what;
        for (const Shot& shot : run.shots) {
            SCOPED_TRACE(shot.name);
            const Frame software = readPngFrame((root_ / (std::string("sdl-") + shot.name + ".png")).string());
            const Frame gles = readPngFrame((root_ / (std::string("gles-") + shot.name + ".png")).string());
            ASSERT_FALSE(software.rgba.empty());
            ASSERT_FALSE(gles.rgba.empty());
            const FrameAgreement agreement = compareFrames(gles, software, kChannelTolerance, kPixelSlack);
            EXPECT_GE(agreement.share, kRequiredShare) << agreement.describe();
            std::printf("%s: %s\n", shot.name, agreement.describe().c_str());
        }
    }
}

}  // namespace
