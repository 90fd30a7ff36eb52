#pragma once

#include <string>
#include <vector>

#include "Human.h"
#include "InputScript.h"
#include "ReactivePilot.h"

class GameSession;

namespace pilot {

// When a flight stops.
struct FlightGoal {
    bool endless = false;
    int cycles = 2;          // endless: boss cycles to fly through
    long frameCap = 40000;   // nobody's boss fight lasts longer
    long stopAtLossFrom = -1;  // stop at a plane lost from this frame on (the search undoes it); -1 never
};

// One flight from the battle's start: the prefix's events are given back as they were until
// `branch`, and from there on the reactive pilot flies in `style`, within `human`'s limits if on.
struct FlightPlan {
    std::vector<ScriptEvent> prefix;
    long branch = 0;
    Style style;
    HumanLimits human;
};

struct Loss {
    long frame = 0;
    std::string cause;  // what was closest to the plane the frame before
};

struct FlightResult {
    bool cleared = false;   // the level's result counted (campaign) or the cycles flown (endless)
    bool gameOver = false;
    long frames = 0;        // steps run since the start of the program
    long battleFrames = 0;  // steps in the battle
    long long score = 0;
    int killPercent = 0;
    int cycles = 0;
    std::vector<Loss> losses;
    // Frames worth a picture: each boss a few seconds after it arrived, the landing, the result.
    std::vector<long> bossFrames;
    long landingFrame = -1, resultFrame = -1;
    std::string stop;  // why the flight ended
    std::vector<ScriptEvent> events;  // all input of the run, from the program's start

    std::string serialise() const;
    static bool parse(const std::string& text, FlightResult& out);
};

// Flies from `frame` (the steps run so far) until the goal says stop.
FlightResult fly(GameSession& session, long frame, long battleStart, const FlightPlan& plan, const FlightGoal& goal);

}  // namespace pilot
