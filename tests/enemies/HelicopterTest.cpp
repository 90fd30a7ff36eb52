// Helicopters: the flight and fire pattern, the spread, ramming, damage and death.
#include <cmath>
#include <vector>

#include "EnemiesFixture.h"
#include "enemies/CHelicopterSprite.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CBullet.h"

namespace {

constexpr int kHeliTag = battle_tag::kHelicopter;
constexpr int kExplosionFrames = 80;  // the explosion plays in well under 1.5 s

// (0, -1) turned clockwise by `degrees`: where a helicopter at that rotation points.
vx::Vec2 facing(float degrees) {
    const float r = vx::degreesToRadians(degrees);
    return {-std::sin(r), -std::cos(r)};
}

void expectDirection(const CBullet* shot, vx::Vec2 expected, const char* what) {
    EXPECT_NEAR(shot->getData().direction.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(shot->getData().direction.y, expected.y, 1e-3f) << what;
}

using HelicopterTest = EnemiesTest;

struct PatternCase {
    ENEMY_KINDS kind;
    std::vector<int> states;  // in the order the helicopter passes through them
    int shots;
    BULLET_KINDS shotKind;
    float shotSpeed;
    int shotDamage;
};

}  // namespace

// Drops in, aims and fires (four times for the first kind, three for the second), turns about and
// climbs out through the top, where it goes without paying anything.
TEST_F(HelicopterTest, FliesItsPatternAndLeavesThroughTheTopUnpaid) {
    const std::vector<PatternCase> cases = {
        {ENEMY_HELICOPTER_1, {1, 2, 1, 2, 1, 2, 1, 2, 4, 5, 7}, 4 * 2 * 3, BULLET_PLAIN_03, 300.0f, 13},
        {ENEMY_HELICOPTER_2, {1, 2, 1, 2, 1, 2, 4, 5, 7}, 3, BULLET_TRACK_ROCKET, 200.0f, 26},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.kind);
        CPlayerSprite* plane = addParkedPlane();
        CHelicopterSprite* heli = addHeli(c.kind);
        ASSERT_NE(heli, nullptr);
        EXPECT_EQ(heli->getTag(), kHeliTag);
        ASSERT_NE(heli->getShadow(), nullptr);
        EXPECT_EQ(heli->getShadow()->getZOrder(), 21);
        EXPECT_EQ(heli->getCycleCount(), c.kind == ENEMY_HELICOPTER_2 ? 1 : 0);
        EXPECT_FALSE(heli->isCheck()) << "above the HUD line at its start";

        const vx::WeakRef<CHelicopterSprite> alive = heli;
        std::vector<int> states = {heli->getState()};
        int shots = 0;
        int frames = 0;
        float lastY = 0.0f;
        while (alive && frames < 60 * 12) {
            lastY = heli->getPositionY();
            step();
            ++frames;
            for (CBullet* shot : newEnemyShots()) {
                ++shots;
                EXPECT_EQ(shot->getKind(), c.shotKind);
                EXPECT_FLOAT_EQ(shot->getData().speed, c.shotSpeed);
                EXPECT_EQ(shot->getData().damage, c.shotDamage);
                EXPECT_EQ(shot->getZOrder(), 30);
            }
            if (!alive || heli->getState() == states.back()) continue;
            states.push_back(heli->getState());
            if (states.size() == 2) {
                EXPECT_NEAR(frames, 60, 1) << "the drop takes 1 s";
                EXPECT_NEAR(heli->getPositionY(), 800.0f - 240.0f, 1e-3f) << "0.3 of the screen";
                EXPECT_TRUE(heli->isCheck());
            }
        }
        EXPECT_FALSE(alive);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(shots, c.shots);
        EXPECT_FLOAT_EQ(lastY, 800.0f) << "climbed to the top edge";
        EXPECT_EQ(data()->getCurScore(), 0);
        EXPECT_EQ(data()->getDesAirScoreByIndex(c.kind), 0);
        EXPECT_TRUE(popups().empty());
        for (vx::Node* child : field()->getChildren())
            EXPECT_TRUE(child == plane || dynamic_cast<CBullet*>(child)) << "the shadow left with it";
        field()->removeAllChildren();
        step();
    }
}

// Each volley goes along the way the helicopter faces, which it took when it began to aim: a plane
// that moves meanwhile is not followed until the next aim.
TEST_F(HelicopterTest, TheSpreadFollowsTheFacingTakenAtEachAim) {
    CPlayerSprite* plane = addParkedPlane();
    CHelicopterSprite* heli = addHeli(ENEMY_HELICOPTER_1, {100.0f, 800.0f});
    ASSERT_TRUE(stepUntil([&] { return heli->getState() == CHelicopterSprite::kAimed; }));
    const vx::Vec2 aimedAt = plane->getPosition();
    const vx::Vec2 from = heli->getPosition();
    plane->setPosition(420.0f, 420.0f);  // moves away while the helicopter turns

    ASSERT_TRUE(stepUntil([&] { return !newEnemyShots().empty(); }));
    const auto volley = newEnemyShots();
    ASSERT_EQ(volley.size(), 3u);
    const vx::Vec2 face = facing(heli->getRotation());
    expectDirection(volley[0], (aimedAt - from).normalized(), "the middle shot at the plane as it was");
    expectDirection(volley[0], face, "the middle shot along the facing");
    expectDirection(volley[1], facing(heli->getRotation() - 25.0f), "25 degrees counter-clockwise");
    expectDirection(volley[2], facing(heli->getRotation() + 25.0f), "25 degrees clockwise");
    for (CBullet* shot : volley) {
        EXPECT_EQ(shot->getStartPos(), heli->getPosition());
        EXPECT_EQ(shot->getDisplayFrame(), vx::FrameCache::shared().frame("Bullet_04.png"));
    }

    // The second burst of the volley, a quarter second later, still faces the old place.
    step();
    ASSERT_TRUE(stepUntil([&] { return !newEnemyShots().empty(); }, 30));
    expectDirection(newEnemyShots()[0], face, "second burst");

    // The next aim turns to where the plane is now.
    step();
    ASSERT_TRUE(stepUntil([&] { return !newEnemyShots().empty(); }));
    expectDirection(newEnemyShots()[0], (plane->getPosition() - heli->getPosition()).normalized(),
                    "the next volley at the moved plane");
}

// Three planes in one place: each frame of contact costs the first living one the helicopter's damage
// plus 1000, while the helicopter flies on untouched by it.
TEST_F(HelicopterTest, TouchingItHurtsAPlaneOnEveryFrameWhileItFliesOn) {
    std::vector<CPlayerSprite*> planes;
    for (int i = 0; i < 3; ++i) planes.push_back(addArmedPlane({240.0f, 300.0f}));
    CHelicopterSprite* heli = addHeli(ENEMY_HELICOPTER_2, {240.0f, 310.0f});
    for (int frame = 1; frame <= 3; ++frame) {
        const float y = heli->getPositionY();
        step();
        int dead = 0;
        for (CPlayerSprite* plane : planes) dead += plane->isDead() ? 1 : 0;
        EXPECT_EQ(dead, frame) << "one plane a frame";
        EXPECT_EQ(heli->getState(), CHelicopterSprite::kEntering);
        EXPECT_LT(heli->getPositionY(), y) << "still dropping in";
    }
    EXPECT_EQ(data()->getCurScore(), 0);
    EXPECT_EQ(data()->getDesAirScoreByIndex(ENEMY_HELICOPTER_2), 0);
}

TEST_F(HelicopterTest, DamageEqualToItsHitPointsLeavesItAtZeroAndTheNextHitDestroysIt) {
    struct Case {
        int level;
        ENEMY_KINDS kind;
        int hp;  // the table's, scaled by the level only
    };
    for (const Case& c : {Case{1, ENEMY_HELICOPTER_1, 450}, Case{2, ENEMY_HELICOPTER_1, 540},
                          Case{1, ENEMY_HELICOPTER_2, 200}}) {
        SCOPED_TRACE(c.hp);
        useLevel(c.level);
        data()->resetLevelScore();
        clearSounds();
        CHelicopterSprite* heli = addHeli(c.kind, {240.0f, 600.0f});
        const vx::WeakRef<CHelicopterSprite> alive = heli;
        ASSERT_EQ(heli->getEnemyData().hp, c.hp);
        EXPECT_EQ(heli->getEnemyData().damage, 13) << "no per-level gain";
        step();

        heli->underAttack(c.hp);
        EXPECT_EQ(heli->getEnemyData().hp, 0);
        EXPECT_EQ(heli->getState(), CHelicopterSprite::kEntering);
        EXPECT_TRUE(heli->isFlashing());
        EXPECT_EQ(heli->getBodySprite()->getColor(), (vx::Color3{255, 0, 0}));
        EXPECT_EQ(data()->getCurScore(), 0);
        step(7);
        EXPECT_FALSE(heli->isFlashing());
        EXPECT_EQ(heli->getBodySprite()->getColor(), (vx::Color3{255, 255, 255}));

        const vx::Vec2 at = heli->getPosition();
        heli->underAttack(1);
        EXPECT_EQ(heli->getState(), CHelicopterSprite::kExploding);
        EXPECT_FALSE(heli->isCheck());
        EXPECT_FALSE(heli->getBodySprite()->isVisible());
        EXPECT_EQ(heli->getShadow(), nullptr);
        EXPECT_EQ(heli->getRunningActionCount(), 0u) << "its flight stops where it is";
        EXPECT_EQ(data()->getCurScore(), 100);
        EXPECT_EQ(data()->getDesAirScoreByIndex(c.kind), 1);
        EXPECT_EQ(effectPlays("sounds/Explode02.ogg"), 1);
        expectKillPopups(at, CHelicopterSprite::kHeight);

        heli->underAttack(1000);  // during the explosion: nothing more
        EXPECT_EQ(data()->getCurScore(), 100);
        step(kExplosionFrames);
        EXPECT_FALSE(alive);
        EXPECT_EQ(data()->getCurScore(), 100);
        EXPECT_EQ(data()->getDesAirScoreByIndex(c.kind), 1);
        field()->removeAllChildren();
        step();
    }
}

// On its way out (states 4 and 5) a helicopter is still a target while its centre is below the HUD
// line; one still above the line at its start is not.
TEST_F(HelicopterTest, ALeavingHelicopterCanStillBeShotDownBelowTheHudLine) {
    addParkedPlane();
    CHelicopterSprite* heli = addHeli(ENEMY_HELICOPTER_2);
    ASSERT_TRUE(stepUntil([&] { return heli->getState() == CHelicopterSprite::kAboutToLeave; }, 60 * 8));
    EXPECT_TRUE(heli->isCheck());
    ASSERT_TRUE(stepUntil([&] { return heli->getState() == CHelicopterSprite::kLeaving; }, 120));
    ASSERT_TRUE(stepUntil([&] { return heli->getPositionY() > 650.0f; }, 120));
    ASSERT_TRUE(heli->isCheck());
    heli->underAttack(heli->getEnemyData().hp);

    fire(CBullet::kPlayerTag, BULLET_PLAIN_01, heli->getPosition(), {0.0f, 1.0f}, 0.0f, 5);
    step();
    EXPECT_EQ(heli->getState(), CHelicopterSprite::kExploding);
    EXPECT_EQ(data()->getCurScore(), 100);
    EXPECT_FLOAT_EQ(data()->getBombPercentage(), 0.5f);

    CHelicopterSprite* high = addHeli(ENEMY_HELICOPTER_1, {400.0f, 780.0f});
    step();
    ASSERT_GT(high->getPositionY(), 730.0f);
    ASSERT_FALSE(high->isCheck());
    const vx::WeakRef<CBullet> passing(
        fire(CBullet::kPlayerTag, BULLET_PLAIN_01, high->getPosition(), {0.0f, 1.0f}, 0.0f, 5));
    step();
    EXPECT_EQ(high->getEnemyData().hp, 450);
    ASSERT_TRUE(passing);
    EXPECT_EQ(passing->getState(), CBullet::kFlying);
}

TEST_F(HelicopterTest, KindsWithoutTheirPicturesAreNotCreated) {
    for (int kind : {0, 7, 8, 9, -1}) {  // a fighter, the gunship, the mine, no row, no row
        FLY_DATA record;
        record.kind = static_cast<ENEMY_KINDS>(kind);
        EXPECT_EQ(CHelicopterSprite::createHeli(static_cast<ENEMY_KINDS>(kind), record), nullptr) << kind;
    }
    step();  // the refused ones go with the frame
}
