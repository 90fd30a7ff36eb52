#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "InputScript.h"
#include "engine/Store.h"

// A recorded run: what it started from (the game's version, the seed, the battle shortcut, the
// profile values that change play) and what the player did (the input script), then what it must
// come to: the state hash every kCheckInterval frames and the ending.
struct Replay {
    static constexpr long kCheckInterval = 600;  // ten seconds of play

    struct ProfileEntry {
        std::string key;
        vx::Store::Value value;
    };
    struct Check {
        long frame = 0;
        uint64_t hash = 0;
        int line = 0;  // where it was read from; 0 for one not read from a file
    };
    struct Ending {
        long frames = 0;  // steps run
        std::string scene;
        bool ended = false;  // the director ended (the game was quit from its own menu)
        int battleState = -1;  // -1: no battle ran at the end
        long long score = 0;
        int lives = 0;
        uint64_t hash = 0;
    };

    std::string version;
    long seed = 0;
    std::optional<int> battleLevel, battlePlane;
    std::vector<ProfileEntry> profile;
    std::vector<ScriptEvent> events;
    std::vector<Check> checks;
    Ending ending;
};

// The game's version a replay is tied to.
const char* gameVersion();

// The text of the file. Each check line also carries a digest of the lines written since the check
// before it, so that an edit anywhere is found and placed.
std::string formatReplay(const Replay& replay);

struct ReplayRead {
    Replay replay;
    std::string error;          // one line; empty when the replay is good
    bool otherVersion = false;  // the error says only that another version made it
};

// Reads a replay; refuses one from another version of the game before reading further.
ReplayRead parseReplay(std::string_view text, const std::string& expectedVersion = gameVersion());

// One line on the ending, as the replay's verdict prints it.
std::string describeEnding(const Replay::Ending& ending);
