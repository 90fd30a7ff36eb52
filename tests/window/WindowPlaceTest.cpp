// The window comes back where it was under a real window manager: openbox frames it, and three
// restarts in a row open it at the same place on the screen.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "XServer.h"

namespace {

namespace fs = std::filesystem;

// One run of the game in a window for a few seconds; where X last saw its inside, if anywhere.
std::optional<XServer::Place> runOnce(const XServer& server, const fs::path& root, int& code) {
    const std::vector<std::string> argv = {std::string(VX_TEST_BIN_DIR) + "/vantorix", "--frames", "150",
                                           "--profile", (root / "profile.xml").string()};
    const pid_t game = startProgram(argv, server.display(), windowRunEnvironment(root.string()),
                                    (root / "window.log").string());
    std::optional<XServer::Place> last;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kProgramDeadline);
    while (!programEnded(game, code)) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(game, SIGKILL);
            ::waitpid(game, nullptr, 0);
            code = -1;
            return std::nullopt;
        }
        if (auto place = server.windowPlace("Vantorix")) last = place;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return last;
}

TEST(WindowPlace, ThreeRestartsUnderAWindowManagerOpenWhereTheWindowWas) {
    VX_START_X_SERVER(server);
    const fs::path root = fs::temp_directory_path() / ("vantorix-place-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);

    std::vector<XServer::Place> places;
    for (int run = 0; run < 4; ++run) {
        int code = 0;
        const std::optional<XServer::Place> place = runOnce(*server, root, code);
        if (code == 2 && run == 0 && !windowTestsRequired()) GTEST_SKIP() << "no window could be opened";
        ASSERT_EQ(code, 0) << "run " << run;
        ASSERT_TRUE(place.has_value()) << "run " << run << ": no window seen";
        std::printf("start %d: window inside at x %d, y %d (%dx%d)\n", run + 1, place->x, place->y,
                    place->width, place->height);
        places.push_back(*place);
    }
    fs::remove_all(root);
    // The first start is centred; each restart opens exactly where the one before was.
    for (std::size_t i = 1; i < places.size(); ++i) {
        EXPECT_EQ(places[i].x, places[0].x) << "restart " << i;
        EXPECT_EQ(places[i].y, places[0].y) << "restart " << i;
        EXPECT_EQ(places[i].width, places[0].width) << "restart " << i;
        EXPECT_EQ(places[i].height, places[0].height) << "restart " << i;
    }
}

}  // namespace
