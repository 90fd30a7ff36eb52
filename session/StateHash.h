#pragma once

#include <cstdint>
#include <string>

#include "HashText.h"

// A fingerprint of the game's state for replay checks: the random generator, the running scene,
// and in a battle its clock, state, score, lives, rockets, gauge and held item, and every child of the
// entity on the battle layer: planes, enemies, bosses, drones, bullets and items (tag, depth, position,
// turn, scale, visibility, hit points). Decoration (popups, clouds, the map) is left out: it follows
// from the random state. Two runs that agree here have flown the same battle.
uint64_t gameStateHash();
