#pragma once

// The main menu seeds the game's random source each time it is built: from the time of day, unless
// a fixed seed was set (a headless run's --seed), so a seed plus an input script replays a run exactly.
namespace menus {

void setFixedSeed(long seed);
void clearFixedSeed();
// Seeds with the fixed seed when one is set, else with the time of day in milliseconds.
void seedRandomForMenu();

}  // namespace menus
