/*
 * Checks that player settings and progress survive being saved, reloaded, damaged or edited by
 * hand. A test changes values through CGlobalData, then restarts the fixture or opens the written
 * file with a separate store, so that stored data is compared and not what the old object held in
 * memory. Tests that plant their own profile text close the game first, because closing lets the
 * store finish its saves, which could otherwise replace the planted text. Unlock progress is
 * driven by a table of steps, each building on the state the step before it left.
 */
#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>

#include "DataFixture.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Reach is a zero-based level index: a reach of 1 opens indices 0 and 1, which are levels 1 and 2.
// It is kept per plane, so the loop has to select a plane before reading it.
TEST_F(DataTest, FirstRunProfileOpensTwoLevelsAndThePlaneOne) {
    for (int plane = 0; plane < 6; ++plane) {
        data->setSelectedPlayerID(static_cast<unsigned>(plane));
        EXPECT_EQ(data->getCurUnlockLevel(), 1) << "plane " << plane;
    }
    EXPECT_EQ(data->getUnlockPlane(), 0);
    EXPECT_FALSE(data->isOpenMusic());  // not muted
    EXPECT_FALSE(data->isOpenFX());
    EXPECT_EQ(data->getMusicVolume(), 0.5f);
    EXPECT_EQ(data->getFXVolume(), 0.5f);
    EXPECT_TRUE(data->isTouchControl());
    EXPECT_FALSE(data->isGravityControl());
    EXPECT_TRUE(data->isRunControl());
    EXPECT_FALSE(data->isDoubleControl());
    EXPECT_EQ(data->getDifficultyVolume(), 0.0f);
    EXPECT_EQ(data->getPlayerPoint(), 0);
    EXPECT_EQ(data->getPlayerSpeed(), 5);
    EXPECT_EQ(data->getPlayerArmor(), 5);
    EXPECT_EQ(data->getPlayerAttack(), 5);
    EXPECT_EQ(data->getPlayerBouns(), 5);
    EXPECT_EQ(data->getTotalScore(), 0);
    // The range goes one past each end of the stored scores, 1 to 8, so a level without a score
    // must read as 0 too.
    for (int level = 0; level <= 9; ++level) EXPECT_EQ(data->getScoreByLevel(level), 0);
}

TEST_F(DataTest, FirstRunWritesEveryKeyAtOnce) {
    struct IntKey {
        const char* key;
        int value;
    };
    const IntKey ints[] = {{"PlayerPoint", 0},  {"PlayerSpeed", 5},        {"PlayerArmor", 5},
                           {"PlayerAttack", 5}, {"PlayerBouns", 5},        {"Level01Point", 0},
                           {"Level07Point", 0}, {"Level01Score", 0},       {"Level08Score", 0},
                           {"LevelUnlock", 0},  {"Plane00LevelUnlock", 1}, {"Plane05LevelUnlock", 1},
                           {"PlaneUnlock", 0}};
    struct BoolKey {
        const char* key;
        bool value;
    };
    const BoolKey bools[] = {{"isExisted", true}, {"Music", false}, {"FX", false},    {"Touch", true},
                             {"Gravity", false},  {"Run", true},    {"Double", false}};
    // Nothing is saved by hand before this, so what the second store reads was written by
    // constructing the game data on an empty folder.
    vx::Store& disk = onDisk();
    for (const IntKey& k : ints) {
        EXPECT_TRUE(disk.has(k.key)) << k.key;
        // The fallback of -99 matches no expected value, so a key that is absent or unreadable
        // cannot pass as a stored 0.
        EXPECT_EQ(disk.getInt(k.key, -99), k.value) << k.key;
    }
    for (const BoolKey& k : bools) {
        EXPECT_TRUE(disk.has(k.key)) << k.key;
        // The fallback is the opposite of the expected value: a key that could not be read gives
        // the wrong answer and fails.
        EXPECT_EQ(disk.getBool(k.key, !k.value), k.value) << k.key;
    }
    EXPECT_EQ(disk.getFloat("MusicValue", -1.0f), 0.5f);
    EXPECT_EQ(disk.getFloat("FXValue", -1.0f), 0.5f);
    EXPECT_EQ(disk.getFloat("Difficulty", -1.0f), 0.0f);
    EXPECT_FALSE(disk.has("Level08Point"));  // the endless level earns no points
}

// The values set here all differ from the first-run ones, so a field that was not stored shows up
// as its default after the restart. Speed 20 and armor 0 also sit at the two ends of the allowed
// range.
TEST_F(DataTest, OptionsAndFighterConfigurationSurviveARestart) {
    data->setMusicONOFF(true);
    data->setFXONOFF(true);
    data->setMusicVolume(0.25f);
    data->setFXVolume(0.8f);
    data->setDifficultyVolume(0.3f);
    data->setTouchControl(false);
    data->setGravityControl(true);
    data->setRunControl(false);
    data->setDoubleControl(true);
    data->setOption();
    data->setPlayerPoint(7);
    data->setPlayerSpeed(20);
    data->setPlayerArmor(0);
    data->setPlayerAttack(11);
    data->setPlayerBouns(3);
    data->saveFighterConfigure();

    restart();
    EXPECT_TRUE(data->isOpenMusic());
    EXPECT_TRUE(data->isOpenFX());
    EXPECT_EQ(data->getMusicVolume(), 0.25f);
    // Exact comparison is intended: 0.8f has no exact binary form, so the stored form must keep
    // enough digits to give back the same float.
    EXPECT_EQ(data->getFXVolume(), 0.8f);
    EXPECT_EQ(data->getDifficultyVolume(), 0.3f);
    EXPECT_FALSE(data->isTouchControl());
    EXPECT_TRUE(data->isGravityControl());
    EXPECT_FALSE(data->isRunControl());
    EXPECT_TRUE(data->isDoubleControl());
    EXPECT_EQ(data->getPlayerPoint(), 7);
    EXPECT_EQ(data->getCurPoint(), 7);
    EXPECT_EQ(data->getPlayerSpeed(), 20);
    EXPECT_EQ(data->getPlayerArmor(), 0);
    EXPECT_EQ(data->getPlayerAttack(), 11);
    EXPECT_EQ(data->getPlayerBouns(), 3);
}

TEST_F(DataTest, ChangesNotSavedByTheirOwnOperationAreLost) {
    data->setMusicVolume(0.9f);       // options panel left open
    data->setPlayerSpeed(12);         // mission screen left without saving
    data->saveFighterConfigure();     // ...then saved: only the fighter values go out
    data->setDifficultyVolume(1.0f);  // never stored
    restart();
    EXPECT_EQ(data->getMusicVolume(), 0.5f);
    EXPECT_EQ(data->getPlayerSpeed(), 12);
    EXPECT_EQ(data->getDifficultyVolume(), 0.0f);
}

// One level choice and the progress expected right after it. Steps of a case run in order on one
// profile, so the expected numbers include what earlier steps unlocked.
struct UnlockStep {
    unsigned plane;
    unsigned levelIndex;  // as passed to setLevelID
    int planeReach;       // that plane's reach afterwards
    // Highest plane index open after the step, counted from 0.
    int unlockPlane;
    // Highest level index reached with any plane. Only the last step's number is compared, against
    // the LevelUnlock key on disk.
    int levelUnlock;
};

struct UnlockCase {
    const char* name;
    std::vector<UnlockStep> steps;
};

// Has to stay in the namespace of UnlockCase, where GoogleTest finds it by argument-dependent
// lookup. Without it a failing case would be printed as raw bytes.
void PrintTo(const UnlockCase& c, std::ostream* out) {
    *out << c.name;
}

// Each case gets its own fixture, and so a first-run profile: reach 1 for the planes and only
// plane 0 open.
class Unlocking : public DataTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(Unlocking, ProgressFollowsClearedLevels) {
    for (const UnlockStep& step : GetParam().steps) {
        data->setSelectedPlayerID(step.plane);
        data->setLevelID(step.levelIndex);
        EXPECT_EQ(data->getCurUnlockLevel(), step.planeReach)
            << "plane " << step.plane << " index " << step.levelIndex;
        EXPECT_EQ(data->getUnlockPlane(), step.unlockPlane)
            << "plane " << step.plane << " index " << step.levelIndex;
    }
    // Written at once: a restart sees the same progress.
    const UnlockStep& last = GetParam().steps.back();
    // No save call comes before this, so the progress has to be stored by setLevelID itself. The
    // plane is selected again because reach is read for the selected plane.
    restart();
    data->setSelectedPlayerID(last.plane);
    EXPECT_EQ(data->getCurUnlockLevel(), last.planeReach);
    EXPECT_EQ(data->getUnlockPlane(), last.unlockPlane);
    EXPECT_EQ(onDisk().getInt("LevelUnlock"), last.levelUnlock);
}

// Reach becomes the larger of the old reach and the chosen index, and index 4 opens the next plane
// only when played with the newest one. In the fourth case plane 0 at index 4 opens plane 1, plane
// 1 at index 4 opens plane 2, then plane 0 at index 6 raises its own reach to 6 but leaves plane 2
// the newest. Index 7 is the endless level and changes nothing. 4000000000 does not fit a signed
// int and would turn negative in a 32-bit conversion, so it probes the range check.
const UnlockCase kUnlockCases[] = {
    {"clear_level_4_with_plane_0_unlocks_plane_1", {{0, 4, 4, 1, 4}}},
    {"clearing_it_again_unlocks_nothing_more", {{0, 4, 4, 1, 4}, {0, 4, 4, 1, 4}, {0, 5, 5, 1, 5}}},
    {"plane_1_must_reach_level_5_itself", {{0, 4, 4, 1, 4}, {1, 3, 3, 1, 4}, {1, 4, 4, 2, 4}}},
    {"an_old_plane_unlocks_nothing", {{0, 4, 4, 1, 4}, {1, 4, 4, 2, 4}, {0, 6, 6, 2, 6}}},
    {"clearing_level_3_opens_level_4_only", {{2, 3, 3, 0, 3}}},
    {"choosing_the_endless_level_changes_nothing", {{0, 7, 1, 0, 0}, {3, 7, 1, 0, 0}}},
    {"choosing_an_open_level_only_raises_the_overall_reach", {{0, 0, 1, 0, 0}, {0, 1, 1, 0, 1}}},
    {"out_of_range_index_changes_nothing", {{0, 8, 1, 0, 0}, {0, 4000000000u, 1, 0, 0}}},
    {"the_sixth_plane_unlocks_no_seventh",
     {{0, 4, 4, 1, 4}, {1, 4, 4, 2, 4}, {2, 4, 4, 3, 4}, {3, 4, 4, 4, 4}, {4, 4, 4, 5, 4}, {5, 4, 4, 5, 4}}},
};

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Unlocking, ::testing::ValuesIn(kUnlockCases),
                         [](const auto& info) { return std::string(info.param.name); });

// setLevelID takes an index from 0 while levelID counts from 1, so index 4 selects level 5.
TEST_F(DataTest, ChoosingALevelSelectsItsRow) {
    data->setSelectedPlayerID(0);
    data->setLevelID(4);  // the battle's continue after clearing level 4
    EXPECT_EQ(data->getCurLevelData().levelID, 5);
}

TEST_F(DataTest, ACorruptProfileStartsFreshAndIsKeptAside) {
    data->setPlayerSpeed(9);
    data->saveFighterConfigure();
    closeGame();
    // Damage both the profile and its backup.
    for (const std::string& path : {profilePath(), profilePath() + ".bak"}) {
        std::FILE* file = std::fopen(path.c_str(), "w");
        ASSERT_NE(file, nullptr);
        // The text stops inside a tag, so it cannot parse. The same text is looked for in the
        // .corrupt file below, which shows that the damaged profile was kept unchanged.
        std::fputs("<profile><int key=", file);
        std::fclose(file);
    }
    CaptureStderr();
    restart();
    const std::string err = GetCapturedStderr();
    // One newline means the player gets a single line of warning, even though two files were
    // unreadable.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(data->getPlayerSpeed(), 5);
    EXPECT_TRUE(data->isTouchControl());
    data->setSelectedPlayerID(0);
    EXPECT_EQ(data->getCurUnlockLevel(), 1);
    EXPECT_EQ(readFile(profilePath() + ".corrupt"), "<profile><int key=");
    // The fresh profile is on disk again and loads cleanly.
    EXPECT_TRUE(onDisk().getBool("isExisted"));
}

// Defaults apply key by key: the stored speed 8 is kept while the absent armor, touch, volume and
// plane reach read as on a first run.
TEST_F(DataTest, AProfileMissingKeysReadsFirstRunValuesForThem) {
    closeGame();
    writeFile(
        profilePath(),
        "<profile><bool key=\"isExisted\" value=\"true\"/><int key=\"PlayerSpeed\" value=\"8\"/></profile>");
    restart();
    EXPECT_EQ(data->getPlayerSpeed(), 8);
    EXPECT_EQ(data->getPlayerArmor(), 5);
    EXPECT_TRUE(data->isTouchControl());
    EXPECT_EQ(data->getMusicVolume(), 0.5f);
    data->setSelectedPlayerID(2);
    EXPECT_EQ(data->getCurUnlockLevel(), 1);
}

// Numbers outside their range go to the nearest bound: speed 99 becomes 20, armor -4 becomes 0,
// reach 40 becomes 6 and plane 17 becomes 5. NaN compares false with both bounds and has no
// nearest one, so the volume takes its default of 0.5 instead.
TEST_F(DataTest, OutOfRangeStoredValuesAreBroughtBackInRange) {
    closeGame();
    writeFile(profilePath(),
              "<profile><bool key=\"isExisted\" value=\"true\"/>"
              "<int key=\"PlayerSpeed\" value=\"99\"/><int key=\"PlayerArmor\" value=\"-4\"/>"
              "<int key=\"PlayerPoint\" value=\"-1\"/><int key=\"Plane02LevelUnlock\" value=\"40\"/>"
              "<int key=\"PlaneUnlock\" value=\"17\"/><int key=\"Level03Point\" value=\"9\"/>"
              "<float key=\"MusicValue\" value=\"nan\"/><float key=\"FXValue\" value=\"4\"/>"
              "<float key=\"Difficulty\" value=\"-2\"/></profile>");
    restart();
    EXPECT_EQ(data->getPlayerSpeed(), 20);
    EXPECT_EQ(data->getPlayerArmor(), 0);
    EXPECT_EQ(data->getPlayerPoint(), 0);
    data->setSelectedPlayerID(2);
    EXPECT_EQ(data->getCurUnlockLevel(), 6);
    EXPECT_EQ(data->getUnlockPlane(), 5);
    EXPECT_EQ(data->getMusicVolume(), 0.5f);
    EXPECT_EQ(data->getFXVolume(), 1.0f);
    EXPECT_EQ(data->getDifficultyVolume(), 0.0f);
}

// The largest int passed the old lower-bound-only clamp; the mission screen then added to it and a
// save wrote it back negative.
TEST_F(DataTest, StoredNumbersHaveUpperBoundsSoNothingOverflows) {
    closeGame();
    writeFile(profilePath(),
              "<profile><bool key=\"isExisted\" value=\"true\"/>"
              "<int key=\"PlayerPoint\" value=\"2147483647\"/><int key=\"PlayerSpeed\" value=\"2147483647\"/>"
              "<int key=\"Level01Score\" value=\"2147483647\"/><int key=\"Level02Score\" value=\"2147483647\"/>"
              "</profile>");
    restart();
    EXPECT_EQ(data->getPlayerPoint(), CGlobalData::kMaxPlayerPoint);
    EXPECT_EQ(data->getPlayerSpeed(), 20);
    EXPECT_EQ(data->getScoreByLevel(1), 2147483647);
    // The two scores add up to 4294967294, beyond a 32-bit int, so the total must stop at the
    // largest int and not wrap to a negative number.
    EXPECT_EQ(data->getTotalScore(), 2147483647);
    data->setSelectedPlayerID(0);
    EXPECT_EQ(data->getCurUnlockLevel(), 1);
}

// A profile that parses but lacks "isExisted" (one flipped bit, or a hand edit) used to be taken as a
// first run: first-run values replaced the player's, and the next save put them in the backup too.
TEST_F(DataTest, AProfileWithoutIsExistedKeepsItsProgressThroughEverySave) {
    closeGame();
    const std::string progress =
        "<profile><int key=\"PlayerSpeed\" value=\"12\"/><int key=\"Level01Score\" value=\"4500\"/>"
        "<int key=\"Plane00LevelUnlock\" value=\"4\"/><int key=\"PlaneUnlock\" value=\"1\"/></profile>";
    writeFile(profilePath(), progress);
    restart();
    EXPECT_EQ(data->getPlayerSpeed(), 12);
    EXPECT_EQ(data->getScoreByLevel(1), 4500);
    EXPECT_EQ(data->getPlayerArmor(), 5);  // missing keys read as their first-run values
    data->setSelectedPlayerID(0);
    EXPECT_EQ(data->getCurUnlockLevel(), 4);

    // Two saves: the second makes the first one's file the backup. Neither holds a reset profile.
    data->setMusicVolume(0.75f);
    data->setOption();
    // Puts the first save on disk by itself, so the next one has a finished file to turn into the
    // backup.
    store->flush();
    data->setPlayerAttack(9);
    data->saveFighterConfigure();
    closeGame();
    for (const std::string& file : {profilePath(), profilePath() + ".bak"}) {
        // Reading each file through its own store, the backup included, checks its content
        // directly without CGlobalData filling in defaults.
        vx::Store saved;
        saved.setPath(file);
        EXPECT_EQ(saved.getInt("PlayerSpeed"), 12) << file;
        EXPECT_EQ(saved.getInt("Level01Score"), 4500) << file;
        EXPECT_EQ(saved.getInt("Plane00LevelUnlock"), 4) << file;
    }
}

// Only a profile that is not there at all is a first run; a lost file with a backup is not.
TEST_F(DataTest, AMissingProfileWithABackupLoadsTheBackup) {
    data->setPlayerSpeed(14);
    data->saveFighterConfigure();
    store->flush();  // on disk before the next save, so the backup holds it
    data->setPlayerArmor(3);
    data->saveFighterConfigure();
    closeGame();
    std::remove(profilePath().c_str());
    CaptureStderr();
    restart();
    const std::string err = GetCapturedStderr();
    // Speed 14 was in the first save and so in the backup. Had the two saves merged, the backup
    // could still be the first-run profile with speed 5.
    EXPECT_EQ(data->getPlayerSpeed(), 14);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("loaded the backup"), std::string::npos) << err;
    // The next save puts the profile back; the backup it came from is not replaced by it.
    data->setPlayerBouns(8);
    data->saveFighterConfigure();
    closeGame();
    EXPECT_EQ(onDiskAt(profilePath()).getInt("PlayerBouns"), 8);
    // The values recovered from the backup must be written along with the new bonus, or the
    // restored profile would lose them again.
    EXPECT_EQ(onDiskAt(profilePath()).getInt("PlayerSpeed"), 14);
}

}  // namespace

// What a replay keeps of the profile comes from the profile's own table: every value the first run
// writes but the sound options, each once and by its type.
TEST_F(DataTest, PlayValuesAreTheStoredValuesButTheSoundOptions) {
    vx::Store& disk = onDisk();
    const std::vector<CGlobalData::StoredValue> values = CGlobalData::playProfileValues();
    std::map<std::string, vx::Store::Type> byKey;
    for (const CGlobalData::StoredValue& v : values) {
        EXPECT_TRUE(disk.has(v.key)) << v.key;
        byKey[v.key] = v.type;
    }
    // A key listed twice takes one place in the map, so the sizes differ if there is a duplicate.
    EXPECT_EQ(byKey.size(), values.size());  // none twice
    // 14 + 7 + 8 + 6 = 35. A value added to or dropped from the replay's list changes this sum, so
    // the number has to be updated with it.
    EXPECT_EQ(values.size(), 35u);  // 14 single values, 7 level points, 8 best scores, 6 plane reaches
    for (const char* sound : {"Music", "FX", "MusicValue", "FXValue"}) EXPECT_EQ(byKey.count(sound), 0u) << sound;
    using Type = vx::Store::Type;
    const std::pair<const char*, Type> expected[] = {
        {"isExisted", Type::Bool},    {"PlayerPoint", Type::Int},        {"PlayerBouns", Type::Int},
        {"Touch", Type::Bool},        {"Double", Type::Bool},            {"Difficulty", Type::Float},
        {"Level07Point", Type::Int},  {"Level08Score", Type::Int},       {"LevelUnlock", Type::Int},
        {"PlaneUnlock", Type::Int},   {"Plane05LevelUnlock", Type::Int}, {"Assist", Type::Int},
    };
    for (const auto& [key, type] : expected) {
        // Must stop the test on a missing key: the lookup with [] on the next line would insert it
        // with a default type.
        ASSERT_EQ(byKey.count(key), 1u) << key;
        EXPECT_EQ(byKey[key], type) << key;
    }
}
