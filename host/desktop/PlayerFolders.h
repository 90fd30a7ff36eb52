#pragma once

#include <string>

// Where the player's own files go: the profile's folder (the data folder) and the pictures folder.

// The folder holding `file` ("." for a bare name).
std::string folderOf(const std::string& file);

// Where F12 screenshots go: "Vantorix" inside the pictures folder, which is `picturesDir`
// ($XDG_PICTURES_DIR) when absolute, else the XDG_PICTURES_DIR line of `userDirs` (the text of
// xdg-user-dirs' user-dirs.dirs, "$HOME/..." or absolute), else `home`/Pictures. Empty when there
// is no home either.
std::string screenshotFolder(const char* picturesDir, const std::string& userDirs, const std::string& home);

// The same for this process's environment and files.
std::string screenshotFolderFromEnvironment();

// A free name "vantorix-YYYYMMDD-HHMMSS.png" (then "-2", "-3" ...) for a screenshot taken now.
std::string newScreenshotPath(const std::string& folder);
