#pragma once

#include "engine/Geometry.h"

// The red flash of a hit, shared by the plane, every enemy, the bosses and the drones: the owner's
// chosen pictures turn red and, 0.1 s later (counted from the frames after the hit), take back the
// colour they had. Plain state; the owner colours its own pictures when start() or step() says so.
struct HitFlash {
    static constexpr vx::Color3 kColor{255, 0, 0};
    static constexpr float kTime = 0.1f;

    bool flashing = false;
    float timer = 0.0f;
    vx::Color3 saved;  // the colour to restore

    // A hit: true when a flash begins now (none was running), so the owner turns its pictures red.
    bool start() {
        if (flashing) return false;
        flashing = true;
        return true;
    }
    // One frame of a running flash: true when it ends now, so the owner restores `saved`.
    bool step(float dt) {
        if (!flashing) return false;
        timer += dt;
        if (timer <= kTime) return false;
        timer = 0.0f;
        flashing = false;
        return true;
    }
    // Ends a running flash at once: true when one was running, so the owner restores `saved`.
    bool end() {
        if (!flashing) return false;
        flashing = false;
        return true;
    }
};
