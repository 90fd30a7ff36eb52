#include "enemies/CArmySprite.h"

#include <array>
#include <cstdio>

#include "battlekit/BattleRoster.h"
#include "data/CGlobalData.h"
#include "enemies/EnemySight.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

// Building, the cover and the frame.

namespace {

constexpr int kBodyPicture = 1;
constexpr int kVariantBodyPicture = 2;
constexpr int kTurretPicture = 3;
constexpr int kWreckPicture = 4;
constexpr int kVariantWreckPicture = 5;
constexpr int kFirstCoverPicture = 10;
constexpr int kOpenCoverPicture = 16;
constexpr int kMaxCoverFrames = 32;
constexpr float kCoverFrameTime = 0.2f;
constexpr double kVariantChance = 0.5;  // ARMY_TANK_1 shows the variant pictures above it
constexpr float kBurstPause = 2.0f;     // silence before each burst

const vx::Vec2 kCentre{CArmySprite::kWidth * 0.5f, CArmySprite::kHeight * 0.5f};

// Where the turret sits on the body (fractions of the body's size) and the point it turns about.
struct TurretMount {
    vx::Vec2 place;
    vx::Vec2 anchor;
};

constexpr std::array<TurretMount, 8> kTurretMounts = {{
    {{0.5f, 0.4f}, {0.5f, 0.75f}},   // ARMY_TANK_1
    {{0.5f, 0.5f}, {0.5f, 0.714f}},  // ARMY_TANK_2
    {{0.75f, 0.7f}, {0.5f, 0.78f}},  // ARMY_TANK_3
    {{0.75f, 0.5f}, {0.5f, 0.68f}},  // ARMY_TANK_4
    {{0.55f, 0.5f}, {0.5f, 0.7f}},   // ARMY_TANK_5
    {{0.5f, 0.5f}, {0.5f, 0.7f}},    // ARMY_TANK_6
    {{0.5f, 0.5f}, {0.5f, 0.5f}},    // ARMY_TANK_7
    {{0.5f, 0.5f}, {0.5f, 0.5f}},    // ARMY_TANK_8
}};

// "NPC_Tank%02d_%02d.png" with the kind's picture and the picture index.
void tankPictureName(char (&name)[32], int picture, int index) {
    std::snprintf(name, sizeof name, "%s%02d_%02d.png", "NPC_Tank", picture, index);
}

vx::SpriteFrame* tankFrame(int picture, int index) {
    char name[32];
    tankPictureName(name, picture, index);
    return vx::FrameCache::shared().frame(name);
}

bool hasCover(ARMY_KINDS kind) {
    return kind == ARMY_TANK_3 || kind == ARMY_TANK_4;
}

}  // namespace

CArmySprite* CArmySprite::createArmy(ARMY_KINDS kind, LAND_DATA data) {
    CArmySprite* unit = vx::create<CArmySprite>();
    if (!unit) return nullptr;
    unit->landData = data;
    unit->createSprite(kind);
    if (!unit->isBuilt()) return nullptr;  // the pool frees it at the end of the frame
    unit->setTag(battle_tag::kGroundUnit);
    return unit;
}

void CArmySprite::createSprite(ARMY_KINDS kind) {
    winSize = vx::Director::shared().getVisibleSize();
    armyData = CGlobalData::getSingleton()->getDataByKind(kind);
    setContentSize({kWidth, kHeight});
    isVariant = kind == ARMY_TANK_2 || (kind == ARMY_TANK_1 && vx::Random::uniform() > kVariantChance);

    vx::SpriteFrame* body = tankFrame(armyData.picture, isVariant ? kVariantBodyPicture : kBodyPicture);
    if (!body) return;
    bodySprite = vx::Sprite::createWithFrame(body);
    bodySprite->setPosition(kCentre);
    addChild(bodySprite);

    vx::SpriteFrame* turret = tankFrame(armyData.picture, kTurretPicture);
    if (!turret || kind < 0 || kind >= static_cast<int>(kTurretMounts.size())) return;
    const TurretMount& mount = kTurretMounts[static_cast<std::size_t>(kind)];
    turretSprite = vx::Sprite::createWithFrame(turret);
    turretSprite->setAnchorPoint(mount.anchor);
    const vx::Size bodySize = bodySprite->getContentSize();
    turretSprite->setPosition({bodySize.width * mount.place.x, bodySize.height * mount.place.y});
    bodySprite->addChild(turretSprite);

    char name[32];
    tankPictureName(name, armyData.picture, isVariant ? kVariantWreckPicture : kWreckPicture);
    wreckSprite = vx::Sprite::createOrEmpty(name);
    wreckSprite->setPosition(kCentre);
    wreckSprite->setVisible(false);
    addChild(wreckSprite);

    effectSprite = vx::Sprite::createEmpty();
    effectSprite->setPosition(kCentre);
    addChild(effectSprite);

    setPosition(landData.position);
    setAnchorPoint({0.5f, 0.5f});
    state = kActive;
    if (hasCover(kind)) {
        addCap();
        state = kCovered;
    }
    schedule(&CArmySprite::enemyUpdate);
}

void CArmySprite::addCap() {
    capSprite = vx::Sprite::createEmpty();
    capSprite->setPosition(kCentre);
    addChild(capSprite);
    char format[32];
    std::snprintf(format, sizeof format, "%s%02d_%%02d.png", "NPC_Tank", armyData.picture);
    vx::Animation opening;
    opening.frames = vx::FrameCache::shared().sequence(format, kFirstCoverPicture, kMaxCoverFrames);
    opening.delayPerFrame = kCoverFrameTime;
    opening.restoreOriginalFrame = true;
    capSprite->runAction(vx::sequence(vx::animate(opening), vx::callFunc(this, &CArmySprite::openCapCall)));
}

// Only a unit still waiting under its cover wakes up: one destroyed meanwhile stays a wreck.
void CArmySprite::openCapCall() {
    if (state != kCovered) return;
    state = kActive;
    if (vx::SpriteFrame* open = tankFrame(armyData.picture, kOpenCoverPicture))
        capSprite->setDisplayFrame(open);
}

bool CArmySprite::isInScene() const {
    return isInPlayArea(*this, winSize, battle_roster::kHudStripHeight);
}

// At or below the line where the whole unit has left the bottom of the screen.
bool CArmySprite::isBelowScreen() const {
    return getPositionY() <= -kHeight * 0.5f;
}

bool CArmySprite::hasTurningTurret() const {
    return armyData.kind < ARMY_TANK_7;
}

void CArmySprite::enemyUpdate(float dt) {
    if (state == kActive) {
        burstTimer += dt;
        if (burstTimer > kBurstPause) fireBullet(dt);
    } else if (state == kWreck && isBelowScreen()) {
        removeFromParent(true);  // gone unharmed or as a wreck: nothing more to pay
        return;
    }
    if (state < kExploding && hasTurningTurret()) aimTurret();

    // It rolls with the ground in every state, so the wreck travels on with the map.
    if (isBelowScreen()) {
        state = kWreck;
    } else {
        setPositionY(getPositionY() - armyData.speed * dt);
    }

    if (flash.step(dt)) turretSprite->setColor(flash.saved);
}

// The turret picture is drawn pointing down, so this points it at the plane; with no plane it stays.
void CArmySprite::aimTurret() {
    if (const vx::Node* plane = findPlayerPlane(getParent()))
        turretSprite->setRotation(facingRotation(getPosition(), plane->getPosition()));
}
