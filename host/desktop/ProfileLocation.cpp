/*
 * Gives the folder part of a path by cutting it at the last slash.
 */
#include "ProfileLocation.h"

std::string folderOf(const std::string& file) {
    const auto slash = file.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return file.substr(0, slash);
}
