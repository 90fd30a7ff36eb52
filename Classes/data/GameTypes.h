#pragma once

// Every kind and record the game's units, scripts and tables speak in. Records are plain values:
// default construction zeroes every field, copies copy every field, nothing is owned but text.

#include <cstdint>
#include <string>

#include "engine/Geometry.h"

namespace vx {
class Sprite;
}

// Air enemies. The comment gives the picture number used in the frame names.
enum ENEMY_KINDS : int32_t {
    ENEMY_FIGHTER_1 = 0,     // picture 1
    ENEMY_FIGHTER_2 = 1,     // picture 2
    ENEMY_FIGHTER_3 = 2,     // picture 3
    ENEMY_FIGHTER_4 = 3,     // picture 4
    ENEMY_HELICOPTER_1 = 4,  // picture 7, flown by the helicopter class
    ENEMY_HELICOPTER_2 = 5,  // picture 8, flown by the helicopter class
    ENEMY_MINE_LAYER = 6,    // picture 5, always with WEAPON_MINES
    ENEMY_GUNSHIP = 7,       // picture 6, always with WEAPON_AIMED_SHOTS
    ENEMY_MINE = 8,          // picture 9, laid by a mine layer; a script record of 8 or above creates nothing
};

// The six selectable planes; picture number = value + 1.
enum PLAYER_KINDS : int32_t {
    PLAYER_PLANE_1 = 0,
    PLAYER_PLANE_2 = 1,
    PLAYER_PLANE_3 = 2,
    PLAYER_PLANE_4 = 3,
    PLAYER_PLANE_5 = 4,
    PLAYER_PLANE_6 = 5,
};

// Ground units; picture number = value + 1.
enum ARMY_KINDS : int32_t {
    ARMY_TANK_1 = 0,  // half the time shows the variant pictures
    ARMY_TANK_2 = 1,  // variant pictures, rockets instead of shells
    ARMY_TANK_3 = 2,  // starts under a cover
    ARMY_TANK_4 = 3,  // starts under a cover
    ARMY_TANK_5 = 4,
    ARMY_TANK_6 = 5,
    ARMY_TANK_7 = 6,  // fixed turret
    ARMY_TANK_8 = 7,  // fixed turret
};

// Pickups and the held item. ITEM_NONE is the empty slot, and "pick one at random" for item creation.
enum ITEM_KINDS : int32_t {
    ITEM_NONE = 0,
    ITEM_HP = 1,
    ITEM_FIRE_DEFAULT = 2,
    ITEM_FIRE_BALL = 3,
    ITEM_IRON_CURTAIN = 4,
    ITEM_SHIELD = 5,
    ITEM_TRACK_ROCKET = 6,
    ITEM_SUPER_GUN = 7,
    ITEM_LIFE = 8,
    ITEM_WINGMAN = 9,
    ITEM_SIDE_BULLET = 10,
};

// Every projectile. Plain kinds show "Bullet_%02d.png" with value + 1.
enum BULLET_KINDS : int32_t {
    BULLET_PLAIN_01 = 0,
    BULLET_PLAIN_02 = 1,
    BULLET_PLAIN_03 = 2,
    BULLET_PLAIN_04 = 3,
    BULLET_FIRE_BALL = 4,
    BULLET_TRACK_ROCKET = 5,
    BULLET_SUPER_GUN = 6,
    BULLET_LASER = 7,
    BULLET_THUNDER_BALL = 8,
    BULLET_PLAIN_10 = 9,
    BULLET_SIN_BALL_RIGHT = 10,  // sine offset added to x
    BULLET_SIN_BALL_LEFT = 11,   // sine offset subtracted from x
    BULLET_CRESCENT_RIGHT = 12,  // drifts toward larger x
    BULLET_CRESCENT_LEFT = 13,   // drifts toward smaller x
};

// Level n (1 to 7) ends with boss n; 0 means no boss drawn yet.
enum BOSS_KINDS : int32_t {
    BOSS_ONE = 1,
    BOSS_TWO = 2,
    BOSS_THREE = 3,
    BOSS_FOUR = 4,
    BOSS_FIVE = 5,
    BOSS_SIX = 6,
    BOSS_SEVEN = 7,
};

// Entry path of an air enemy. 0 to 14 take their start from CGlobalData::getPosByFlyAttitude; 16 to 19
// carry their own position. 15 is unused.
enum FLYING_ATTITUDE : int32_t {
    ATTITUDE_DIVE = 0,
    ATTITUDE_CROSS_RIGHT = 1,
    ATTITUDE_CROSS_LEFT = 2,
    ATTITUDE_DIAGONAL_RIGHT = 3,
    ATTITUDE_DIAGONAL_LEFT = 4,
    ATTITUDE_ARC_LEFT_1 = 5,
    ATTITUDE_ARC_RIGHT_1 = 6,
    ATTITUDE_ARC_LEFT_2 = 7,
    ATTITUDE_ARC_RIGHT_2 = 8,
    ATTITUDE_ARC_TOP_1 = 9,
    ATTITUDE_ARC_TOP_2 = 10,
    ATTITUDE_ARC_BOTTOM_LEFT = 11,
    ATTITUDE_ARC_BOTTOM_RIGHT = 12,
    ATTITUDE_ARC_TOP_RIGHT = 13,
    ATTITUDE_ARC_TOP_LEFT = 14,
    ATTITUDE_HELICOPTER = 16,
    ATTITUDE_SLOW_CROSS = 17,
    ATTITUDE_MINE = 18,
    ATTITUDE_HEAVY_DIVE = 19,
};

// How an air enemy fires.
enum ENEMY_WEAPON : int32_t {
    WEAPON_SINGLE_SHOT = 0,  // maybe one aimed shot in the first interval
    WEAPON_NONE = 1,         // mines
    WEAPON_FAN = 2,          // one fan of ten
    WEAPON_MINES = 3,        // lays up to nine mines
    WEAPON_AIMED_SHOTS = 4,  // an aimed shot every interval
};

// One air-enemy spawn order.
struct FLY_DATA {
    FLYING_ATTITUDE attitude = ATTITUDE_DIVE;
    vx::Vec2 position;
    float time = 0.0f;  // battle-clock second after which the enemy is created
    ENEMY_KINDS kind = ENEMY_FIGHTER_1;
};

// One ground-unit spawn order.
struct LAND_DATA {
    vx::Vec2 position;
    float time = 0.0f;
    ARMY_KINDS kind = ARMY_TANK_1;
};

// One level: 1 to 7 the campaign, 8 the endless level; 0 before any is chosen.
struct LEVEL_DATA {
    int levelID = 0;
    std::string name;          // empty in every level, never shown
    float scrollSpeed = 0.0f;  // points per second, also the airport's approach speed
    float bossTime = 0.0f;     // battle-clock second after which the boss comes
};

// Statistics of an air-enemy kind.
struct ENEMY_DATA {
    ENEMY_KINDS kind = ENEMY_FIGHTER_1;
    int picture = 0;
    int reserved = 0;
    int score = 0;
    float speed = 0.0f;  // for the paths 17 to 19
    int hp = 0;
    int damage = 0;  // of its bullets and of ramming the player
};

// Statistics of a ground-unit kind.
struct ARMY_DATA {
    ARMY_KINDS kind = ARMY_TANK_1;
    int picture = 0;
    int score = 0;
    float speed = 0.0f;  // own downward speed
    vx::Vec2 direction;  // (0, -1) in every row
    int hp = 0;
    int damage = 0;
};

// Statistics of a player plane, as the lookup returns them: upgrades and difficulty applied.
struct PLAYER_DATA {
    PLAYER_KINDS kind = PLAYER_PLANE_1;
    int reserved1 = 0;
    int reserved2 = 0;
    int reserved3 = 0;
    int speed = 0;
    int armor = 0;   // reduces damage taken
    int attack = 0;  // the gun's damage
    int bonus = 0;   // each level adds 5 % to healing
    int hp = 0;      // at full health
    int picture = 0;
};

// One decorative cloud; the battle layer owns the sprite.
struct CLOUD_DATA {
    float speed = 0.0f;
    vx::Sprite* sprite = nullptr;
    vx::Vec2 direction;  // unit vector
    bool active = false;
};

// One projectile's parameters.
struct BULLET_DATA {
    BULLET_KINDS kind = BULLET_PLAIN_01;  // decides the motion
    float speed = 0.0f;                   // along direction; also the weave frequency of the sine kinds
    vx::Vec2 direction;                   // unit vector, (0, 1) straight up
    int32_t damage = 0;
    float swing = 0.0f;  // sideways amplitude (sine kinds) or drift rate (crescent kinds)
};

// One score popup: which picture ("%s%s%02d.png" with "Assess" and kind + 1) and where its centre goes.
struct ASSESS_DATA {
    int32_t kind = 0;  // 0 to 13
    vx::Vec2 point;
};
