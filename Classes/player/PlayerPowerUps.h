#pragma once

#include "engine/Object.h"
#include "engine/Sprite.h"

// The power-ups' timers and escorts, kept by the plane (the active kinds are its item list). Every
// duration timer starts at 0; every shot timer starts at its interval, so a newly started item fires
// on its first update.
struct PlayerPowerUps {
    float powerTimer = 0.0f;  // time at power level 2
    float fireBallTimer = 0.0f;
    float fireBallShotTimer = 0.4f;
    float ironCurtainTimer = 0.0f;
    float rocketShotTimer = 1.0f;
    float shieldTimer = 0.0f;
    float superGunTimer = 0.0f;
    float superGunShotTimer = 0.05f;
    float superGunPhase = 0.0f;  // radians; the sweep carries on across pickups
    float sideBulletTimer = 0.0f;
    float sideBulletShotTimer = 0.2f;
    float wingManTimer = 0.0f;
    float wingManShotTimer = 0.2f;
    // The pair flying in formation, children of the plane; empty once they are sent away.
    vx::WeakRef<vx::Sprite> leftWingMan;
    vx::WeakRef<vx::Sprite> rightWingMan;
};
