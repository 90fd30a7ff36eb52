#pragma once

#include <span>

#include "data/GameTypes.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

// The main gun's timers and flash, kept by the plane. All start at 0, so a new plane's first volley
// comes after about 0.083 s.
struct PlayerGun {
    float fireClock = 0.0f;               // time the gun has run; drives plane five's weave
    float shotTimer = 0.0f;               // towards the next volley within a burst
    float burstTimer = 0.0f;              // position within the burst cycle
    vx::WeakRef<vx::Sprite> muzzleFlash;  // the last volley's flash, a child of the plane
};

// Advances the burst rhythm by one frame: volleys 0.07 s apart during the first 0.28 s of every
// 0.42 s cycle. True when a volley fires now.
bool advanceBurst(PlayerGun& gun, float dt);

// How a shot's direction is given.
enum class ShotAim { kUp, kVector, kWeave, kWeaveMirrored };

// One shot of a volley; offsets are multiples of the bullet's own width and height.
struct GunShot {
    BULLET_KINDS buildKind;
    BULLET_KINDS motionKind;  // the record's kind, which decides how it moves
    float speed;
    ShotAim aim;
    vx::Vec2 vector;  // kVector: normalised when fired
    float swing;
    float offsetX;
    float offsetY;
};

// The volley of a plane at a power level (clamped to 0..2); kinds beyond plane five use the last row.
std::span<const GunShot> volleyPattern(PLAYER_KINDS kind, int powerLevel);

// The direction of one shot; `fireClock` drives plane five's weave (about 6.5 degrees either way,
// a period of about 2 s).
vx::Vec2 shotDirection(const GunShot& shot, float fireClock);
