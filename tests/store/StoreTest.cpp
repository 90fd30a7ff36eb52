/*
 * Drives vx::Store through real files in a temporary folder and checks both what the getters
 * return and what is left on disk. The usual path is to set values on one store, flush them, then
 * read them back through a second store, so that memory cannot stand in for the file. Loading
 * happens at a store's first use and not in setPath(), which is why the damage tests can put bytes
 * in place after the fixture has set the path, and why they start capturing stderr before the
 * first getter. The parameterised tests at the end of the damage and path sections take their
 * inputs and expected results from tables.
 */
#include <sys/stat.h>
#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/Store.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path = folder.file("profile.xml");
        // No file exists yet at this point. A test may still write one afterwards and have it
        // loaded, as long as it does so before the store's first read.
        store.setPath(path);
    }

    // A second store on the same file sees only what was flushed.
    vx::Store& reopened() {
        // Setting the same path again discards what `again` had loaded, so a second call in one
        // test sees the newest flush.
        again.setPath(path);
        // It is the same object each time: a reference kept from an earlier call also shows the
        // reloaded values.
        return again;
    }

    // Declared ahead of the stores because members are destroyed in reverse order: a store that
    // still finishes a write while closing does so before its folder object goes.
    TempFolder folder;
    std::string path;
    vx::Store store;
    vx::Store again;
};

// Compares bytes because == calls 0.0f and -0.0f equal, which would hide a lost sign.
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(StoreTest, EveryTypeRoundTripsExactly) {
    const int ints[] = {0, 1, -1, 42, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // These are the values a short decimal form tends to lose: the sign of zero, fractions with no
    // exact binary form, the smallest denormal and the infinities.
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            1.0f / 3.0f,
                            3.14159274f,
                            -123456.789f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (size_t i = 0; i < std::size(ints); ++i) store.setInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) store.setFloat("float" + std::to_string(i), floats[i]);
    store.setBool("yes", true);
    store.setBool("no", false);
    ASSERT_TRUE(store.flush());

    vx::Store& loaded = reopened();
    // The fallback 7 is in neither table, so a key that was lost cannot pass for one that was
    // read.
    for (size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(loaded.getInt("int" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) {
        const float back = loaded.getFloat("float" + std::to_string(i), 7.0f);
        EXPECT_TRUE(sameBits(back, floats[i])) << "wrote " << floats[i] << ", read " << back;
    }
    // Each fallback is the opposite of the stored value, for the same reason.
    EXPECT_TRUE(loaded.getBool("yes", false));
    EXPECT_FALSE(loaded.getBool("no", true));

    // NaN stays out of the table since its exact bits are not promised, only that it reads back as
    // some NaN. A missing key would give 0.0f and fail.
    store.setFloat("nan", std::nanf(""));
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(std::isnan(reopened().getFloat("nan")));
}

TEST_F(StoreTest, KeysWithMarkupAndUnicodeSurvive) {
    // The empty key counts as a key like the others. Outer spaces must not be trimmed, and the
    // line break needs escaping in the file, because an XML parser turns a raw one inside an
    // attribute into a space.
    const std::vector<std::string> keys = {
        "", "with space", "a<b>&\"c'", "  padded  ", "\xE5\x88\x86\xE6\x95\xB0", "line\nbreak"};
    // Each key gets its own number, 100 for the first and 105 for the last, so two keys that
    // collapsed into one would show up as a wrong value.
    for (size_t i = 0; i < keys.size(); ++i) store.setInt(keys[i], static_cast<int>(i) + 100);
    ASSERT_TRUE(store.flush());
    vx::Store& loaded = reopened();
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(loaded.getInt(keys[i], -1), static_cast<int>(i) + 100);
}

TEST_F(StoreTest, MissingKeysGiveTheFallback) {
    EXPECT_FALSE(store.has("nothing"));
    EXPECT_EQ(store.getInt("nothing"), 0);
    EXPECT_EQ(store.getInt("nothing", -5), -5);
    EXPECT_FALSE(store.getBool("nothing"));
    EXPECT_TRUE(store.getBool("nothing", true));
    EXPECT_EQ(store.getFloat("nothing"), 0.0f);
    EXPECT_EQ(store.getFloat("nothing", 0.5f), 0.5f);
    // Asking must not create the key.
    EXPECT_FALSE(store.has("nothing"));
    // A stored 0 equals the default fallback, so has() and the fallback of -5 below are what tell
    // it from a missing key.
    store.setInt("nothing", 0);
    EXPECT_TRUE(store.has("nothing"));
    EXPECT_EQ(store.getInt("nothing", -5), 0);
}

TEST_F(StoreTest, ValuesOfAnotherTypeAreConverted) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*set)(vx::Store&);
        int asInt;
        bool asBool;
        float asFloat;
    };
    // Floats are cut towards zero, so -2.7 gives -2 and not -3. 1e30 does not fit an int and is
    // held at the maximum, where a bare cast would be undefined. As a bool, anything but zero is
    // true.
    const Case cases[] = {
        {"int 3", [](vx::Store& s) { s.setInt("k", 3); }, 3, true, 3.0f},
        {"int 0", [](vx::Store& s) { s.setInt("k", 0); }, 0, false, 0.0f},
        {"bool true", [](vx::Store& s) { s.setBool("k", true); }, 1, true, 1.0f},
        {"float 2.7", [](vx::Store& s) { s.setFloat("k", 2.7f); }, 2, true, 2.7f},
        {"float -2.7", [](vx::Store& s) { s.setFloat("k", -2.7f); }, -2, true, -2.7f},
        {"float huge", [](vx::Store& s) { s.setFloat("k", 1e30f); }, std::numeric_limits<int>::max(), true,
         1e30f},
    };
    for (const Case& c : cases) {
        // The cases share the key "k", so each setter also has to replace the type left by the
        // case before it.
        c.set(store);
        EXPECT_EQ(store.getInt("k", 99), c.asInt) << c.what;
        EXPECT_EQ(store.getBool("k", !c.asBool), c.asBool) << c.what;
        EXPECT_EQ(store.getFloat("k", 99.0f), c.asFloat) << c.what;
    }
}

TEST_F(StoreTest, SetPathDropsUnsavedValuesAndLoadsTheNewFile) {
    store.setInt("saved", 1);
    ASSERT_TRUE(store.flush());
    // Never flushed, so it lives only in memory, and the switch to the other path below must drop
    // it instead of writing it to either file.
    store.setInt("unsaved", 2);
    const std::string other = folder.file("other.xml");
    store.setPath(other);
    EXPECT_EQ(store.path(), other);
    EXPECT_FALSE(store.has("saved"));
    store.setPath(path);
    EXPECT_EQ(store.getInt("saved"), 1);
    EXPECT_FALSE(store.has("unsaved"));
}

TEST_F(StoreTest, FlushBeforeAnyReadKeepsTheFileIntact) {
    store.setInt("score", 1234);
    ASSERT_TRUE(store.flush());
    vx::Store& fresh = reopened();
    // This store has read nothing yet. If flush() wrote out its still empty set of values, the
    // score on disk would be gone.
    ASSERT_TRUE(fresh.flush());
    EXPECT_EQ(reopened().getInt("score"), 1234);
}

TEST_F(StoreTest, MissingFoldersAreCreated) {
    const std::string deep = folder.file("a/b/c/profile.xml");
    store.setPath(deep);
    store.setInt("x", 5);
    ASSERT_TRUE(store.flush());
    vx::Store check;
    check.setPath(deep);
    EXPECT_EQ(check.getInt("x"), 5);
}

TEST_F(StoreTest, EachSaveKeepsThePreviousFileAsBackup) {
    store.setInt("round", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(fileExists(path + ".bak"));  // nothing earlier to keep
    const std::string first = readFile(path);
    store.setInt("round", 2);
    ASSERT_TRUE(store.flush());
    // The backup is the earlier file byte for byte, not a fresh write of the old values.
    EXPECT_EQ(readFile(path + ".bak"), first);
    store.setInt("round", 3);
    ASSERT_TRUE(store.flush());
    vx::Store backup;
    // A backup has the same format as a profile, so a store can open it directly. After rounds 1,
    // 2 and 3 the profile holds 3 and the backup 2; round 1 is no longer kept.
    backup.setPath(path + ".bak");
    EXPECT_EQ(backup.getInt("round"), 2);
    EXPECT_FALSE(fileExists(path + ".tmp"));
}

TEST_F(StoreTest, UnchangedStoreDoesNotRewriteTheBackup) {
    store.setInt("round", 1);
    ASSERT_TRUE(store.flush());
    store.setInt("round", 2);
    ASSERT_TRUE(store.flush());
    // The profile now holds 2 and the backup 1. Another write would move the 2 into the backup and
    // lose the only older state.
    store.setInt("round", 2);  // same value: nothing to save
    ASSERT_TRUE(store.flush());
    vx::Store backup;
    backup.setPath(path + ".bak");
    EXPECT_EQ(backup.getInt("round"), 1);
}

TEST_F(StoreTest, FailedSaveReportsOneLineAndKeepsValues) {
    writeFile(folder.file("blocker"), "a file, not a folder");
    // The parent of this path is a regular file, so the folder cannot be created and the save has
    // to fail.
    store.setPath(folder.file("blocker/profile.xml"));
    store.setInt("x", 9);
    CaptureStderr();
    EXPECT_FALSE(store.flush());
    const std::string err = GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("blocker"), std::string::npos) << err;
    EXPECT_EQ(store.getInt("x"), 9);
}

// One damaged profile and what should come of it. `mainFile` is also the exact content expected in
// the copy kept aside.
struct DamageCase {
    const char* name;
    const char* mainFile;
    const char* backupFile;  // nullptr: no backup on disk
    int expectedLevel;       // -1: the key must be missing
    const char* stderrMentions;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of DamageCase.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

// Level 4 differs from the 9 used in damaged profiles and from the fallback -1, so the number read
// shows which source was used. It carries no checksum, and loads all the same.
const char* const kGoodBackup = "<?xml version=\"1.0\"?><profile><int key=\"level\" value=\"4\"/></profile>";

class StoreDamage : public StoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(StoreDamage, DamagedFileIsKeptAsideAndReplaced) {
    const DamageCase& c = GetParam();
    // Written after SetUp() has set the path; the getter below is the first use and triggers the
    // load.
    writeFile(path, c.mainFile);
    if (c.backupFile != nullptr) writeFile(path + ".bak", c.backupFile);

    CaptureStderr();
    const int level = store.getInt("level", -1);
    const std::string err = GetCapturedStderr();

    EXPECT_EQ(level, c.expectedLevel);
    EXPECT_EQ(readFile(path + ".corrupt"), c.mainFile) << "the damaged file must be kept unchanged";
    // The damaged file was moved, not copied, so there is no profile until the next save.
    EXPECT_FALSE(fileExists(path));
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(c.stderrMentions), std::string::npos) << err;

    // The next save writes a sound file and leaves a good backup alone.
    store.setInt("after", 1);
    // With no profile at the path there is nothing to turn into a backup, so this save leaves the
    // existing one untouched, even in the case where it is unreadable too.
    ASSERT_TRUE(store.flush());
    // The level recovered from the backup is now part of the new profile: 4 where the backup was
    // good, still missing otherwise.
    EXPECT_EQ(reopened().getInt("level", -1), c.expectedLevel);
    EXPECT_EQ(reopened().getInt("after"), 1);
    if (c.backupFile != nullptr) {
        EXPECT_EQ(readFile(path + ".bak"), c.backupFile);
    }
}

// A file is rejected as a whole: the truncated case has a readable level 9 but no closing tag, and
// 4 from the backup is expected. In the float cases an accepted value would come back converted to
// int, for example 0 for a half, and not as 4.
const DamageCase kDamageCases[] = {
    {"garbage_with_backup", "\x01\x02 not xml at all", kGoodBackup, 4, "backup"},
    {"truncated_with_backup", "<?xml version=\"1.0\"?><profile><int key=\"level\" value=\"9\"/>", kGoodBackup,
     4, "backup"},
    {"empty_file_with_backup", "", kGoodBackup, 4, "backup"},
    {"garbage_no_backup", "garbage", nullptr, -1, "empty"},
    {"wrong_root_no_backup", "<settings><int key=\"level\" value=\"9\"/></settings>", nullptr, -1, "empty"},
    {"bad_number_bad_backup", "<profile><int key=\"level\" value=\"nine\"/></profile>", "<profile><int", -1,
     "empty"},
    {"bad_bool_with_backup", "<profile><bool key=\"level\" value=\"maybe\"/></profile>", kGoodBackup, 4,
     "backup"},
    {"missing_key_with_backup", "<profile><int value=\"3\"/></profile>", kGoodBackup, 4, "backup"},
    // Floats are read strictly and in the "C" locale whatever the host process set.
    {"float_decimal_comma_with_backup", "<profile><float key=\"level\" value=\"0,5\"/></profile>",
     kGoodBackup, 4, "backup"},
    {"float_overflow_with_backup", "<profile><float key=\"level\" value=\"1e99\"/></profile>",
     kGoodBackup, 4, "backup"},
    {"float_leading_plus_with_backup", "<profile><float key=\"level\" value=\"+0.5\"/></profile>",
     kGoodBackup, 4, "backup"},
};

// The case name becomes the last part of the test name, which GoogleTest requires to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StoreDamage, ::testing::ValuesIn(kDamageCases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST_F(StoreTest, EarlierCorruptCopiesAreNeverOverwritten) {
    const char* damaged[] = {"first damage", "second damage", "third damage"};
    for (const char* bytes : damaged) {
        writeFile(path, bytes);
        // Forces a fresh load. Without it the store would keep the values from the round before
        // and never look at the new bytes.
        store.setPath(path);
        CaptureStderr();
        EXPECT_FALSE(store.has("level"));
        // The text is not needed, but the capture has to end before the next round can start
        // another.
        GetCapturedStderr();
    }
    // The oldest copy keeps the plain name and later ones count up from .1, so the number gives
    // the order of damage.
    EXPECT_EQ(readFile(path + ".corrupt"), damaged[0]);
    EXPECT_EQ(readFile(path + ".corrupt.1"), damaged[1]);
    EXPECT_EQ(readFile(path + ".corrupt.2"), damaged[2]);
}

TEST_F(StoreTest, AFolderAtTheProfilePathIsLeftAlone) {
    // Unlike a damaged file, a folder is not moved aside: it stays in place with its content, and
    // the store refuses to save.
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    writeFile(path + "/keep.txt", "the player's own file");
    CaptureStderr();
    EXPECT_FALSE(store.has("anything"));
    store.setInt("x", 1);
    EXPECT_FALSE(store.flush());
    const std::string err = GetCapturedStderr();
    // One line: it is not a file, so this game plays on without saving.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("without saving"), std::string::npos) << err;
    EXPECT_EQ(readFile(path + "/keep.txt"), "the player's own file");
    EXPECT_FALSE(fileExists(path + ".corrupt"));
}

TEST_F(StoreTest, UnknownElementsFromALaterVersionAreSkipped) {
    writeFile(path,
              "<profile version=\"2\"><text key=\"name\" value=\"ace\"/><int key=\"level\" value=\"3\"/>"
              "</profile>");
    CaptureStderr();
    // An unknown element is no damage: the level after it is still read, with no message and no
    // copy set aside.
    EXPECT_EQ(store.getInt("level"), 3);
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_FALSE(fileExists(path + ".corrupt"));
}

// For the three variables nullptr means unset and "" means set but empty; the table covers both.
struct PathCase {
    const char* name;
    const char* profile;
    const char* dataHome;
    const char* home;
    const char* expected;
};

void PrintTo(const PathCase& c, std::ostream* out) {
    *out << c.name;
}

// Puts the three variables back afterwards, so later tests in this process see the real environment.
class StoreDefaultPath : public ::testing::TestWithParam<PathCase> {
  protected:
    void SetUp() override {
        for (size_t i = 0; i < std::size(kNames); ++i) {
            const char* value = std::getenv(kNames[i]);
            // Copied into a string because later setenv calls may invalidate the pointer from
            // getenv. An empty optional records that the variable was unset, which differs from
            // being empty.
            saved[i] = value == nullptr ? std::nullopt : std::optional<std::string>(value);
        }
    }
    void TearDown() override {
        for (size_t i = 0; i < std::size(kNames); ++i) {
            if (saved[i]) {
                ::setenv(kNames[i], saved[i]->c_str(), 1);
            } else {
                ::unsetenv(kNames[i]);
            }
        }
    }
    static constexpr const char* kNames[] = {"VX_PROFILE", "XDG_DATA_HOME", "HOME"};
    // Runs parallel to kNames by index, so its size has to grow with that list.
    std::optional<std::string> saved[3];
};

void setOrClear(const char* name, const char* value) {
    if (value == nullptr) {
        ::unsetenv(name);
    } else {
        ::setenv(name, value, 1);
    }
}

TEST_P(StoreDefaultPath, FollowsTheEnvironment) {
    const PathCase& c = GetParam();
    setOrClear("VX_PROFILE", c.profile);
    setOrClear("XDG_DATA_HOME", c.dataHome);
    setOrClear("HOME", c.home);
    // Created once the variables are in place, and given no setPath(), so path() reports the
    // default.
    vx::Store store;
    EXPECT_EQ(store.path(), c.expected);
}

// A non-empty VX_PROFILE wins and is used as the full file path. Next comes XDG_DATA_HOME, but
// only as an absolute path: "rel" is passed over and the result falls to .local/share under HOME.
const PathCase kPathCases[] = {
    {"explicit", "/p/profile.xml", "/data", "/home/u", "/p/profile.xml"},
    {"xdg", nullptr, "/data", "/home/u", "/data/vantorix/profile.xml"},
    {"empty_explicit_ignored", "", "/data", "/home/u", "/data/vantorix/profile.xml"},
    {"relative_xdg_ignored", nullptr, "rel", "/home/u", "/home/u/.local/share/vantorix/profile.xml"},
    {"empty_xdg_ignored", nullptr, "", "/home/u", "/home/u/.local/share/vantorix/profile.xml"},
    {"home", nullptr, nullptr, "/home/u", "/home/u/.local/share/vantorix/profile.xml"},
};

INSTANTIATE_TEST_SUITE_P(Cases, StoreDefaultPath, ::testing::ValuesIn(kPathCases),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

}  // namespace
