// Plays new_player_flow.txt through the real program, headless, from a first start: main menu,
// options changed and stored, a plane, a level, the briefing, the fighter configuration saved, a
// battle paused and left for the main menu. Then reads the profile the run left behind.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "engine/Store.h"

namespace {

struct ProgramRun {
    int status = -1;
    std::string lastLine;
};

ProgramRun runProgram(const std::string& arguments) {
    ProgramRun run;
    const std::string command = std::string(VX_TEST_BIN_DIR) + "/vantorix " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> line{};
    while (std::fgets(line.data(), line.size(), pipe)) {
        std::string text = line.data();
        if (!text.empty() && text.back() == '\n') text.pop_back();
        if (!text.empty()) run.lastLine = text;
    }
    run.status = ::pclose(pipe);
    return run;
}

// The script's run cut off after `frames` steps, over a first-start profile of its own.
ProgramRun playFlow(const TempFolder& folder, int frames, const std::string& run = "") {
    const std::string profile = folder.file("profile-" + std::to_string(frames) + run + ".xml");
    return runProgram("--headless --lang en --seed 7 --frames " + std::to_string(frames) + " --profile " +
                      profile + " --input " + std::string(VX_MENUS_TEST_DIR) + "/new_player_flow.txt");
}

// The value of a number field of a summary line; NaN when absent.
double summaryNumber(const std::string& line, const std::string& key) {
    const std::size_t at = line.find("\"" + key + "\":");
    return at == std::string::npos ? std::nan("") : std::strtod(line.c_str() + at + key.size() + 3, nullptr);
}

TEST(NewPlayerFlowTest, PlaysTheWholeGameFromAFirstStart) {
    ASSERT_TRUE(std::filesystem::exists(std::string(VX_TEST_BIN_DIR) + "/vantorix"))
        << "build the program first";
    TempFolder folder;

    // Mid-flight the battle is on; the back key at frame 760 paused it, so its clock stands still.
    const ProgramRun flying = playFlow(folder, 755), paused = playFlow(folder, 770),
                     stillPaused = playFlow(folder, 785);
    EXPECT_NE(flying.lastLine.find("\"scene\":\"CGameScene\""), std::string::npos) << flying.lastLine;
    EXPECT_GT(summaryNumber(flying.lastLine, "battleClock"), 4.0) << flying.lastLine;
    EXPECT_EQ(summaryNumber(paused.lastLine, "battleClock"),
              summaryNumber(stillPaused.lastLine, "battleClock"))
        << paused.lastLine << "\n"
        << stillPaused.lastLine;

    const ProgramRun run = playFlow(folder, 900);
    ASSERT_EQ(run.status, 0) << run.lastLine;
    // Back on the main menu, at the carousel.
    EXPECT_NE(run.lastLine.find("\"scene\":\"CMainUIScene\""), std::string::npos) << run.lastLine;
    EXPECT_NE(run.lastLine.find("\"menuScreen\":\"carousel\""), std::string::npos) << run.lastLine;
    EXPECT_NE(run.lastLine.find("\"ended\":false"), std::string::npos) << run.lastLine;

    vx::Store store;
    store.setPath(folder.file("profile-900.xml"));
    EXPECT_TRUE(store.getBool("isExisted"));
    // Options: effects muted, tilt steering chosen, difficulty from the middle of its slider.
    EXPECT_FALSE(store.getBool("Music"));
    EXPECT_TRUE(store.getBool("FX"));
    EXPECT_FALSE(store.getBool("Touch"));
    EXPECT_TRUE(store.getBool("Gravity"));
    EXPECT_TRUE(store.getBool("Run"));
    EXPECT_FALSE(store.getBool("Double"));
    EXPECT_FLOAT_EQ(store.getFloat("MusicValue"), 0.5f);
    EXPECT_FLOAT_EQ(store.getFloat("FXValue"), 0.5f);
    EXPECT_NEAR(store.getFloat("Difficulty"), 0.5f, 0.1f);
    // Configuration: one level moved from speed to attack, and saved.
    EXPECT_EQ(store.getInt("PlayerPoint"), 0);
    EXPECT_EQ(store.getInt("PlayerSpeed"), 4);
    EXPECT_EQ(store.getInt("PlayerArmor"), 5);
    EXPECT_EQ(store.getInt("PlayerAttack"), 6);
    EXPECT_EQ(store.getInt("PlayerBouns"), 5);
    // Level 1 chosen with the first plane: no progress beyond a first run's, and leaving from the
    // pause panel stores no score.
    EXPECT_EQ(store.getInt("LevelUnlock"), 0);
    EXPECT_EQ(store.getInt("Plane00LevelUnlock"), 1);
    EXPECT_EQ(store.getInt("PlaneUnlock"), 0);
    EXPECT_EQ(store.getInt("Level01Score"), 0);
}

}  // namespace
