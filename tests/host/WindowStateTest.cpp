// The window comes back where it was, unless that no longer fits the displays.
#include "WindowState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

const std::vector<DisplayArea> kOneScreen{{0, 0, 1920, 1050}};
// The second area starts at x 1920, just where the first ends, so a kept x of 2000 lies 80 points
// into display 1.
const std::vector<DisplayArea> kTwoScreens{{0, 0, 1920, 1050}, {1920, 0, 1280, 994}};
constexpr WindowSize kDefault{600, 1000};

struct OpeningCase {
    const char* name;
    std::optional<WindowPlacement> kept;
    std::vector<DisplayArea> displays;
    // Empty when no position is handed back; the window is then centred on `display`.
    std::optional<int> x, y;
    int display, width, height;
    bool fullscreen;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const OpeningCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowOpeningFrom : public testing::TestWithParam<OpeningCase> {};

TEST_P(WindowOpeningFrom, KeptPlacement) {
    const OpeningCase& c = GetParam();
    const WindowOpening o = windowOpening(c.kept, c.displays, kDefault);
    EXPECT_EQ(o.x, c.x);
    EXPECT_EQ(o.y, c.y);
    EXPECT_EQ(o.display, c.display);
    EXPECT_EQ(o.width, c.width);
    EXPECT_EQ(o.height, c.height);
    EXPECT_EQ(o.fullscreen, c.fullscreen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowOpeningFrom,
    testing::Values(
        OpeningCase{"first_run", std::nullopt, kOneScreen, std::nullopt, std::nullopt, 0, 600, 1000, false},
        OpeningCase{"kept", WindowPlacement{100, 40, 540, 900, false}, kOneScreen, 100, 40, 0, 540, 900, false},
        OpeningCase{"kept_fullscreen", WindowPlacement{100, 40, 540, 900, true}, kOneScreen, 100, 40, 0, 540, 900,
                    true},
        OpeningCase{"on_the_second_screen", WindowPlacement{2000, 50, 480, 800, false}, kTwoScreens, 2000, 50, 1,
                    480, 800, false},
        // The second screen was unplugged: the same size, centred on the one left.
        OpeningCase{"screen_gone", WindowPlacement{2000, 50, 480, 800, false}, kOneScreen, std::nullopt,
                    std::nullopt, 0, 480, 800, false},
        // Kept on a large display, now on a smaller one: the size no longer fits and is dropped.
        OpeningCase{"too_tall_now", WindowPlacement{0, 0, 900, 1500, false}, kOneScreen, std::nullopt, std::nullopt,
                    0, 600, 1000, false},
        OpeningCase{"too_wide_now_fullscreen_kept", WindowPlacement{0, 0, 2400, 1000, true}, kOneScreen,
                    std::nullopt, std::nullopt, 0, 600, 1000, true},
        // Too tall for the first screen, not for the second: centred there.
        OpeningCase{"fits_only_the_other_screen", WindowPlacement{-50, 0, 1200, 990, false},
                    std::vector<DisplayArea>{{0, 0, 1024, 740}, {1024, 0, 1920, 1050}}, std::nullopt, std::nullopt,
                    1, 1200, 990, false},
        // Under a window manager: the window is put by its frame's corner, its inside comes back where it was.
        OpeningCase{"kept_inside_its_frame", WindowPlacement{100, 40, 540, 900, false, 1, 20}, kOneScreen, 99, 20, 0,
                    540, 900, false},
        // The frame would stick out above the screen: centred instead.
        OpeningCase{"frame_off_the_top", WindowPlacement{100, 10, 540, 900, false, 1, 20}, kOneScreen, std::nullopt,
                    std::nullopt, 0, 540, 900, false},
        OpeningCase{"no_display_known", WindowPlacement{0, 0, 480, 800, false}, std::vector<DisplayArea>{},
                    std::nullopt, std::nullopt, 0, 600, 1000, false}),
    [](const testing::TestParamInfo<OpeningCase>& info) { return info.param.name; });

class WindowStateFile : public testing::Test {
  protected:
    // The process id keeps test programs running side by side out of each other's directory. The
    // directory is only removed here and not created, so a successful save also shows that the
    // code under test makes it.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("vantorix-window-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path() const { return windowStatePath((dir_ / "profile.xml").string()); }
    std::filesystem::path dir_;
};

TEST_F(WindowStateFile, SitsBesideTheProfileAndComesBackAsSaved) {
    EXPECT_EQ(path(), (dir_ / "window.xml").string());
    EXPECT_FALSE(loadWindowPlacement(path()).has_value());
    ASSERT_TRUE(saveWindowPlacement(path(), {-300, 25, 480, 800, true, 4, 30}));
    const auto loaded = loadWindowPlacement(path());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->x, -300);
    EXPECT_EQ(loaded->y, 25);
    EXPECT_EQ(loaded->width, 480);
    EXPECT_EQ(loaded->height, 800);
    EXPECT_TRUE(loaded->fullscreen);
    EXPECT_EQ(loaded->frameLeft, 4);
    EXPECT_EQ(loaded->frameTop, 30);
}

// A restart opens the window by its frame's corner where the last run's frame was, so its inside
// lands where the last run reported it, run after run.
TEST_F(WindowStateFile, RestartsOpenTheInsideWhereItWas) {
    const std::vector<DisplayArea> screen{{0, 0, 1280, 1024}};
    const int frameLeft = 1, frameTop = 20;
    WindowPlacement shown{348, 44, 585, 975, false, frameLeft, frameTop};
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(saveWindowPlacement(path(), shown));
        const WindowOpening opening = windowOpening(loadWindowPlacement(path()), screen, kDefault);
        ASSERT_TRUE(opening.x && opening.y);
        // The window manager puts the frame where asked; the inside sits within it.
        shown.x = *opening.x + frameLeft;
        shown.y = *opening.y + frameTop;
        EXPECT_EQ(shown.x, 348);
        EXPECT_EQ(shown.y, 44);
    }
}

// A file kept before frames were: it still opens, by the inside's place.
TEST_F(WindowStateFile, OlderFileWithoutFrame) {
    std::filesystem::create_directories(dir_);
    std::ofstream(path()) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<profile version=\"1\">\n"
                             "<int key=\"WindowX\" value=\"348\"/><int key=\"WindowY\" value=\"44\"/>\n"
                             "<int key=\"WindowWidth\" value=\"585\"/><int key=\"WindowHeight\" value=\"975\"/>\n"
                             "</profile>\n";
    const auto loaded = loadWindowPlacement(path());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->y, 44);
    EXPECT_EQ(loaded->frameTop, 0);
    EXPECT_EQ(loaded->frameLeft, 0);
}

TEST_F(WindowStateFile, NonsenseIsNotKept) {
    ASSERT_TRUE(saveWindowPlacement(path(), {0, 0, 0, 800, false}));
    EXPECT_FALSE(loadWindowPlacement(path()).has_value());
    ASSERT_TRUE(saveWindowPlacement(path(), {0, 0, 480, 900000, false}));
    EXPECT_FALSE(loadWindowPlacement(path()).has_value());
    ASSERT_TRUE(saveWindowPlacement(path(), {0, 0, 480, 800, false, 0, -20}));
    EXPECT_FALSE(loadWindowPlacement(path()).has_value());
    ASSERT_TRUE(saveWindowPlacement(path(), {0, 0, 480, 800, false, 70000, 20}));
    EXPECT_FALSE(loadWindowPlacement(path()).has_value());
    std::ofstream(path()) << "<not a window";
    EXPECT_FALSE(loadWindowPlacement(path()).has_value());
}

}  // namespace
