#pragma once

#include <cstddef>
#include <string>

// The longest run a command line or a replay may ask for: about 19 days of game time.
inline constexpr long kMaxRunFrames = 100'000'000;

// Replays and input scripts are read whole before a run. Far above what a day of play records.
inline constexpr std::size_t kMaxRunFileBytes = std::size_t{64} << 20;

// Reads the replay or input script at `path` (`what` names it in the error: "replay", "input
// script"). Refuses, with one line in `error`, a folder, anything that is not a regular file (a pipe
// or a device would be read without end, or wait for a writer forever) and a file above
// kMaxRunFileBytes.
bool readRunFile(const std::string& path, const std::string& what, std::string& text, std::string& error);
