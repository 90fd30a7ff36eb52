#pragma once

#include <string>

// "$XDG_DATA_HOME/vantorix/profile.xml" when that variable holds an absolute path, else
// "$HOME/.local/share/vantorix/profile.xml"; empty when neither is known. Null means unset.
std::string defaultProfilePath(const char* xdgDataHome, const char* home);

// The same from the process's environment (the home folder from the user database when HOME is unset).
std::string defaultProfilePathFromEnvironment();

// The folder holding `file` ("." for a bare name).
std::string folderOf(const std::string& file);
