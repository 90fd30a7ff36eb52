// A player's path through the menus into a battle, played by a script in a real window under the
// test's own Xvfb server, with each window renderer. Every picture the window shows at a chosen
// frame must agree with the headless software picture of the same frame of the same run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FrameCompare.h"
#include "XServer.h"

namespace {

namespace fs = std::filesystem;

struct Shot {
    const char* name;
    long frame;
    // Over the battlefield, whose clouds are drawn at a quarter to a half of their pictures' size:
    // GL (in a window, or the ES 2 renderer headless) and the software renderer pick different
    // texels of their noisy pictures, up to about 15 levels apart, on half a percent of the screen.
    bool clouds = false;
};

// The frames of the script below where each screen is up and settled.
const std::vector<Shot> kShots = {
    {"main_menu", 230},        {"plane_selection", 270},   {"level_selection", 300}, {"briefing", 340},
    {"battle_10s", 952, true}, {"pause_panel", 995, true}, {"result_panel", 1500},
};
constexpr int kCloudTolerance = 16;
constexpr long kFrames = 1500;
constexpr const char* kSeed = "7";

// NEW GAME, the first plane, the first level, START (frame 352); then the finger flies the plane up
// among the enemies and weaves there, the back key pauses at 980 and continues at 1000, and the
// plane is shot down for good by frame 1500: the failed mission's result panel.
void writeScript(const fs::path& path) {
    std::ofstream script(path);
    script << "240 down 240 80\n242 up 240 80\n"    // NEW GAME
              "280 down 240 640\n282 up 240 640\n"  // the first plane
              "310 down 240 640\n312 up 240 640\n"  // the first level
              "350 down 100 38\n352 up 100 38\n"    // START
              "700 down 240 150\n";
    for (int f = 702; f < 760; f += 2) script << f << " move 240 " << 150 + (f - 700) * 9 << "\n";
    for (int f = 760; f < kFrames; f += 2) {
        if (f == 980 || f == 1000) script << f << " back\n";
        script << f << " move " << static_cast<int>(240 + 200 * std::sin(f / 40.0)) << " 650\n";
    }
}

// The window's inside at the design size, so its pictures and the headless ones are pixel for pixel.
void writeWindowPlace(const fs::path& folder) {
    std::ofstream(folder / "window.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<profile version=\"1\">\n"
           "<int key=\"WindowX\" value=\"300\"/><int key=\"WindowY\" value=\"100\"/>\n"
           "<int key=\"WindowWidth\" value=\"480\"/><int key=\"WindowHeight\" value=\"800\"/>\n"
           "</profile>\n";
}

std::string readText(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class WindowScenes : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("vantorix-window-" + std::string(GetParam()) + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "window");
        fs::create_directories(root_ / "headless");
    }
    void TearDown() override { fs::remove_all(root_); }

    // The game's arguments for one run whose pictures land in `folder`.
    std::vector<std::string> arguments(const fs::path& folder) const {
        std::vector<std::string> argv = {std::string(VX_TEST_BIN_DIR) + "/vantorix",
                                         "--seed",
                                         kSeed,
                                         "--lang",
                                         "en",
                                         "--profile",
                                         (folder / "profile.xml").string(),
                                         "--input",
                                         (root_ / "script.txt").string(),
                                         "--frames",
                                         std::to_string(kFrames)};
        for (const Shot& shot : kShots) {
            argv.push_back("--screenshot");
            argv.push_back(std::to_string(shot.frame) + ":" +
                           (folder / (std::string(shot.name) + ".png")).string());
        }
        return argv;
    }

    fs::path root_;
};

TEST_P(WindowScenes, AgreeWithTheHeadlessSoftwarePictures) {
    VX_START_X_SERVER(server);
    writeScript(root_ / "script.txt");
    writeWindowPlace(root_ / "window");

    std::vector<std::string> headless = arguments(root_ / "headless");
    headless.push_back("--headless");
    ASSERT_EQ(runProgram(headless, "", {}, (root_ / "headless.log").string()), 0)
        << readText(root_ / "headless.log");

    std::vector<std::string> window = arguments(root_ / "window");
    window.push_back("--renderer");
    window.push_back(GetParam());
    const int code = runProgram(window, server->display(), windowRunEnvironment(root_.string()),
                                (root_ / "window.log").string());
    const std::string log = readText(root_ / "window.log");
    if (code == 2 && log.find("no display available") != std::string::npos) {
        if (windowTestsRequired()) FAIL() << log;
        GTEST_SKIP() << log;
    }
    ASSERT_EQ(code, 0) << log;

    for (const Shot& shot : kShots) {
        SCOPED_TRACE(shot.name);
        const Frame inWindow = readPngFrame((root_ / "window" / (std::string(shot.name) + ".png")).string());
        const Frame headlessFrame =
            readPngFrame((root_ / "headless" / (std::string(shot.name) + ".png")).string());
        ASSERT_FALSE(inWindow.rgba.empty()) << log;
        ASSERT_FALSE(headlessFrame.rgba.empty());
        EXPECT_FALSE(isOneColour(inWindow)) << "the window shows one colour only";
        EXPECT_FALSE(isOneColour(headlessFrame)) << "the headless picture is one colour only";
        ASSERT_EQ(inWindow.width, headlessFrame.width);
        ASSERT_EQ(inWindow.height, headlessFrame.height);
        const FrameAgreement agreement =
            compareFrames(inWindow, headlessFrame, kChannelTolerance, kPixelSlack);
        std::printf("window %s, %s at frame %ld: %s\n", GetParam(), shot.name, shot.frame,
                    agreement.describe().c_str());
        if (!shot.clouds) {
            EXPECT_GE(agreement.share, kRequiredShare) << agreement.describe();
            continue;
        }
        const FrameAgreement loose = compareFrames(inWindow, headlessFrame, kCloudTolerance, kPixelSlack);
        EXPECT_GE(loose.share, kRequiredShare) << loose.describe();
        std::printf("window %s, %s within %d: %s\n", GetParam(), shot.name, kCloudTolerance,
                    loose.describe().c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowScenes, testing::Values("sdl", "gles"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
