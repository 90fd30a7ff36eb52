// Where the player's own files go: screenshots into the pictures folder, the rest beside the profile.
#include "PlayerFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

// One setting of the player's environment and the screenshot folder that should follow from it.
struct FolderCase {
    const char* name;
    const char* picturesVariable;  // $XDG_PICTURES_DIR; null when unset
    const char* userDirs;          // text of user-dirs.dirs
    const char* home;
    // Empty when no folder can be worked out, as in the case without a home folder.
    const char* expected;
};

void PrintTo(const FolderCase& c, std::ostream* out) {
    *out << c.name;
}

class ScreenshotFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(ScreenshotFolder, FollowsTheXdgPicturesFolder) {
    const FolderCase& c = GetParam();
    EXPECT_EQ(screenshotFolder(c.picturesVariable, c.userDirs, c.home), c.expected);
}

// The cases fix the order of choice: an absolute path in the variable, then an absolute or $HOME
// path in user-dirs.dirs, then Pictures under the home folder. An empty or relative variable falls
// through to the file. An entry of just "$HOME/" means the folder is switched off, so the result
// is /home/a/Pictures/Vantorix and not /home/a/Vantorix. Unquoted or relative entries are passed
// over.
INSTANTIATE_TEST_SUITE_P(
    Settings, ScreenshotFolder,
    testing::Values(
        FolderCase{"variable", "/data/pics/", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/a", "/data/pics/Vantorix"},
        FolderCase{"relative_variable_ignored", "pics", "", "/home/a", "/home/a/Pictures/Vantorix"},
        FolderCase{"user_dirs_file", nullptr,
                   "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                   "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                   "/home/a", "/home/a/Bilder/Vantorix"},
        FolderCase{"user_dirs_absolute", "", "  XDG_PICTURES_DIR=\"/srv/photos\"\n", "/home/a", "/srv/photos/Vantorix"},
        FolderCase{"user_dirs_switched_off", nullptr, "XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/a",
                   "/home/a/Pictures/Vantorix"},
        FolderCase{"user_dirs_unusable", nullptr, "XDG_PICTURES_DIR=\"pics\"\nXDG_PICTURES_DIR=broken\n", "/home/a",
                   "/home/a/Pictures/Vantorix"},
        FolderCase{"nothing_set", nullptr, "", "/home/a", "/home/a/Pictures/Vantorix"},
        FolderCase{"no_home", nullptr, "", "", ""}),
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

TEST(PlayerFolders, TheDataFolderIsTheProfilesFolder) {
    EXPECT_EQ(folderOf("/home/a/.local/share/vantorix/profile.xml"), "/home/a/.local/share/vantorix");
    // A bare file name gives the current folder and a file in the root gives "/", so the result is
    // a usable path and not an empty string.
    EXPECT_EQ(folderOf("profile.xml"), ".");
    EXPECT_EQ(folderOf("/profile.xml"), "/");
}

TEST(PlayerFolders, TwoScreenshotsInOneSecondGetTwoNames) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vantorix-shots-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string first = newScreenshotPath(folder.string());
    // The file must exist before the second name is asked for, so that the first name is already
    // taken. Calls this close together usually fall within the same second.
    std::ofstream(first) << "png";
    const std::string second = newScreenshotPath(folder.string());
    EXPECT_NE(first, second);
    EXPECT_EQ(std::filesystem::path(first).parent_path(), folder);
    // With a start position of 0, rfind can match only at the beginning, so this tests the prefix.
    EXPECT_EQ(std::filesystem::path(first).filename().string().rfind("vantorix-", 0), 0u) << first;
    EXPECT_TRUE(second.ends_with(".png")) << second;
    std::filesystem::remove_all(folder);
}

}  // namespace
