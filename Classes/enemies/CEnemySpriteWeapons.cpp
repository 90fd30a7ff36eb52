#include "app/Music.h"
#include "battlekit/BattleRoster.h"
#include "enemies/CEnemySprite.h"
#include "enemies/EnemySight.h"
#include "engine/Random.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CBullet.h"

// The enemy's weapon and its ramming test; both run every frame while the enemy is active.

namespace {

constexpr int kBulletDepth = battle_depth::kEnemyBullet;
constexpr int kMaxMineIndex = 8;      // nine mines: 0 to 8
constexpr float kMineSpacing = 0.1f;  // of the screen width
constexpr float kShotSpeed = 250.0f;
constexpr float kFanSpeed = 400.0f;
constexpr int kFanShots = 10;
constexpr float kSingleShotChance = 0.6f;
constexpr int kPerLevelDamage = 2;

}  // namespace

void CEnemySprite::fireBullet(float dt) {
    if (weapon == WEAPON_MINES) {
        layMine();
        return;
    }
    fireTimer += dt;
    if (fireTimer <= fireInterval) return;
    fireTimer = 0.0f;
    fireEvent();
}

// One mine each time the layer passes the next tenth of the screen, from 0.9 down to 0.1.
void CEnemySprite::layMine() {
    if (shotCount > kMaxMineIndex) return;
    if (getPositionX() >= static_cast<float>(9 - shotCount) * winSize.width * kMineSpacing) return;
    vx::Node* parent = getParent();
    if (!parent) return;
    FLY_DATA mineData;
    mineData.attitude = ATTITUDE_MINE;
    mineData.position = getPosition();
    mineData.kind = ENEMY_MINE;
    if (CEnemySprite* mine = createEnemy(ENEMY_MINE, mineData, WEAPON_NONE))
        parent->addChild(mine, kMineDepth);
    ++shotCount;
}

void CEnemySprite::fireEvent() {
    BULLET_DATA shot;
    shot.kind = BULLET_PLAIN_03;
    shot.speed = kShotSpeed;
    shot.direction = aimAtPlayer();
    shot.damage = enemyData.damage + kPerLevelDamage * (levelNumber() - 1);
    ++shotCount;
    switch (weapon) {
        case WEAPON_SINGLE_SHOT:
            if (shotCount == 1 && vx::Random::uniform() <= kSingleShotChance) fireShot(shot, BULLET_PLAIN_04);
            break;
        case WEAPON_FAN:
            if (shotCount != 1) break;
            shot.speed = kFanSpeed;
            for (int i = 0; i < kFanShots; ++i) {
                shot.direction = vx::Vec2{0.16f * static_cast<float>(i) - 0.8f, -1.0f}.normalized();
                fireShot(shot, BULLET_PLAIN_04);
            }
            break;
        case WEAPON_AIMED_SHOTS:
            fireShot(shot, BULLET_PLAIN_10);
            break;
        default:
            break;
    }
}

// From the lower-left corner of the enemy's box to the player's plane; straight down when there is
// no plane to aim at.
vx::Vec2 CEnemySprite::aimAtPlayer() const {
    if (const vx::Node* plane = findPlayerPlane(getParent())) {
        const vx::Vec2 aim = (plane->getPosition() - boundingBox().origin).normalized();
        if (aim.lengthSquared() > 0.0f) return aim;
    }
    return {0.0f, -1.0f};
}

void CEnemySprite::fireShot(BULLET_DATA shot, BULLET_KINDS buildKind) {
    const vx::Vec2 centre = boundingBox().origin + vx::Vec2{kWidth * 0.5f, kHeight * 0.5f};
    CBullet::launch(getParent(), CBullet::kEnemyTag, shot, buildKind, centre, kBulletDepth);
}

void CEnemySprite::boundPlayer() {
    if (state > kActive) return;
    CPlayerSprite* plane = touchingPlayerPlane(*this);
    if (!plane) return;
    Music::playExplode1Effect();
    plane->underAttack(enemyData.damage);
    die(getPosition());
}
