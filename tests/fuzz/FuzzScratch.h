#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzChecks.h"

// A folder of the target's own for the files it feeds the code under test, made on first use and
// removed at exit. On tmpfs where there is one: fsync costs nothing there, and a fuzzer runs many
// thousand inputs a second.
inline const std::string& scratchFolder() {
    static const std::string path = [] {
        struct stat info;
        std::string pattern = std::string(::stat("/dev/shm", &info) == 0 ? "/dev/shm" : "/tmp") + "/vx-fuzz-XXXXXX";
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
        return pattern;
    }();
    static const bool removedAtExit = (std::atexit([] { std::filesystem::remove_all(path); }), true);
    (void)removedAtExit;
    return path;
}
