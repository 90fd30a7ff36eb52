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

// Size and position are judged apart. In "screen_gone" 480 x 800 still fits, so only the position
// is lost, while 900 x 1500 is taller than 1050 and falls back to 600 x 1000. Fullscreen outlives
// a dropped size as long as a display is known. In "fits_only_the_other_screen" 1200 x 990 exceeds
// 1024 x 740 but fits 1920 x 1050, which gives display 1.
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
    // A negative x is a real place, on a display left of the first one, and has to survive the
    // round trip.
    ASSERT_TRUE(saveWindowPlacement(path(), {-300, 25, 480, 800, true}));
    const auto loaded = loadWindowPlacement(path());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->x, -300);
    EXPECT_EQ(loaded->y, 25);
    EXPECT_EQ(loaded->width, 480);
    EXPECT_EQ(loaded->height, 800);
    EXPECT_TRUE(loaded->fullscreen);
}

// Saving accepts these sizes and reports success; it is loading that turns them down, a width of 0
// as well as a height of 900000.
TEST_F(WindowStateFile, NonsenseIsNotKept) {
    ASSERT_TRUE(saveWindowPlacement(path(), {0, 0, 0, 800, false}));
    EXPECT_FALSE(loadWindowPlacement(path()).has_value());
    ASSERT_TRUE(saveWindowPlacement(path(), {0, 0, 480, 900000, false}));
    EXPECT_FALSE(loadWindowPlacement(path()).has_value());
    // The temporary stream closes at the end of the statement, so the broken text is on disk
    // before the load reads it.
    std::ofstream(path()) << "<not a window";
    EXPECT_FALSE(loadWindowPlacement(path()).has_value());
}

}  // namespace
