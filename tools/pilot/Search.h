#pragma once

#include "Flight.h"

class GameSession;

namespace pilot {

struct SearchOutcome {
    FlightResult best;
    int attempts = 0;
    double seconds = 0;
};

// Flies the battle from its start, and where a plane is lost goes back a little and flies again in
// other styles until the loss is gone, backing further when that fails, until the level is cleared
// without loss or the budget is spent; a loss it cannot undo is kept and the search goes on after
// it. Each flight runs in a forked copy of this process taken at the battle's start, so every one
// starts from the same state, and the prefix it shares with the best flight so far is replayed, not
// re-decided. With a budget of 0 it flies once, reactively. Every flight keeps within `human`.
SearchOutcome search(GameSession& session, long battleStart, const FlightGoal& goal, double budgetSeconds,
                     const HumanLimits& human = {});

// Plays the chosen flight's events once more in a forked copy and lets the recording write the replay
// there. Returns true when that run came to the same end.
bool writeReplay(GameSession& session, long battleStart, const FlightResult& flight);

}  // namespace pilot
