#pragma once

#include <optional>
#include <string>

// What a run of the game is started with, whichever host starts it: where the profile is, the
// language, the seed, the battle shortcut and the replay to record or check.
struct SessionOptions {
    bool headless = false;
    bool timings = false;
    long frames = -1;  // headless: steps to run
    std::optional<long> seed;
    std::string profilePath;         // empty: the default location
    std::optional<int> language;     // 1 Chinese, 0 English; unset: from the environment
    std::optional<int> battleLevel;  // level index 0-7 (7 the endless level)
    std::optional<int> battlePlane;  // plane kind 0-5
    std::string recordPath;          // --record: write a replay of the run here
    std::string replayPath;          // --replay: play this replay back
};
