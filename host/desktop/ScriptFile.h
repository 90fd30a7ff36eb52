#pragma once

#include <string>

#include "InputScript.h"

// Reads and parses the input script at `path` for --input, in a window or headless. False, with a
// one-line message on stderr, when it cannot be read or does not parse.
bool loadScriptFile(const std::string& path, InputScript& script);
