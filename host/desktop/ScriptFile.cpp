/*
 * Loads an input script by reading, then parsing; a failed read leaves `script` untouched, a
 * failed parse leaves it with just its error.
 */
#include "ScriptFile.h"

#include <cstdio>

#include "RunFile.h"

bool loadScriptFile(const std::string& path, InputScript& script) {
    std::string text, error;
    if (!readRunFile(path, "input script", text, error)) {
        std::fprintf(stderr, "vantorix: %s\n", error.c_str());
        return false;
    }
    script = parseInputScript(text);
    if (!script.error.empty()) {
        std::fprintf(stderr, "vantorix: %s: %s\n", path.c_str(), script.error.c_str());
        return false;
    }
    return true;
}
