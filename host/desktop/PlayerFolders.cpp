/*
 * Works out folders and file names for the player's files from paths, environment variables and
 * the user-dirs file. The environment is read in one function, which passes plain values to the
 * one that chooses the pictures folder, so that choice depends on its arguments alone. A new
 * screenshot's name is then built from a folder, the local time and a look at which files exist.
 */
#include "PlayerFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace {

// The value of `name` in user-dirs.dirs: NAME="$HOME/dir" or NAME="/dir"; empty when absent or odd.
std::string userDir(const std::string& text, const std::string& name, const std::string& home) {
    std::istringstream lines(text);
    std::string line, found;
    while (std::getline(lines, line)) {
        const auto start = line.find_first_not_of(" \t");
        // The two extra characters are the equals sign and the opening quote, so a longer name
        // that starts the same way does not match.
        if (start == std::string::npos || line.compare(start, name.size() + 2, name + "=\"") != 0) continue;
        const auto open = start + name.size() + 2, close = line.find('"', open);
        if (close == std::string::npos) continue;
        std::string value = line.substr(open, close - open);
        // With home "/home/me", "$HOME/Art" becomes "/home/me/Art"; 5 is the length of "$HOME".
        // Other values must be absolute or the line is skipped.
        if (value.rfind("$HOME", 0) == 0 && !home.empty()) {
            value = home + value.substr(5);
        } else if (value.empty() || value[0] != '/') {
            continue;
        }
        found = value;  // the last line wins, as when the file is sourced
    }
    while (found.size() > 1 && found.back() == '/') found.pop_back();
    return found;
}

// An unset or empty HOME falls back to the password database; the result is empty if that has
// nothing either.
std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

std::string folderOf(const std::string& file) {
    const auto slash = file.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // For "/a.txt" the text before the slash is empty, so the root is named outright.
    if (slash == 0) return "/";
    return file.substr(0, slash);
}

std::string screenshotFolder(const char* picturesDir, const std::string& userDirs, const std::string& home) {
    std::string pictures;
    if (picturesDir && picturesDir[0] == '/') {
        pictures = picturesDir;
    } else {
        pictures = userDir(userDirs, "XDG_PICTURES_DIR", home);
        // xdg-user-dirs writes "$HOME/" for a folder it has switched off: that is no pictures folder.
        if (pictures.empty() || pictures == home) pictures = home.empty() ? "" : home + "/Pictures";
    }
    if (pictures.empty()) return {};
    while (pictures.size() > 1 && pictures.back() == '/') pictures.pop_back();
    return pictures + "/Vantorix";
}

std::string screenshotFolderFromEnvironment() {
    const std::string home = homeFolder();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored. If the file cannot be opened its text is empty, and
    // the choice falls through to the home folder's Pictures.
    const std::string configDir = config && config[0] == '/' ? config : home + "/.config";
    std::ifstream in(configDir + "/user-dirs.dirs");
    std::stringstream text;
    text << in.rdbuf();
    return screenshotFolder(std::getenv("XDG_PICTURES_DIR"), text.str(), home);
}

// Picks a name without creating the file.
std::string newScreenshotPath(const std::string& folder) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = folder + "/vantorix-" + stamp;
    std::string path = base + ".png";
    // The stamp counts whole seconds, so a second picture within the same second gets "-2", the
    // next "-3".
    for (int n = 2; exists(path); ++n) path = base + "-" + std::to_string(n) + ".png";
    return path;
}
