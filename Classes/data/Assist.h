#pragma once

// Assists: settings gentler than the easiest the game itself offers, for a newcomer. They sit
// beside the difficulty slider, which keeps its meaning; an assisted battle is marked as such (its
// replay, its result panel, its own best scores), and with no assist the game is exactly the game.
namespace assist {

// Level 0 is no assist; 1 to kLevels grow gentler.
inline constexpr int kLevels = 3;

// The plane's life, in percent of what the tables and the slider give it. The gentlest is the least
// with which a player who reacts a quarter of a second late clears the first three levels at
// first-run upgrades nearly always (scripts/difficulty measures it).
inline constexpr int kLifePercent[kLevels + 1] = {100, 200, 300, 450};

inline int clampLevel(int level) {
    return level < 0 ? 0 : level > kLevels ? kLevels : level;
}

}  // namespace assist
