/*
 * Works out shot directions and muzzle points for patterns that bosses share, and launches the
 * bullets. Angles come in as degrees; a positive angle given to rotated turns counter-clockwise,
 * so the clockwise shapes negate it.
 */
#include "bosses/BossVolleys.h"

#include "projectiles/CBullet.h"

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kFanStart = -0.8f;
constexpr float kFanStep = 0.22857143f;
constexpr float kLaserSpeed = 150.0f;
constexpr vx::Vec2 kMuzzle{0.0f, -56.0f};

}  // namespace

vx::Vec2 fanDirection(int i) {
    // The x part runs from -0.8 at i = 0 to 0.8 at i = 7 before normalising.
    return vx::Vec2{kFanStart + kFanStep * static_cast<float>(i), -1.0f}.normalized();
}

vx::Vec2 sweepDirection(float degrees) {
    return vx::Vec2{-1.0f, -1.0f}.normalized().rotated(degrees * kRadiansPerDegree);
}

vx::Vec2 downTurnedBy(float degrees) {
    return vx::Vec2{0.0f, -1.0f}.rotated(-degrees * kRadiansPerDegree);
}

void fireRing(vx::Node* layer, int count, BULLET_KINDS kind, float speed, int damage, vx::Vec2 at,
              int depth) {
    const float step = 360.0f / static_cast<float>(count);
    for (int k = 0; k < count; ++k) {
        // Eight shots are 45 degrees apart, so k = 2 flies straight right.
        const vx::Vec2 direction =
            vx::Vec2{0.0f, 1.0f}.rotated(-step * static_cast<float>(k) * kRadiansPerDegree);
        CBullet::launch(layer, CBullet::kEnemyTag, kind, speed, direction, damage, at, depth);
    }
}

void fireGunLaser(vx::Node* layer, float gunRotation, vx::Vec2 pivot, int damage, int depth) {
    // At a gun rotation of 90 the offset (0, -56) becomes (-56, 0), left of the pivot.
    const vx::Vec2 muzzle = pivot + kMuzzle.rotated(-gunRotation * kRadiansPerDegree);
    CBullet* laser = CBullet::launch(layer, CBullet::kEnemyTag, BULLET_LASER, kLaserSpeed,
                                     downTurnedBy(gunRotation), damage, muzzle, depth);
    if (laser) laser->setRotation(gunRotation);
}
