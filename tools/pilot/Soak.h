#pragma once

class GameSession;

namespace pilot {

// The endless level flown by the reactive pilot for `hours` of game time, headless. After a game
// over the pilot presses the back key, as a player would, and the battle is started again the way
// --battle starts it. Prints a JSON line every simulated hour (frames, frames per second, resident
// memory) and one at the end; returns the exit code.
int soak(GameSession& session, long frame, int plane, double hours);

}  // namespace pilot
