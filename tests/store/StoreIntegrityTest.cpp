// The checksum, saving through links, temporary names, the lock and the writer thread.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/Store.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

int lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

bool isLink(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

class StoreIntegrity : public ::testing::Test {
  protected:
    void SetUp() override { path = folder.file("profile.xml"); }

    // Saves `level` (and a few more keys, so the file looks like a profile) through a fresh store.
    void saveLevel(int level, const std::string& at) {
        vx::Store store;
        store.setPath(at);
        store.setInt("level", level);
        store.setInt("Level01Point", 2);
        store.setBool("Music", true);
        store.setFloat("MusicValue", 0.25f);
        ASSERT_TRUE(store.flush());
    }
    int loadLevel(const std::string& at) {
        vx::Store store;
        store.setPath(at);
        return store.getInt("level", -1);
    }

    TempFolder folder;
    std::string path;
};

// One changed byte that still parses used to load silently with a changed value.
TEST_F(StoreIntegrity, DamageThatStillParsesIsCaughtByTheChecksumAndTheBackupIsUsed) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"a value", "value=\"7\"", "value=\"6\""},
        {"a key", "Level01Point", "Level01Roint"},
        {"an element name", "<int key=\"level\"", "<inu key=\"level\""},
        {"a float", "value=\"0.25\"", "value=\"0.35\""},
        {"a bool", "value=\"true\"", "value=\"false\""},
        {"the checksum itself", "checksum=\"", "checksum=\"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saveLevel(6, path);
        saveLevel(7, path);  // the backup now holds 6
        std::string text = readFile(path);
        ASSERT_NE(text.find("checksum=\""), std::string::npos);
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::strlen(c.from), c.to);
        if (std::string(c.what) == "the checksum itself") text.erase(text.find("checksum=\"") + 18, 1);
        writeFile(path, text);

        CaptureStderr();
        EXPECT_EQ(loadLevel(path), 6);
        const std::string err = GetCapturedStderr();
        EXPECT_EQ(lines(err), 1) << err;
        EXPECT_NE(err.find("unreadable"), std::string::npos) << err;
        EXPECT_EQ(readFile(path + ".corrupt"), text);
        std::filesystem::remove(path + ".corrupt");
        std::filesystem::remove(path + ".bak");
    }
}

TEST_F(StoreIntegrity, ProfilesWrittenBeforeTheChecksumStillLoad) {
    writeFile(path,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<profile version=\"1\">\n"
              "    <bool key=\"isExisted\" value=\"true\"/>\n    <int key=\"level\" value=\"3\"/>\n</profile>\n");
    CaptureStderr();
    EXPECT_EQ(loadLevel(path), 3);
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_FALSE(fileExists(path + ".corrupt"));
}

TEST_F(StoreIntegrity, KeysWithControlCharactersReadBackAsTheyWere) {
    vx::Store store;
    store.setPath(path);
    for (const std::string key : {"cr\rhere", "crlf\r\n", "tab\there", "\x01low"}) store.setInt(key, 5);
    ASSERT_TRUE(store.flush());
    vx::Store again;
    again.setPath(path);
    CaptureStderr();
    for (const std::string key : {"cr\rhere", "crlf\r\n", "tab\there", "\x01low"})
        EXPECT_EQ(again.getInt(key, -1), 5) << key;
    EXPECT_EQ(GetCapturedStderr(), "");
}

// The first save used to replace the link with a plain file, and the link's target never heard of it.
TEST_F(StoreIntegrity, SavesGoThroughASymbolicLinkToItsTarget) {
    std::filesystem::create_directories(folder.file("synced"));
    const std::string target = folder.file("synced/real.xml");
    struct Case {
        const char* what;
        std::string link;
        std::string pointsAt;
    };
    const Case cases[] = {
        {"absolute", path, target},
        {"relative", folder.file("relative.xml"), "synced/real.xml"},
        {"chain", folder.file("chain.xml"), path},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(target);
        std::filesystem::remove(target + ".bak");
        if (!isLink(c.link)) std::filesystem::create_symlink(c.pointsAt, c.link);
        saveLevel(1, c.link);  // the target does not exist yet: a dangling link is followed too
        saveLevel(2, c.link);
        EXPECT_TRUE(isLink(c.link));
        EXPECT_EQ(loadLevel(target), 2);
        EXPECT_EQ(loadLevel(target + ".bak"), 1);
        EXPECT_EQ(loadLevel(c.link), 2);
    }
    // Nothing but the links themselves beside them: temporaries and the backup live with the target.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"chain.xml", "profile.xml", "relative.xml", "synced"}));
}

TEST_F(StoreIntegrity, ADamagedTargetBehindALinkIsKeptAsideAndTheLinkStays) {
    std::filesystem::create_directories(folder.file("synced"));
    const std::string target = folder.file("synced/real.xml");
    std::filesystem::create_symlink(target, path);
    saveLevel(4, path);
    saveLevel(5, path);
    writeFile(target, "damaged");
    CaptureStderr();
    EXPECT_EQ(loadLevel(path), 4);
    GetCapturedStderr();
    EXPECT_EQ(readFile(target + ".corrupt"), "damaged");
    EXPECT_TRUE(isLink(path));
    saveLevel(6, path);
    EXPECT_EQ(loadLevel(target), 6);
}

// A link to a pipe, a folder or a device used to end with a plain file renamed over the thing it
// points at (as root, over /dev/zero). Such a target stays what it is: the game plays on from a
// backup, beside the target or beside the name the player gave, and saves nothing.
TEST_F(StoreIntegrity, ATargetThatIsNotARegularFileIsNeverReplaced) {
    enum class Kind { Pipe, Folder };
    enum class Backup { None, BesideTarget, BesideLink };
    struct Case {
        const char* what;
        Kind kind;
        bool throughLink;
        Backup backup;
        int expectedLevel;
    };
    const Case cases[] = {
        {"pipe behind a link, backup beside the link", Kind::Pipe, true, Backup::BesideLink, 7},
        {"pipe behind a link, backup beside the pipe", Kind::Pipe, true, Backup::BesideTarget, 7},
        {"pipe behind a link, no backup", Kind::Pipe, true, Backup::None, -1},
        {"pipe named directly, with its backup", Kind::Pipe, false, Backup::BesideTarget, 7},
        {"folder behind a link, backup beside the link", Kind::Folder, true, Backup::BesideLink, 7},
        {"folder named directly, no backup", Kind::Folder, false, Backup::None, -1},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string target = folder.file("other/thing" + std::to_string(number));
        const std::string given =
            c.throughLink ? folder.file("given" + std::to_string(number) + ".xml") : target;
        ++number;
        std::filesystem::create_directories(folder.file("other"));
        if (c.kind == Kind::Pipe) {
            ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
        } else {
            std::filesystem::create_directories(target);
        }
        if (c.throughLink) std::filesystem::create_symlink(target, given);
        if (c.backup != Backup::None) {
            vx::Store writer;
            writer.setPath(folder.file("backup.xml"));
            writer.setInt("level", 7);
            ASSERT_TRUE(writer.flush());
            std::filesystem::rename(folder.file("backup.xml"),
                                    (c.backup == Backup::BesideLink ? given : target) + ".bak");
        }
        const auto namesBefore = namesIn(folder.file("other"));

        vx::Store store(vx::Store::Sharing::Exclusive);
        store.setPath(given);
        CaptureStderr();
        EXPECT_EQ(store.getInt("level", -1), c.expectedLevel);
        EXPECT_TRUE(store.isReadOnly());
        store.setInt("level", 8);
        EXPECT_FALSE(store.flush());
        const std::string err = GetCapturedStderr();

        EXPECT_EQ(lines(err), 1) << err;
        EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
        EXPECT_NE(err.find("without saving"), std::string::npos) << err;
        struct stat info;
        ASSERT_EQ(::lstat(target.c_str(), &info), 0);
        EXPECT_TRUE(c.kind == Kind::Pipe ? S_ISFIFO(info.st_mode) : S_ISDIR(info.st_mode));
        if (c.throughLink) {
            EXPECT_TRUE(isLink(given));
        }
        // Nothing written beside the target: no lock, no temporary, no copy of it.
        EXPECT_EQ(namesIn(folder.file("other")), namesBefore);
    }
}

// Every save writes a temporary of its own; those a killed process left behind go at the next load,
// those of a running process stay.
TEST_F(StoreIntegrity, TemporaryNamesAreUniqueAndStaleOnesAreRemoved) {
    saveLevel(1, path);
    const pid_t gone = [] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        int status = 0;
        ::waitpid(child, &status, 0);
        return child;
    }();
    const std::string stale = path + ".tmp-" + std::to_string(gone) + "-0";
    const std::string live = path + ".tmp-" + std::to_string(::getppid()) + "-0";
    const std::string old = path + ".tmp";  // an earlier build's fixed name: not ours to judge
    for (const std::string& leftover : {stale, live, old}) writeFile(leftover, "<profile><int");
    EXPECT_EQ(loadLevel(path), 1);
    EXPECT_FALSE(fileExists(stale));
    EXPECT_TRUE(fileExists(live));
    EXPECT_TRUE(fileExists(old));
    saveLevel(2, path);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"profile.xml", "profile.xml.bak", "profile.xml.tmp",
                                                                 "profile.xml.tmp-" + std::to_string(::getppid()) + "-0"}));
}

TEST_F(StoreIntegrity, ASecondExclusiveStoreSaysSoOnceAndSavesNothing) {
    vx::Store first(vx::Store::Sharing::Exclusive);
    first.setPath(path);
    first.setInt("level", 1);
    ASSERT_TRUE(first.flush());
    EXPECT_FALSE(first.isReadOnly());

    vx::Store second(vx::Store::Sharing::Exclusive);
    second.setPath(path);
    CaptureStderr();
    EXPECT_EQ(second.getInt("level"), 1);  // it reads the profile as it is
    second.setInt("level", 99);
    second.save();
    EXPECT_FALSE(second.flush());
    const std::string err = GetCapturedStderr();
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_NE(err.find("in use by another running game"), std::string::npos) << err;
    EXPECT_TRUE(second.isReadOnly());
    EXPECT_EQ(loadLevel(path), 1);

    first.setInt("level", 2);
    EXPECT_TRUE(first.flush());
    // Once the first lets go, a store that loads afresh may save.
    first.setPath(folder.file("elsewhere.xml"));
    second.setPath(path);
    second.setInt("level", 3);
    EXPECT_TRUE(second.flush());
    EXPECT_EQ(loadLevel(path), 3);
}

TEST_F(StoreIntegrity, SavesAreWrittenInOrderAndNoneIsLostWhenTheStoreCloses) {
    {
        vx::Store store;
        store.setPath(path);
        for (int level = 1; level <= 200; ++level) {
            store.setInt("level", level);
            store.save();  // hands over and returns; the writer catches up on its own
        }
    }
    EXPECT_EQ(loadLevel(path), 200);
    // Saves still waiting when a newer one came were folded into it; a backup, if any write came
    // before the last, holds an earlier level.
    if (fileExists(path + ".bak")) {
        const int backup = loadLevel(path + ".bak");
        EXPECT_GE(backup, 1);
        EXPECT_LT(backup, 200);
    }
    EXPECT_FALSE(fileExists(path + ".corrupt"));
}

TEST_F(StoreIntegrity, AFailedBackgroundSaveIsReportedAndTriedAgainByTheNextSave) {
    const std::string blocker = folder.file("blocker");
    writeFile(blocker, "a file, not a folder");
    vx::Store store;
    store.setPath(blocker + "/profile.xml");
    store.setInt("x", 1);
    CaptureStderr();
    store.save();
    EXPECT_FALSE(store.flush());
    const std::string err = GetCapturedStderr();
    EXPECT_GE(lines(err), 1) << err;
    EXPECT_NE(err.find("could not save"), std::string::npos) << err;

    std::filesystem::remove(blocker);
    std::filesystem::create_directory(blocker);
    EXPECT_TRUE(store.flush());  // nothing changed, but the last write failed: it goes out again
    EXPECT_EQ(readFile(blocker + "/profile.xml").empty(), false);
}

int threadsRunning() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

// The count once it has come down to `expected`, or after a second: under qemu-user a joined thread
// leaves /proc/self/task a moment after the join returns.
int threadsRunningOnce(int expected) {
    for (int i = 0; i < 100 && threadsRunning() != expected; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return threadsRunning();
}

// A forked copy keeps only the forking thread: a store whose writer still ran would wait for ever in
// the copy. Once the writer is stopped, no thread of the store's runs (an emulator such as qemu-user
// keeps threads of its own in the count, so the count is taken before the store), the copy's saves
// start a writer of its own, and the parent's store still saves after.
TEST_F(StoreIntegrity, AStoppedWriterLeavesOneThreadAndAForkedCopyStillFlushes) {
    const int before = threadsRunning();
    vx::Store store;
    store.setPath(path);
    store.setInt("level", 1);
    store.save();
    store.stopWriter();
    EXPECT_EQ(loadLevel(path), 1);  // what was handed over is on disk
    ASSERT_EQ(threadsRunningOnce(before), before);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(30);  // a flush that hangs fails the test instead of holding it
        store.setInt("level", 2);
        ::_exit(store.flush() ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the copy's flush did not return";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(loadLevel(path), 2);

    store.setInt("level", 3);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(loadLevel(path), 3);
}

}  // namespace
