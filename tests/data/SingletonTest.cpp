/*
 * Checks how the process-wide data object is built on first use from the profile file that
 * VX_PROFILE names: when the file is absent, unreadable or already filled. The variable has to be
 * set before the first getSingleton call, since that call reads the profile. Each body reports
 * through its exit code, 0 when all its conditions hold, because a failed expectation in a child
 * process would not reach the parent.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "data/CGlobalData.h"
#include "engine/Store.h"

#include <gtest/gtest.h>

namespace {

// Each case builds the process's one instance, so each runs in a child process of its own.
class Singleton : public ::testing::Test {
  protected:
    // Must be declared before path, whose initializer uses it; members are initialized in
    // declaration order.
    TempFolder folder;
    std::string path = folder.file("nested/profile.xml");
};

TEST_F(Singleton, FirstUseBuildsFromTheProfileNamedByTheEnvironment) {
    EXPECT_EXIT(
        {
            ::setenv("VX_PROFILE", path.c_str(), 1);
            CGlobalData* data = CGlobalData::getSingleton();
            vx::Store::shared().flush();  // the first-run save is handed to the store's writer at once
            const bool ok = data == CGlobalData::getSingleton() && vx::Store::shared().path() == path &&
                            data->getPlayerSpeed() == 5 && data->getCurScore() == 0 && fileExists(path);
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The pattern is anchored at both ends and allows a single newline, so a second line on stderr
// fails the test. The old bytes must also survive in a copy ending in .corrupt.
TEST_F(Singleton, ACorruptProfileIsReportedOnceAndReplacedByFirstRunValues) {
    EXPECT_EXIT(
        {
            ::setenv("VX_PROFILE", path.c_str(), 1);
            std::filesystem::create_directories(folder.file("nested"));
            writeFile(path, "\x89PNG definitely not a profile");
            CGlobalData* data = CGlobalData::getSingleton();
            const bool ok = data->getPlayerArmor() == 5 && data->isTouchControl() &&
                            readFile(path + ".corrupt") == "\x89PNG definitely not a profile";
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "^profile: [^\n]*profile.xml is unreadable[^\n]*\n$");
}

// The seeding store is flushed and destroyed before the first getSingleton, so the file is
// complete when it is read. The total is 1000 + 20 + 300 = 1320; levels with no stored score add
// nothing.
TEST_F(Singleton, AStoredProfileIsLoadedWithItsTotals) {
    EXPECT_EXIT(
        {
            ::setenv("VX_PROFILE", path.c_str(), 1);
            {
                vx::Store seed;
                seed.setPath(path);
                seed.setBool("isExisted", true);
                seed.setInt("Level01Score", 1000);
                seed.setInt("Level07Score", 20);
                seed.setInt("Level08Score", 300);
                seed.setInt("PlaneUnlock", 2);
                seed.flush();
            }
            CGlobalData* data = CGlobalData::getSingleton();
            const bool ok = data->getTotalScore() == 1320 && data->getScoreByLevel(8) == 300 &&
                            data->getUnlockPlane() == 2;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
