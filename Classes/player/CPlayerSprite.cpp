/*
 * Builds the player's plane from child sprites and drives it frame by frame through one life. The
 * state decides what playerUpdate does: steer, fire and run power-ups while active, fly to the end
 * point on auto flight, or leave movement to actions. Finger, tilt and auto flight share one
 * target point, and its horizontal distance from the plane also selects the banking frame. A fatal
 * hit drops the pickups and plays the explosion, whose end marks the plane finished.
 */
#include "player/CPlayerSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/CGlobalData.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"

namespace {

constexpr int kMaxBodyFrames = 32;
constexpr float kBankInterval = 0.1f;
constexpr float kShieldSpinPerSecond = 1080.0f;
// Auto flight snaps to its target once it is this close.
constexpr float kArrivalDistance = 10.0f;
// Tilt keeps the plane out of the HUD strip at the top and above the bomb button at the bottom.
constexpr float kTiltBottomMargin = 75.0f;
constexpr float kTiltTopMargin = 70.0f;
// Armor never lowers a hit below this share of it.
constexpr float kDamageFloor = 0.3f;
// At bonus level 4 a repair of 20 gives 20 + 20 * 4 * 0.05 = 24.
constexpr float kHealBonusPerLevel = 0.05f;
constexpr float kLandTime = 1.5f;
constexpr float kLandScale = 0.5f;
constexpr float kExplodeFrameTime = 0.08f;

// Children are placed in the plane's own coordinates, so its middle is (12.5, 13.75), not (0, 0).
const vx::Vec2 kCentre{CPlayerSprite::kWidth * 0.5f, CPlayerSprite::kHeight * 0.5f};

}  // namespace

CPlayerSprite* CPlayerSprite::createPlayer(PLAYER_KINDS kind) {
    CPlayerSprite* plane = vx::create<CPlayerSprite>();
    if (!plane) return nullptr;
    plane->createSprite(kind);
    plane->setTag(battle_tag::kPlayer);
    return plane;
}

void CPlayerSprite::createSprite(PLAYER_KINDS kind) {
    winSize = vx::Director::shared().getVisibleSize();
    liveData = CGlobalData::getSingleton()->getDataByKind(kind);
    createdData = liveData;

    setContentSize({kWidth, kHeight});
    setAnchorPoint({0.5f, 0.5f});

    shadow = vx::Sprite::createOrEmpty("Shadow.png");
    shadow->setRotation(180.0f);
    shadow->setScale(0.8f);
    const vx::Size shadowSize = shadow->getContentSize();
    shadow->setPosition(kCentre.x + shadowSize.width * 0.5f, kCentre.y - shadowSize.height * 0.5f);
    addChild(shadow);

    char name[64];
    for (int i = 1; i <= kMaxBodyFrames; ++i) {
        // Picture 3 gives "PC_Plane03_0001.png", "PC_Plane03_0002.png" and so on. Loading stops at
        // the first missing number, so the frames must be numbered without gaps.
        std::snprintf(name, sizeof name, "%s%02d_%04d.png", "PC_Plane", liveData.picture, i);
        vx::SpriteFrame* frame = vx::FrameCache::shared().frame(name);
        if (!frame) break;
        vx::Sprite* body = vx::Sprite::createWithFrame(frame);
        body->setVisible(false);
        body->setPosition(kCentre);
        addChild(body);
        frames.push_back(body);
    }

    shieldSprite = vx::Sprite::createOrEmpty("ShieldTaken_01.png");
    shieldSprite->setVisible(false);
    shieldSprite->setPosition(kCentre);
    addChild(shieldSprite);

    if (!frames.empty()) {
        // The middle frame is level flight: index 3 of 7. addWingMan picks the same picture for
        // the wingmen.
        curFrame = static_cast<unsigned>(frames.size() / 2);
        frames[curFrame]->setVisible(true);
    }

    effectSprite = vx::Sprite::createEmpty();
    effectSprite->setPosition(kCentre);
    addChild(effectSprite);

    setPosition(winSize.width * 0.5f, -winSize.height * 0.1f);
    targetPoint = getPosition();

    // The blink outlasts the flight by 0.1 s, so the plane is in place before activatePlayer runs.
    runAction(vx::sequence(
        vx::spawn(vx::moveTo(1.0f, {winSize.width * 0.5f, winSize.height * 0.2f}), vx::blink(1.1f, 5)),
        vx::callFunc(this, &CPlayerSprite::activatePlayer)));

    state = kEntering;
    schedule(&CPlayerSprite::playerUpdate);
    // Read before any flash or tint can change it; removeIronCurtain restores this colour.
    if (!frames.empty()) createdColor = frames.front()->getColor();
}

void CPlayerSprite::activatePlayer() {
    // The entry flight ends in control only if nothing else (the level end) took the plane meanwhile.
    if (state != kEntering) return;
    state = kActive;
    // The target still lies below the screen, where createSprite put it. Without this the plane
    // would turn back there.
    targetPoint = getPosition();
}

void CPlayerSprite::playerUpdate(float dt) {
    attitudeTimer += dt;
    if ((state == kActive || state == kAutoFly || state == kArrived) && attitudeTimer > kBankInterval) {
        // Subtracting the interval instead of zeroing the timer carries the remainder over; the
        // frame changes by at most one step per update.
        attitudeTimer -= kBankInterval;
        setFlyingAttitude(targetPoint.x - getPositionX());
    }

    if (state == kActive) {
        if (CGlobalData::getSingleton()->isGravityControl()) {
            moveByTilt(dt);
        } else {
            moveTowardsTarget(static_cast<float>(liveData.speed) * dt);
        }
    } else if (state == kAutoFly) {
        const vx::Vec2 position = getPosition();
        if (position.distance(targetPoint) > kArrivalDistance) {
            setPosition(position + (targetPoint - position).normalized() * (liveData.speed * dt));
        } else {
            setPosition(targetPoint);
            // With the target reached, the horizontal distance is 0 and banking eases back to the
            // middle frame.
            state = kArrived;
        }
    }

    // Runs after the move, so power-up shots leave from this frame's position. Item timers stand
    // still in the other states.
    if (state == kActive) {
        fireBullet(dt);
        itemUpdate(dt);
    }

    // Not tied to a state, so a flash begun by the fatal hit still ends.
    if (flash.step(dt)) setBodyColor(flash.saved);

    if (shieldSprite->isVisible()) {
        shieldSprite->setRotation(shieldSprite->getRotation() + dt * kShieldSpinPerSecond);
    }
}

// Never overshoots: with a step of 6 and the target 4 away, the plane lands on the target. A plane
// already there takes the same branch, so a zero vector is not normalized.
void CPlayerSprite::moveTowardsTarget(float step) {
    const vx::Vec2 position = getPosition();
    const vx::Vec2 toTarget = targetPoint - position;
    if (toTarget.length() > step) {
        setPosition(position + toTarget.normalized() * step);
    } else {
        setPosition(targetPoint);
    }
}

void CPlayerSprite::moveByTilt(float dt) {
    const float speed = static_cast<float>(liveData.speed);
    vx::Vec2 next = getPosition() + gravityOffset * (speed * dt);
    // Half the hit box stays inside each side edge. Vertically the centre runs from 13.75 + 75 =
    // 88.75 up to the screen height less 83.75; clamp needs the lower bound not to exceed the
    // upper, so the screen must be at least 172.5 high.
    next.x = std::clamp(next.x, kWidth * 0.5f, winSize.width - kWidth * 0.5f);
    next.y = std::clamp(next.y, kHeight * 0.5f + kTiltBottomMargin,
                        winSize.height - kHeight * 0.5f - kTiltTopMargin);
    setPosition(next);
    // Banking follows the tilt, not a finger.
    targetPoint = next + gravityOffset * speed;
}

// Ignoring points in other states keeps a finger from diverting the auto flight. Under tilt
// control moveByTilt overwrites the target on each update.
void CPlayerSprite::setTargetPoint(const vx::Vec2& point) {
    if (state == kActive) targetPoint = point;
}

vx::Size CPlayerSprite::getBodySize() const {
    // Also covers a plane without body frames, as the index is then 0.
    if (curFrame >= frames.size()) return {kWidth, kHeight};
    return frames[curFrame]->getContentSize();
}

void CPlayerSprite::setGravityOffset(vx::Vec2 offset) {
    gravityOffset = offset;
}

// Moves one frame towards the side of the target, or back to the middle when it is less than a
// point away. With 7 frames, a target far to the right shows 4, 5, 6 and stays at 6. The checks
// against the ends also keep the unsigned index from wrapping below 0.
void CPlayerSprite::setFlyingAttitude(float dx) {
    if (frames.empty()) return;
    const unsigned last = static_cast<unsigned>(frames.size() - 1);
    const unsigned middle = static_cast<unsigned>(frames.size() / 2);
    if (std::abs(dx) >= 1.0f) {  // a whole point or more, without converting a float that may not fit
        if (dx > 0 && curFrame < last) ++curFrame;
        if (dx < 0 && curFrame > 0) --curFrame;
    } else if (curFrame > middle) {
        --curFrame;
    } else if (curFrame < middle) {
        ++curFrame;
    }
    displayFrameByIndex(curFrame);
}

// An index out of range leaves the whole body hidden. The current index is not changed here.
void CPlayerSprite::displayFrameByIndex(unsigned index) {
    for (vx::Sprite* frame : frames) frame->setVisible(false);
    if (index < frames.size()) frames[index]->setVisible(true);
}

// Colours the hidden frames too, so a tint survives banking and the first frame can stand for all
// when the colour is read.
void CPlayerSprite::setBodyColor(vx::Color3 color) {
    for (vx::Sprite* frame : frames) frame->setColor(color);
}

void CPlayerSprite::underAttack(int damage) {
    if (state != kActive || isExistItem(ITEM_IRON_CURTAIN) || CGlobalData::getSingleton()->isLevelClear()) {
        return;
    }

    if (flash.start()) {
        // Saved only when a new flash starts; read in mid-flash, the colour would be the flash's
        // own and would stay on the plane.
        if (!frames.empty()) flash.saved = frames.front()->getColor();
        setBodyColor(HitFlash::kColor);
    }

    const float hit = static_cast<float>(damage);
    const float armor = static_cast<float>(liveData.armor);
    // A hit of 100 costs 80 against armor 20, but 30 against armor 80, where the floor applies.
    // The floor is truncated, so a hit of 3 or less against high armor costs nothing.
    const int taken =
        hit > armor + kDamageFloor * hit ? damage - liveData.armor : static_cast<int>(kDamageFloor * hit);
    liveData.hp -= taken;

    // Exactly 0 still flies; only going below it ends this life.
    if (liveData.hp < 0) {
        liveData.hp = 0;
        // Set first, so playerUpdate stops steering and firing and later hits are ignored.
        state = kExploding;
        stopAllActions();
        // Only the body frames are hidden, not the plane itself, because the explosion plays on
        // one of its children.
        for (vx::Sprite* frame : frames) frame->setVisible(false);
        lostPower();
        runEffect();
    }
}

void CPlayerSprite::addHealthPoint(int amount) {
    const float healed = static_cast<float>(liveData.hp) + static_cast<float>(amount) +
                         static_cast<float>(amount) * static_cast<float>(liveData.bonus) * kHealBonusPerLevel;
    // Healing stops at the hp the plane was created with.
    liveData.hp = std::min(static_cast<int>(healed), createdData.hp);
}

float CPlayerSprite::getHPPercentage() const {
    // Guards the division when the plane was created without hp.
    if (createdData.hp <= 0) return 0.0f;
    return std::clamp(static_cast<float>(liveData.hp) / static_cast<float>(createdData.hp), 0.0f, 1.0f);
}

void CPlayerSprite::setAutoFly() {
    if (state == kEntering) {
        // The entry flight would fight the flight to the end point; its blink may have left the plane hidden.
        stopAllActions();
        setVisible(true);
    }
    state = kAutoFly;
    targetPoint = {winSize.width * 0.5f, winSize.height * 0.2f};
    // Power-ups end here without dropping pickups, unlike in lostPower; the wingmen fly off.
    removeAllItem();
}

// Leaves the state alone. Once the plane has arrived, playerUpdate no longer moves it, so the
// landing actions have the position to themselves.
void CPlayerSprite::runLand(const vx::Vec2& point) {
    const LEVEL_DATA level = CGlobalData::getSingleton()->getCurLevelData();
    // True for levels 1, 5, 9 and so on; on the others the plane leaves over the top edge at its
    // present x.
    if (level.levelID % 4 == 1) {
        // The levels with a visible runway: plane and shadow meet on touchdown.
        runAction(vx::spawn(vx::moveTo(kLandTime, point), vx::scaleTo(kLandTime, kLandScale)));
        shadow->runAction(vx::moveTo(kLandTime, kCentre));
    } else {
        runAction(vx::moveTo(kLandTime, {getPositionX(), winSize.height + kHeight}));
    }
}

void CPlayerSprite::runEffect() {
    vx::Animation explosion;
    explosion.frames = vx::FrameCache::shared().sequence("Explode03_%02d.png");
    explosion.delayPerFrame = kExplodeFrameTime;
    explosion.restoreOriginalFrame = true;
    // The plane counts as finished only after the last picture, so it must stay in the scene until
    // then.
    effectSprite->runAction(
        vx::sequence(vx::animate(explosion), vx::callFunc(this, &CPlayerSprite::removeSelf)));
}

// Only marks the plane; the battle layer does the actual removal.
void CPlayerSprite::removeSelf() {
    state = kFinished;
}
