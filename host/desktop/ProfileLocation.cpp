#include "ProfileLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {
constexpr const char* kProfileInFolder = "vantorix/profile.xml";
}  // namespace

std::string defaultProfilePath(const char* xdgDataHome, const char* home) {
    // The base directory spec says relative values are to be ignored.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/" + kProfileInFolder;
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/" + kProfileInFolder;
    return {};
}

std::string defaultProfilePathFromEnvironment() {
    const char* home = std::getenv("HOME");
    if (!home || home[0] == '\0') {
        if (const passwd* user = getpwuid(getuid())) home = user->pw_dir;
    }
    return defaultProfilePath(std::getenv("XDG_DATA_HOME"), home);
}

std::string folderOf(const std::string& file) {
    const auto slash = file.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return file.substr(0, slash);
}
