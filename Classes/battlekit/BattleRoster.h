#pragma once

// Who is who among the battle layer's children: every entity's tag and depth, the depths shots are
// added at, the endless level's number and the HUD strip's height. Written once here, below every
// entity, so none of them has to look up to the battle layer for a number. Every place names the
// row here; no entity keeps a name of its own for it.

// Depths of the battle layer's children; higher is drawn over lower.
namespace battle_depth {
constexpr int kMap = 1;
constexpr int kGroundUnit = 11;
constexpr int kSuperBomb = 20;
constexpr int kLandingPlayer = 20;
constexpr int kLowerCloud = 21;
constexpr int kShadow = 21;       // air units' shadows on the ground
constexpr int kEnemyBullet = 30;  // the enemies' plain shots
constexpr int kMine = 30;
constexpr int kAirUnit = 31;  // air enemies and helicopters; enemy rockets and lasers fly with them
constexpr int kBoss = 34;
constexpr int kEnemyFastShot = 35;  // rings, lasers and fast streams, over the bosses
constexpr int kPlayerBullet = 40;
constexpr int kPlayer = 42;
constexpr int kItem = 42;
constexpr int kUpperCloud = 51;
constexpr int kPopup = 58;
constexpr int kHud = 60;
constexpr int kPausePanel = 60;
constexpr int kResultPanel = 61;
constexpr int kMenu = 62;
}  // namespace battle_depth

// Entity tags: how battle entities find one another among the layer's children.
namespace battle_tag {
constexpr int kAirEnemy = 10000;  // also mines
constexpr int kGroundUnit = 11000;
constexpr int kBoss = 12000;
constexpr int kHelicopter = 13000;
constexpr int kDrone = 14000;
constexpr int kPlayer = 20000;
constexpr int kEnemyBullet = 30000;
constexpr int kPlayerBullet = 40000;

// The three kinds of unit the player fights outside a boss fight: what homing shots look for and
// what fills the bomb gauge when hit.
constexpr bool isUnit(int tag) {
    return tag == kAirEnemy || tag == kGroundUnit || tag == kHelicopter;
}
}  // namespace battle_tag

namespace battle_roster {
constexpr int kEndlessLevel = 8;          // the level number (levelID) of the endless level
constexpr float kHudStripHeight = 70.0f;  // the HUD across the top of the screen
}  // namespace battle_roster
