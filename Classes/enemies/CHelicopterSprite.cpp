/*
 * Builds the helicopter and flies its pattern as a chain of actions. Each step ends by calling
 * nextAction, which picks the next step from the state: aim, fire, aim again, and after the last
 * volley turn about and climb away. Beside the chain, enemyUpdate runs every frame for the shadow,
 * rotor, ramming test and flash, and removes the node once the state is kFinished. The numeric
 * order of the states matters, as several tests compare against kExploding.
 */
#include "enemies/CHelicopterSprite.h"

#include <cstdio>

#include "battlekit/BattleRoster.h"
#include "data/CGlobalData.h"
#include "enemies/EnemySight.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"

// Building, the flight pattern and the frame.

namespace {

constexpr float kEntryTime = 1.0f;
constexpr float kEntryDrop = 0.3f;  // of the screen height
constexpr float kAimTime = 0.5f;
constexpr float kRocketPause = 1.0f;
constexpr float kTurnAboutTime = 1.0f;
constexpr float kTurnAboutRotation = 180.0f;  // nose up
constexpr float kClimbTime = 1.5f;
// Volleys go on until the count reaches this: ENEMY_HELICOPTER_1 counts from 0 and so fires four
// times, ENEMY_HELICOPTER_2 counts from 1 and fires three.
constexpr int kLastCycle = 3;
constexpr float kRotorTurnRate = 180.0f;  // degrees per second
constexpr float kRotorHeight = 0.36f;     // of the body, from its bottom

const vx::Vec2 kCentre{CHelicopterSprite::kWidth * 0.5f, CHelicopterSprite::kHeight * 0.5f};

}  // namespace

CHelicopterSprite* CHelicopterSprite::createHeli(ENEMY_KINDS kind, FLY_DATA data) {
    CHelicopterSprite* heli = vx::create<CHelicopterSprite>();
    if (!heli) return nullptr;
    heli->flyData = data;
    heli->createSprite(kind);
    if (!heli->isBuilt()) return nullptr;  // the pool frees it at the end of the frame
    heli->setTag(battle_tag::kHelicopter);
    return heli;
}

// Returns early when a picture is missing. That leaves bodySprite or propellerSprite null, which
// isBuilt reports and createHeli turns into a null result; the update is then not scheduled.
void CHelicopterSprite::createSprite(ENEMY_KINDS kind) {
    winSize = vx::Director::shared().getVisibleSize();
    enemyData = CGlobalData::getSingleton()->getDataByKind(kind);
    setContentSize({kWidth, kHeight});

    char name[32];
    std::snprintf(name, sizeof name, "%s%02d.png", "NPC_Plane", enemyData.picture);
    bodySprite = vx::Sprite::createWithFrameName(name);
    if (!bodySprite) return;
    bodySprite->setPosition(kCentre);
    addChild(bodySprite);

    propellerSprite = vx::Sprite::createWithFrameName("Propeller.png");
    if (!propellerSprite) return;
    const vx::Size body = bodySprite->getContentSize();
    // In the body's own coordinates, as the rotor is its child and turns with it: a body picture
    // 100 points high puts the rotor at 36.
    propellerSprite->setPosition({body.width * 0.5f, body.height * kRotorHeight});
    bodySprite->addChild(propellerSprite);

    effectSprite = vx::Sprite::createEmpty();
    effectSprite->setPosition(kCentre);
    addChild(effectSprite);

    setPosition(flyData.position);
    setAnchorPoint({0.5f, 0.5f});
    shotDelay = 0.25f;
    schedule(&CHelicopterSprite::enemyUpdate);
}

bool CHelicopterSprite::isInScene() const {
    return isInPlayArea(*this, winSize, battle_roster::kHudStripHeight);
}

void CHelicopterSprite::onEnter() {
    vx::Node::onEnter();
    if (state != kConstructed || !isBuilt()) return;  // entering again does not restart the pattern
    createShadow();
    state = kEntering;
    if (enemyData.kind == ENEMY_HELICOPTER_2) cycleCount = 1;
    // On a screen 800 points high this drops it 240 points in one second, then makes the first
    // call to nextAction.
    runAction(vx::sequence(vx::moveBy(kEntryTime, {0.0f, -kEntryDrop * winSize.height}),
                           vx::callFunc(this, &CHelicopterSprite::nextAction)));
}

void CHelicopterSprite::onExit() {
    removeShadow();
    vx::Node::onExit();
}

void CHelicopterSprite::createShadow() {
    ::createShadow(shadow, *this, "Shadow_H.png", kWidth);
}

void CHelicopterSprite::updateShadow() {
    followUnit(shadow, *this, kWidth);
}

void CHelicopterSprite::removeShadow() {
    ::removeShadow(shadow);
}

// States without a case, such as kExploding, start nothing. The end of the climb only sets
// kFinished; enemyUpdate does the removal.
void CHelicopterSprite::nextAction() {
    switch (state) {
        case kEntering:
            startAim();
            break;
        case kAimed:
            fireVolley();
            break;
        case kAboutToLeave:
            leave();
            break;
        case kLeaving:
            state = kFinished;  // out at the top: no score
            break;
        default:
            break;
    }
}

// Faces the plane where it is now; it does not follow the plane while it fires. Without a plane on
// the layer the helicopter hovers where it is.
void CHelicopterSprite::startAim() {
    const vx::Node* plane = findPlayerPlane(getParent());
    // No action is started here, so nothing calls nextAction again: the state stays kEntering and
    // the helicopter can still be hit.
    if (!plane) return;
    state = kAimed;
    runAction(vx::sequence(vx::rotateTo(kAimTime, facingRotation(getPosition(), plane->getPosition())),
                           vx::callFunc(this, &CHelicopterSprite::nextAction)));
}

// Sets the state that follows the volley before the shots go off, so that the nextAction closing
// the sequence either aims again or leaves.
void CHelicopterSprite::fireVolley() {
    if (cycleCount < kLastCycle) {
        state = kEntering;
        ++cycleCount;
    } else {
        state = kAboutToLeave;
    }
    if (enemyData.kind == ENEMY_HELICOPTER_1) {
        // Two spreads 0.25 s apart, then straight on to the next aim. With the 0.5 s turn, volleys
        // start 0.75 s apart; the rocket branch, with its pause of 1 s, takes 1.5 s.
        runAction(vx::sequence(vx::callFunc(this, &CHelicopterSprite::fireBullet), vx::delay(shotDelay),
                               vx::callFunc(this, &CHelicopterSprite::fireBullet),
                               vx::callFunc(this, &CHelicopterSprite::nextAction)));
    } else {
        runAction(vx::sequence(vx::callFunc(this, &CHelicopterSprite::fireBullet), vx::delay(kRocketPause),
                               vx::callFunc(this, &CHelicopterSprite::nextAction)));
    }
}

// Still below kExploding, so it can be shot down while it turns and climbs. The x for the climb is
// read now, which holds because the turn does not move it.
void CHelicopterSprite::leave() {
    state = kLeaving;
    runAction(vx::sequence(vx::rotateTo(kTurnAboutTime, kTurnAboutRotation),
                           vx::moveTo(kClimbTime, {getPositionX(), winSize.height}),
                           vx::callFunc(this, &CHelicopterSprite::nextAction)));
}

void CHelicopterSprite::enemyUpdate(float dt) {
    if (state == kFinished) {
        removeFromParent(true);
        return;
    }
    if (state < kExploding) {
        updateShadow();
        // At 60 frames a second this is 3 degrees a frame.
        propellerSprite->setRotation(propellerSprite->getRotation() + kRotorTurnRate * dt);
        boundPlayer();
    }
    if (flash.step(dt)) bodySprite->setColor(flash.saved);
}
