#pragma once

#include <functional>

// Offers the host's static "()V" methods on the host class: "startGame", "rateGame" and "moreGame"
// print one line; "exitGame" prints one and calls `onExit` (the program closes once the director
// has ended).
void registerHostMethods(std::function<void()> onExit);
