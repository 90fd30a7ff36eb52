#include <algorithm>
#include <cstdio>
#include <iterator>

#include "battlekit/BattleRoster.h"
#include "data/CGlobalData.h"
#include "engine/Actions.h"
#include "engine/PortableMath.h"
#include "engine/Sprite.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CBullet.h"
#include "projectiles/CItemSprite.h"

// Power-ups on the plane: which pickups act at once and which are held, their timers and stacking,
// the weapons they add, and what a dying plane drops. Item durations and damages grow with the
// plane's bonus level b, not with its attack.

namespace {

constexpr int kBulletDepth = battle_depth::kPlayerBullet;
constexpr float kPerBonusLevel = 0.05f;

constexpr float kPowerTime = 10.0f;
constexpr float kFireBallTime = 10.0f;
constexpr float kFireBallInterval = 0.4f;
constexpr float kRocketInterval = 1.0f;
constexpr int kRocketsPerPickup = 10;
constexpr float kSuperGunTime = 10.0f;
constexpr float kSuperGunInterval = 0.05f;
constexpr float kSuperGunPhaseStep = 0.628f;
constexpr float kSideBulletTime = 10.0f;
constexpr float kSideBulletInterval = 0.2f;
constexpr float kWingManTime = 13.0f;
constexpr float kWingManInterval = 0.2f;
// Iron curtain and shield: 10 s plus a quarter second per bonus level.
constexpr float kGuardBaseTime = 10.0f;
constexpr float kGuardTimePerLevel = 5.0f;

constexpr vx::Color3 kIronCurtainColor{250, 150, 35};

constexpr float kWingManFlightTime = 1.5f;
constexpr float kWingManScale = 0.8f;
// In the plane's own coordinates (content 25 x 27.5): just below and beside it.
constexpr vx::Vec2 kLeftWingManPlace{-CPlayerSprite::kWidth * 0.5f, -CPlayerSprite::kHeight};
constexpr vx::Vec2 kRightWingManPlace{CPlayerSprite::kWidth * 1.5f, -CPlayerSprite::kHeight};
constexpr vx::Vec2 kLeftWingManExit{-480.0f, -480.0f};
constexpr vx::Vec2 kRightWingManExit{480.0f, -480.0f};

// Enemies worth a rocket: air enemies, helicopters, ground units and the boss.
constexpr int kRocketTargetTags[] = {battle_tag::kAirEnemy, battle_tag::kHelicopter, battle_tag::kGroundUnit,
                                     battle_tag::kBoss};

// A weapon's damage at bonus level b, in floats and truncated.
int itemDamage(const CPlayerSprite& plane, float base) {
    const float bonus = static_cast<float>(plane.getLiveData().bonus);
    return static_cast<int>(bonus * base * kPerBonusLevel + base);
}

float guardTime(const CPlayerSprite& plane) {
    const float bonus = static_cast<float>(plane.getLiveData().bonus);
    return kGuardBaseTime + bonus * kGuardTimePerLevel * kPerBonusLevel;
}

// One of the item weapons' shots: a player bullet at `from`, added to the plane's parent.
void fireItemShot(const CPlayerSprite& plane, BULLET_KINDS kind, float speed, vx::Vec2 direction, int damage,
                  vx::Vec2 from) {
    CBullet::launch(plane.getParent(), CBullet::kPlayerTag, kind, speed, direction, damage, from,
                    kBulletDepth);
}

bool hasRocketTarget(const vx::Node* layer) {
    if (!layer) return false;
    for (const vx::Node* child : layer->getChildren()) {
        const int tag = child->getTag();
        if (std::find(std::begin(kRocketTargetTags), std::end(kRocketTargetTags), tag) !=
            std::end(kRocketTargetTags)) {
            return true;
        }
    }
    return false;
}

// Adds dt to an item's duration timer; true, with the timer back at 0, once its time is up.
bool timeUp(float& timer, float dt, float duration) {
    timer += dt;
    if (!(timer > duration)) return false;
    timer = 0.0f;
    return true;
}

// The same for a weapon, whose shot timer goes back to its interval too, so no shot follows.
bool weaponTimeUp(float& timer, float& shotTimer, float dt, float duration, float interval) {
    shotTimer += dt;
    if (!timeUp(timer, dt, duration)) return false;
    shotTimer = interval;
    return true;
}

// True, with the shot timer back at 0, once the timer is past its interval.
bool shotDue(float& timer, float interval) {
    if (!(timer > interval)) return false;
    timer = 0.0f;
    return true;
}

}  // namespace

void CPlayerSprite::addItemKind(ITEM_KINDS kind) {
    CGlobalData* data = CGlobalData::getSingleton();
    if (data->isRunControl()) {
        addItem(kind);
        return;
    }
    if (CItemSprite::isHoldable(kind)) {
        data->setHoldItem(kind);  // whatever was held is lost
    } else if (kind == ITEM_FIRE_DEFAULT || kind == ITEM_TRACK_ROCKET || kind == ITEM_SIDE_BULLET) {
        addItem(kind);
    }
}

void CPlayerSprite::usingHoldItem() {
    CGlobalData* data = CGlobalData::getSingleton();
    addItem(data->getHoldItem());
    data->setHoldItem(ITEM_NONE);
}

void CPlayerSprite::addItem(ITEM_KINDS kind) {
    const bool active = isExistItem(kind);
    switch (kind) {
        case ITEM_FIRE_DEFAULT:
            // Level 1 is for good; level 2 is timed and a pickup there renews its time.
            if (active) {
                powerUps.powerTimer = 0.0f;
            } else {
                addPower();
            }
            break;
        case ITEM_FIRE_BALL:
            if (!active) items.push_back(kind);
            powerUps.fireBallTimer = 0.0f;
            break;
        case ITEM_SUPER_GUN:
            if (!active) items.push_back(kind);
            powerUps.superGunTimer = 0.0f;
            break;
        case ITEM_SIDE_BULLET:
            if (!active) items.push_back(kind);
            powerUps.sideBulletTimer = 0.0f;
            break;
        case ITEM_IRON_CURTAIN:
            if (!active) {
                items.push_back(kind);
                addIronCurtain();
            }
            powerUps.ironCurtainTimer = 0.0f;
            break;
        case ITEM_SHIELD:
            if (!active) {
                items.push_back(kind);
                shieldSprite->setVisible(true);
            }
            powerUps.shieldTimer = 0.0f;
            break;
        case ITEM_TRACK_ROCKET:
            if (!active) items.push_back(kind);
            CGlobalData::getSingleton()->addRocket(kRocketsPerPickup);
            break;
        case ITEM_WINGMAN:
            if (!active) {
                items.push_back(kind);
                addWingMan();
                CGlobalData::getSingleton()->setIsWingman(true);
            }
            powerUps.wingManTimer = 0.0f;
            break;
        default:  // none, repair and life never reach the list
            break;
    }
}

bool CPlayerSprite::isExistItem(ITEM_KINDS kind) const {
    return std::find(items.begin(), items.end(), kind) != items.end();
}

void CPlayerSprite::itemUpdate(float dt) {
    const vx::Vec2 position = getPosition();
    // Expired entries become ITEM_NONE and are purged one a frame below.
    for (ITEM_KINDS& item : items) {
        switch (item) {
            case ITEM_FIRE_DEFAULT:
            case ITEM_IRON_CURTAIN:
            case ITEM_SHIELD: {
                float& timer = item == ITEM_FIRE_DEFAULT ? powerUps.powerTimer
                               : item == ITEM_SHIELD     ? powerUps.shieldTimer
                                                         : powerUps.ironCurtainTimer;
                const float duration = item == ITEM_FIRE_DEFAULT ? kPowerTime : guardTime(*this);
                if (timeUp(timer, dt, duration)) {
                    removeItemByKind(item);
                    item = ITEM_NONE;
                }
                break;
            }
            case ITEM_FIRE_BALL:
                if (weaponTimeUp(powerUps.fireBallTimer, powerUps.fireBallShotTimer, dt, kFireBallTime,
                                 kFireBallInterval)) {
                    item = ITEM_NONE;
                }
                if (shotDue(powerUps.fireBallShotTimer, kFireBallInterval)) {
                    fireItemShot(*this, BULLET_FIRE_BALL, 600.0f, {0.0f, 1.0f}, itemDamage(*this, 20.0f),
                                 position);
                }
                break;
            case ITEM_TRACK_ROCKET: {
                powerUps.rocketShotTimer += dt;
                CGlobalData* data = CGlobalData::getSingleton();
                if (data->getRocket() < 1) {
                    powerUps.rocketShotTimer = kRocketInterval;
                    item = ITEM_NONE;
                }
                // With nothing to shoot at the timer keeps running: a rocket leaves as soon as an
                // enemy arrives.
                if (powerUps.rocketShotTimer > kRocketInterval && hasRocketTarget(getParent())) {
                    powerUps.rocketShotTimer = 0.0f;
                    data->reduceRocket(1);
                    fireItemShot(*this, BULLET_TRACK_ROCKET, 700.0f, {0.0f, 1.0f}, itemDamage(*this, 200.0f),
                                 position);
                }
                break;
            }
            case ITEM_SUPER_GUN:
                if (weaponTimeUp(powerUps.superGunTimer, powerUps.superGunShotTimer, dt, kSuperGunTime,
                                 kSuperGunInterval)) {
                    item = ITEM_NONE;
                }
                if (shotDue(powerUps.superGunShotTimer, kSuperGunInterval)) {
                    powerUps.superGunPhase += kSuperGunPhaseStep;
                    const vx::Vec2 from{position.x + vx::portable::sin(powerUps.superGunPhase) * kWidth * 0.5f,
                                        position.y};
                    fireItemShot(*this, BULLET_SUPER_GUN, 1000.0f, {0.0f, 1.0f}, itemDamage(*this, 10.0f),
                                 from);
                }
                break;
            case ITEM_WINGMAN:
                if (weaponTimeUp(powerUps.wingManTimer, powerUps.wingManShotTimer, dt, kWingManTime,
                                 kWingManInterval)) {
                    removeItemByKind(item);  // they fly away
                    item = ITEM_NONE;
                }
                if (shotDue(powerUps.wingManShotTimer, kWingManInterval)) fireWingMen();
                break;
            case ITEM_SIDE_BULLET:
                if (weaponTimeUp(powerUps.sideBulletTimer, powerUps.sideBulletShotTimer, dt, kSideBulletTime,
                                 kSideBulletInterval)) {
                    item = ITEM_NONE;
                }
                if (shotDue(powerUps.sideBulletShotTimer, kSideBulletInterval)) {
                    const int damage = itemDamage(*this, 100.0f);
                    fireItemShot(*this, BULLET_PLAIN_01, 700.0f, {1.0f, 0.0f}, damage, position);
                    fireItemShot(*this, BULLET_PLAIN_01, 700.0f, {-1.0f, 0.0f}, damage, position);
                }
                break;
            default:
                break;
        }
    }
    removeItemIndex(ITEM_NONE);
}

void CPlayerSprite::fireWingMen() {
    const vx::Vec2 position = getPosition();
    const int damage = itemDamage(*this, 30.0f);
    for (vx::Sprite* wingMan : {powerUps.leftWingMan.get(), powerUps.rightWingMan.get()}) {
        if (!wingMan) continue;
        // The wingman's place is in the plane's own coordinates.
        const vx::Vec2 at = wingMan->getPosition();
        fireItemShot(*this, BULLET_PLAIN_01, 700.0f, {0.0f, 1.0f}, damage,
                     {position.x + at.x - kWidth * 0.5f, position.y + at.y});
    }
}

void CPlayerSprite::removeItemByKind(ITEM_KINDS kind) {
    switch (kind) {
        case ITEM_FIRE_DEFAULT:
            setPowerLevel(powerLevel - 1);
            break;
        case ITEM_IRON_CURTAIN:
            removeIronCurtain();
            break;
        case ITEM_SHIELD:
            shieldSprite->setVisible(false);
            break;
        case ITEM_WINGMAN: {
            vx::Sprite* left = powerUps.leftWingMan.get();
            vx::Sprite* right = powerUps.rightWingMan.get();
            powerUps.leftWingMan.reset();
            powerUps.rightWingMan.reset();
            if (right) right->runAction(vx::moveTo(kWingManFlightTime, kRightWingManExit));
            if (!left) {
                removeWingMan(nullptr, right);
                break;
            }
            // The two fly for the same time; the left one's arrival ends both.
            const vx::WeakRef<vx::Sprite> leaving[2] = {left, right};
            left->runAction(vx::sequence(
                vx::moveTo(kWingManFlightTime, kLeftWingManExit),
                vx::callFunc([this, leaving] { removeWingMan(leaving[0].get(), leaving[1].get()); })));
            break;
        }
        default:
            break;
    }
}

void CPlayerSprite::removeItemIndex(ITEM_KINDS kind) {
    const auto found = std::find(items.begin(), items.end(), kind);
    if (found != items.end()) items.erase(found);
}

void CPlayerSprite::removeAllItem() {
    for (ITEM_KINDS item : items) removeItemByKind(item);
    items.clear();
}

void CPlayerSprite::lostPower() {
    vx::Node* layer = getParent();
    if (!layer) return;
    const auto drop = [&](ITEM_KINDS kind) {
        CItemSprite* pickup = CItemSprite::createItem(kind);
        if (!pickup) return;
        pickup->setPosition(getPosition());
        layer->addChild(pickup, battle_depth::kItem);
    };
    // An entry that expired but is not purged yet falls out as ITEM_NONE: a random pickup.
    for (ITEM_KINDS item : items) drop(item);
    drop(ITEM_FIRE_DEFAULT);
}

void CPlayerSprite::addPower() {
    setPowerLevel(powerLevel + 1);
    if (powerLevel == 2) {
        items.push_back(ITEM_FIRE_DEFAULT);
        powerUps.powerTimer = 0.0f;
    }
}

void CPlayerSprite::addIronCurtain() {
    // A hit flash showing now would otherwise restore its red-free colour over the tint later.
    if (flash.end()) setBodyColor(createdColor);
    setBodyColor(kIronCurtainColor);
}

void CPlayerSprite::removeIronCurtain() {
    setBodyColor(createdColor);
}

vx::Color3 CPlayerSprite::getBodyColor() const {
    return frames.empty() ? vx::Color3{} : frames.front()->getColor();
}

void CPlayerSprite::addWingMan() {
    char name[64];
    std::snprintf(name, sizeof name, "%s%02d_%04d.png", "PC_Plane", liveData.picture,
                  static_cast<int>(frames.size() / 2 + 1));
    const vx::Vec2 position = getPosition();
    const auto makeWingMan = [&](vx::Vec2 start, vx::Vec2 place) {
        vx::Sprite* wingMan = vx::Sprite::createOrEmpty(name);
        wingMan->setAnchorPoint({0.5f, 0.5f});
        wingMan->setScale(kWingManScale);
        const vx::Size size = wingMan->getContentSize();
        vx::Sprite* wingShadow = vx::Sprite::createOrEmpty("Shadow.png");
        wingShadow->setRotation(180.0f);
        wingShadow->setScale(kWingManScale);
        wingShadow->setPosition(size.width, -size.height);
        wingMan->addChild(wingShadow);
        wingMan->setPosition(start);
        addChild(wingMan);
        wingMan->runAction(vx::moveTo(kWingManFlightTime, place));
        return wingMan;
    };
    // They fly in from just off the bottom corners of the screen.
    powerUps.leftWingMan = makeWingMan({-kWidth - position.x, -kHeight - position.y}, kLeftWingManPlace);
    powerUps.rightWingMan =
        makeWingMan({kWidth + winSize.width - position.x, -kHeight - position.y}, kRightWingManPlace);
}

void CPlayerSprite::removeWingMan(vx::Sprite* left, vx::Sprite* right) {
    for (vx::Sprite* wingMan : {left, right})
        if (wingMan && wingMan->getParent() == this) removeChild(wingMan, true);
    if (!isExistItem(ITEM_WINGMAN)) CGlobalData::getSingleton()->setIsWingman(false);
}

void CPlayerSprite::onExit() {
    // Only one plane flies at a time, so none of its wingmen, in formation or leaving, is left.
    CGlobalData::getSingleton()->setIsWingman(false);
    vx::Node::onExit();
}
