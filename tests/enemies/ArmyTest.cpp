// Ground units: building, the cover, the turret, the burst rhythm, damage, the wreck and leaving.
#include <cmath>
#include <cstdio>
#include <vector>

#include "EnemiesFixture.h"
#include "enemies/CArmySprite.h"
#include "enemies/CHelicopterSprite.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CBullet.h"

namespace {

// When the unit's centre is here its top edge is exactly on y = 0, so the whole body has just gone
// below the screen.
constexpr float kBottomLine = -CArmySprite::kHeight * 0.5f;
// At 60 frames a second 0.2 s is 12 frames, so this is 7 * 12 + 2 = 86 frames.
constexpr int kCoverFrames = 7 * 12 + 2;  // seven cover pictures at 0.2 s, and a little

// `picture` counts from 1, unlike the kinds: picture 3 with index 16 gives "NPC_Tank03_16.png".
vx::SpriteFrame* tankFrame(int picture, int index) {
    char name[32];
    std::snprintf(name, sizeof name, "NPC_Tank%02d_%02d.png", picture, index);
    return vx::FrameCache::shared().frame(name);
}

// The turret rotation that points a downward-drawn picture from `from` at `to`.
float facingRotation(vx::Vec2 from, vx::Vec2 to) {
    const vx::Vec2 d = to - from;
    // The quotient is the same for `d` and `-d`, so the arctangent alone cannot tell up from down;
    // the next line settles that for a target below.
    float a = vx::radiansToDegrees(std::atan(d.x / d.y));
    // A target at d = (100, -100) gives -45, turned here into 135 and returned as 315, which is 45
    // degrees counter-clockwise, down and to the right. The result is not wrapped: straight down
    // comes out as 360, not 0.
    if (d.y < 0.0f) a = d.x >= 0.0f ? 180.0f - std::fabs(a) : 180.0f + std::fabs(a);
    return a + 180.0f;
}

using ArmyTest = EnemiesTest;

}  // namespace

// Runs one table row per kind, on a fresh unit each time, and reads everything before the first
// frame, so these are the values createArmy leaves behind.
TEST_F(ArmyTest, EachKindMountsItsTurretAndShowsItsOwnPictures) {
    struct Case {
        ARMY_KINDS kind;
        vx::Vec2 place;  // of the body's size
        vx::Vec2 anchor;
        bool covered;
    };
    const Case cases[] = {
        {ARMY_TANK_1, {0.5f, 0.4f}, {0.5f, 0.75f}, false}, {ARMY_TANK_2, {0.5f, 0.5f}, {0.5f, 0.714f}, false},
        {ARMY_TANK_3, {0.75f, 0.7f}, {0.5f, 0.78f}, true}, {ARMY_TANK_4, {0.75f, 0.5f}, {0.5f, 0.68f}, true},
        {ARMY_TANK_5, {0.55f, 0.5f}, {0.5f, 0.7f}, false}, {ARMY_TANK_6, {0.5f, 0.5f}, {0.5f, 0.7f}, false},
        {ARMY_TANK_7, {0.5f, 0.5f}, {0.5f, 0.5f}, false},  {ARMY_TANK_8, {0.5f, 0.5f}, {0.5f, 0.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CArmySprite* unit = addTank(c.kind, {240.0f, 500.0f});
        ASSERT_NE(unit, nullptr);
        // The kinds count from 0 and the picture names from 1: ARMY_TANK_3 is 2 and uses the
        // pictures of tank 03.
        const int picture = c.kind + 1;
        EXPECT_EQ(unit->getTag(), battle_tag::kGroundUnit);
        EXPECT_EQ(unit->getContentSize(), vx::Size(98.0f, 176.0f));
        EXPECT_EQ(unit->getArmyData().hp, 200);
        EXPECT_EQ(unit->getState(), c.covered ? CArmySprite::kCovered : CArmySprite::kActive);
        EXPECT_EQ(unit->getCapSprite() != nullptr, c.covered);
        // ARMY_TANK_2 must be a variant and the kinds after it must not. For ARMY_TANK_1 the right
        // side repeats the getter, so either answer passes here and the loop at the end checks the
        // share.
        EXPECT_EQ(unit->getIsVariant(),
                  c.kind == ARMY_TANK_2 || (c.kind == ARMY_TANK_1 && unit->getIsVariant()));
        const bool variant = unit->getIsVariant();
        // A variant moves the body from index 1 to 2 and the wreck from 4 to 5, while the turret
        // keeps index 3 in both cases.
        EXPECT_EQ(unit->getBodySprite()->getDisplayFrame(), tankFrame(picture, variant ? 2 : 1));
        EXPECT_EQ(unit->getWreckSprite()->getDisplayFrame(), tankFrame(picture, variant ? 5 : 4));
        EXPECT_FALSE(unit->getWreckSprite()->isVisible());

        const vx::Sprite* turret = unit->getTurretSprite();
        EXPECT_EQ(turret->getParent(), unit->getBodySprite());
        EXPECT_EQ(turret->getDisplayFrame(), tankFrame(picture, 3));
        EXPECT_EQ(turret->getAnchorPoint(), c.anchor);
        const vx::Size body = unit->getBodySprite()->getContentSize();
        // The place is a fraction of the body's own size because the turret is the body's child:
        // {0.75, 0.7} means three quarters across and 0.7 of the way up.
        EXPECT_EQ(turret->getPosition(), vx::Vec2(body.width * c.place.x, body.height * c.place.y));
        field()->removeChild(unit, true);
    }

    // ARMY_TANK_1 shows the variant pictures about half the time.
    int variants = 0;
    // With even odds 40 units give 20 variants on average, with a standard deviation near 3.2. The
    // accepted 9 to 31 is wide enough that chance alone very rarely fails the test.
    for (int i = 0; i < 40; ++i) {
        CArmySprite* unit = addTank(ARMY_TANK_1);
        variants += unit->getIsVariant() ? 1 : 0;
        field()->removeChild(unit, true);
    }
    EXPECT_GT(variants, 8);
    EXPECT_LT(variants, 32);
}

// Under its cover a unit is no target for bullets, but its turret already aims and the super bomb's
// damage (or any other) destroys it. The cover opening later does not bring a wreck back.
TEST_F(ArmyTest, ACoveredUnitIsNoBulletTargetButAimsAndCanBeDestroyed) {
    CPlayerSprite* plane = addParkedPlane();
    CArmySprite* covered = addTank(ARMY_TANK_3, {240.0f, 600.0f});
    CArmySprite* bombed = addTank(ARMY_TANK_4, {120.0f, 600.0f});
    // Has to be read ahead of step(), since the frame turns the turret first and rolls the unit
    // afterwards.
    const vx::Vec2 before = bombed->getPosition();
    step();
    // Being in the scene and still not open to checks shows that the cover, not the position,
    // shields the unit.
    EXPECT_FALSE(covered->isCheck());
    EXPECT_TRUE(covered->isInScene());
    EXPECT_NEAR(bombed->getTurretSprite()->getRotation(), facingRotation(before, plane->getPosition()), 1e-3f)
        << "aims from where it was before this frame's roll";

    // Zero speed keeps the bullet on top of the unit during the frame, so only the cover can
    // explain a miss. The weak reference tells a bullet that was used up from one still flying.
    const vx::WeakRef<CBullet> passing(
        fire(CBullet::kPlayerTag, BULLET_PLAIN_01, covered->getPosition(), {0.0f, 1.0f}, 0.0f, 5));
    step();
    EXPECT_EQ(covered->getArmyData().hp, 200);
    ASSERT_TRUE(passing);
    EXPECT_EQ(passing->getState(), CBullet::kFlying);

    // underAttack is called directly, past the bullet check that the cover blocks, and 1000 is far
    // above the 200 hit points.
    bombed->underAttack(1000);
    EXPECT_EQ(bombed->getState(), CArmySprite::kExploding);
    EXPECT_FALSE(bombed->getCapSprite()->isVisible());
    EXPECT_TRUE(bombed->getWreckSprite()->isVisible());
    EXPECT_EQ(data()->getCurScore(), 100);

    // These 86 frames also outlast the 1.2 s explosion, which is 72 frames, so the bombed unit has
    // reached kWreck by the time the other cover is open.
    step(kCoverFrames);
    EXPECT_EQ(covered->getState(), CArmySprite::kActive) << "its cover has opened";
    EXPECT_TRUE(covered->isCheck());
    EXPECT_EQ(covered->getCapSprite()->getDisplayFrame(), tankFrame(3, 16));
    EXPECT_EQ(bombed->getState(), CArmySprite::kWreck) << "a wreck stays a wreck";
    EXPECT_FALSE(bombed->isCheck());
    bombed->underAttack(1000);
    EXPECT_EQ(data()->getCurScore(), 100) << "paid once";

    // The same shot as before the opening now lands: 200 - 5 = 195.
    fire(CBullet::kPlayerTag, BULLET_PLAIN_01, covered->getPosition(), {0.0f, 1.0f}, 0.0f, 5);
    step();
    EXPECT_EQ(covered->getArmyData().hp, 195);
    EXPECT_FLOAT_EQ(data()->getBombPercentage(), 0.5f);
}

// A unit dies from a hit larger than what it has left, not from reaching zero: 200 against 200
// leaves it active at 0, and then a single point destroys it.
TEST_F(ArmyTest, DamageEqualToItsHitPointsLeavesItAtZeroAndTheNextHitLeavesAWreck) {
    CArmySprite* unit = addTank(ARMY_TANK_5, {240.0f, 600.0f});
    // The unit is removed from the field near the end of the test, after which the raw pointer
    // must not be used; this reference turns false instead.
    const vx::WeakRef<CArmySprite> alive = unit;
    step();
    unit->underAttack(200);
    EXPECT_EQ(unit->getArmyData().hp, 0);
    EXPECT_EQ(unit->getState(), CArmySprite::kActive);
    EXPECT_EQ(unit->getTurretSprite()->getColor(), (vx::Color3{255, 0, 0}));
    EXPECT_EQ(unit->getBodySprite()->getColor(), (vx::Color3{255, 255, 255})) << "only the turret flashes";
    step(7);
    EXPECT_FALSE(unit->isFlashing());
    EXPECT_EQ(data()->getCurScore(), 0);

    // No frame runs between this line and the popup check, so the popups must sit exactly here.
    const vx::Vec2 at = unit->getPosition();
    unit->underAttack(1);
    EXPECT_EQ(unit->getState(), CArmySprite::kExploding);
    EXPECT_FALSE(unit->getBodySprite()->isVisible());
    EXPECT_TRUE(unit->getWreckSprite()->isVisible());
    EXPECT_EQ(data()->getCurScore(), 100);
    EXPECT_EQ(data()->getDesArmyScoreByIndex(ARMY_TANK_5), 1);
    EXPECT_EQ(effectPlays("sounds/Explode02.ogg"), 1);
    expectKillPopups(at, CArmySprite::kHeight);
    unit->underAttack(50);
    EXPECT_EQ(data()->getCurScore(), 100) << "hits on the burning unit pay nothing";

    // The wreck rolls on with the ground and goes once it is off the bottom.
    const float y = unit->getPositionY();
    step(90);  // the explosion lasts 1.2 s
    EXPECT_EQ(unit->getState(), CArmySprite::kWreck);
    // 90 frames are 1.5 s, and 110 a second for 1.5 s is 165: the roll keeps its pace through the
    // explosion and into the wreck.
    EXPECT_NEAR(unit->getPositionY(), y - 165.0f, 0.01f);
    EXPECT_TRUE(bullets(CBullet::kEnemyTag).empty()) << "a wreck does not fire";
    ASSERT_TRUE(stepUntil([&] { return !alive; }, 60 * 8));
    EXPECT_EQ(data()->getCurScore(), 100);
}

TEST_F(ArmyTest, AUnitPassingBelowTheScreenUnharmedIsRemovedWithNoScore) {
    addParkedPlane();
    CArmySprite* unit = addTank(ARMY_TANK_6);
    const vx::WeakRef<CArmySprite> alive = unit;
    float lastY = 0.0f;
    // `alive` is tested before each use of `unit`. From y = 730 at 110 a second the bottom line is
    // about 7.4 s away, so 10 s is ample.
    for (int frame = 0; alive && frame < 60 * 10; ++frame) {
        lastY = unit->getPositionY();
        step();
    }
    ASSERT_FALSE(alive);
    EXPECT_LE(lastY, kBottomLine);
    // `lastY` is the height before the frame that removed the unit, so it is already at or under
    // the line, but by less than two frames of roll, about 3.7.
    EXPECT_GT(lastY, kBottomLine - 2.0f * 110.0f / 60.0f) << "removed right after it left";
    EXPECT_EQ(data()->getCurScore(), 0);
    EXPECT_EQ(data()->getDesArmyScoreByIndex(ARMY_TANK_6), 0);
    EXPECT_TRUE(popups().empty());
}

// Silence for 2 s, three shells 0.5 s apart, then bursts of two, each 2.5 s after the last shell
// before it; each shell is aimed at the plane and leaves from the turret's muzzle. The fixed turrets
// of the last two kinds never turn, so their muzzle is straight below the centre.
TEST_F(ArmyTest, ShellsComeInBurstsAimedAtThePlaneFromTheMuzzle) {
    for (ARMY_KINDS kind : {ARMY_TANK_1, ARMY_TANK_6, ARMY_TANK_7, ARMY_TANK_8}) {
        SCOPED_TRACE(kind);
        CPlayerSprite* plane = addParkedPlane();
        plane->setPosition(400.0f, 100.0f);
        // At 110 a second the 7 s loop takes the unit down to about y = -40, still above the
        // removal line at minus half its height, so the pointer stays good throughout.
        CArmySprite* unit = addTank(kind, {200.0f, 730.0f});
        std::vector<float> times;
        for (int frame = 1; frame <= 7 * 60; ++frame) {
            // A shell leaves before the frame's roll and turret turn.
            const vx::Vec2 from = unit->getPosition();
            const float turn = vx::degreesToRadians(unit->getTurretSprite()->getRotation());
            step();
            for (CBullet* shot : newEnemyShots()) {
                times.push_back(static_cast<float>(frame) / 60.0f);
                EXPECT_EQ(shot->getKind(), BULLET_PLAIN_03);
                EXPECT_FLOAT_EQ(shot->getData().speed, 300.0f);
                EXPECT_EQ(shot->getData().damage, 13);
                // The direction is measured from the unit's centre although the shell starts at
                // the muzzle, so a fixed turret's shell flies parallel to the line from centre to
                // plane.
                const vx::Vec2 aim = (plane->getPosition() - from).normalized();
                EXPECT_NEAR(shot->getData().direction.x, aim.x, 1e-4f);
                EXPECT_NEAR(shot->getData().direction.y, aim.y, 1e-4f);
                // The muzzle is 48 from the centre, straight down at rotation 0 and swung
                // clockwise with the turret: at 90 degrees the offset is (-48, 0).
                const vx::Vec2 muzzle = from + vx::Vec2{-48.0f * std::sin(turn), -48.0f * std::cos(turn)};
                EXPECT_NEAR(shot->getStartPos().x, muzzle.x, 1e-3f);
                EXPECT_NEAR(shot->getStartPos().y, muzzle.y, 1e-3f);
            }
        }
        if (kind >= ARMY_TANK_7)
            EXPECT_EQ(unit->getTurretSprite()->getRotation(), 0.0f);
        else
            EXPECT_NE(unit->getTurretSprite()->getRotation(), 0.0f);
        // The last shell of the first burst leaves at 3.5 s, so the next burst starts at 6.0 s. A
        // third would start at 9.0 s, after the loop has ended.
        const std::vector<float> expected = {2.5f, 3.0f, 3.5f, 6.0f, 6.5f};
        ASSERT_EQ(times.size(), expected.size());
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 0.05f) << i;
        // Clears the plane, the unit and the shells in flight, so the next kind starts on an empty
        // field with its own plane.
        field()->removeAllChildren();
        step();
    }
}

// ARMY_TANK_2 fires no shells: a homing rocket 1.5 s into each firing spell, a spell every 3.5 s.
TEST_F(ArmyTest, TheRocketTankFiresARocketEveryThreeAndAHalfSecondsAndNoShells) {
    CPlayerSprite* plane = addParkedPlane();
    CArmySprite* unit = addTank(ARMY_TANK_2, {200.0f, 730.0f});
    std::vector<float> times;
    // The 20 extra frames leave room for a rocket slightly later than 7.0 s; the one after it
    // would come at 10.5 s.
    for (int frame = 1; frame <= 7 * 60 + 20; ++frame) {
        const vx::Vec2 from = unit->getPosition();
        step();
        for (CBullet* shot : newEnemyShots()) {
            times.push_back(static_cast<float>(frame) / 60.0f);
            EXPECT_EQ(shot->getKind(), BULLET_TRACK_ROCKET);
            EXPECT_FLOAT_EQ(shot->getData().speed, 200.0f);
            EXPECT_EQ(shot->getData().damage, 26);
            // The rocket leaves from the unit's centre, with no muzzle offset as the shells have.
            EXPECT_EQ(shot->getStartPos(), from);
            const vx::Vec2 aim = (plane->getPosition() - from).normalized();
            EXPECT_NEAR(shot->getData().direction.x, aim.x, 1e-4f);
            EXPECT_NEAR(shot->getData().direction.y, aim.y, 1e-4f);
        }
    }
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 3.5f, 0.05f);
    EXPECT_NEAR(times[1], 7.0f, 0.05f);
}

TEST_F(ArmyTest, AFallenUnitSometimesDropsAnItemWhereItBurnedOut) {
    data()->upDateGameTime(100.0f);  // long past the last drop
    // The order matters: the drop is recorded at the advanced time, and the 6 s added next are
    // what make a new drop due.
    data()->recordDropTime();
    data()->upDateGameTime(6.0f);
    int kills = 0;
    std::vector<vx::Node*> items;
    vx::Vec2 burnedOut;
    // A drop is a matter of chance, so units are destroyed one after another until an item shows
    // up, with 20 as the limit.
    while (items.empty() && kills < 20) {
        CArmySprite* unit = addTank(ARMY_TANK_5, {240.0f, 500.0f});
        unit->underAttack(1000);
        ++kills;
        ASSERT_TRUE(stepUntil([&] { return unit->getState() == CArmySprite::kWreck; }, 120));
        // Read on the very frame the unit becomes a wreck, before it rolls on, because the item's
        // position is compared exactly.
        burnedOut = unit->getPosition();
        for (vx::Node* child : field()->getChildren())
            if (child->getZOrder() == 42) items.push_back(child);
        field()->removeChild(unit, true);
    }
    ASSERT_EQ(items.size(), 1u) << "one drop within " << kills << " kills";
    EXPECT_EQ(items[0]->getPosition(), burnedOut);
    EXPECT_FALSE(data()->isDropItem()) << "the drop was recorded";

    CArmySprite* next = addTank(ARMY_TANK_5, {240.0f, 500.0f});
    next->underAttack(1000);
    ASSERT_TRUE(stepUntil([&] { return next->getState() == CArmySprite::kWreck; }, 120));
    // The first item is still on the field and is counted too, so 1 means that this kill added
    // none.
    std::size_t after = 0;
    for (vx::Node* child : field()->getChildren()) after += child->getZOrder() == 42 ? 1 : 0;
    EXPECT_EQ(after, 1u) << "no second drop within 6 s";
}

TEST_F(ArmyTest, KindsWithoutTheirPicturesAreNotCreated) {
    // The valid kinds are 0 to 7, so these are the first value past the end, one further out and
    // one below the start.
    for (int kind : {8, 12, -1}) {
        LAND_DATA record;
        record.kind = static_cast<ARMY_KINDS>(kind);
        EXPECT_EQ(CArmySprite::createArmy(static_cast<ARMY_KINDS>(kind), record), nullptr) << kind;
    }
    step();
}

// A player's rocket looks for its target among the battle's children: a covered unit is passed over,
// the helicopter behind it is taken, and the unit once its cover has opened.
TEST_F(ArmyTest, PlayerRocketsPassOverACoveredUnitUntilItsCoverOpens) {
    CArmySprite* covered = addTank(ARMY_TANK_4, {240.0f, 600.0f});
    CHelicopterSprite* heli = addHeli(ENEMY_HELICOPTER_1, {400.0f, 600.0f});
    step();
    // The rocket starts straight below the covered unit, yet it has to pick the helicopter off to
    // the side.
    CBullet* first = fire(CBullet::kPlayerTag, BULLET_TRACK_ROCKET, {240.0f, 100.0f}, {0.0f, 1.0f}, 100.0f);
    step();
    EXPECT_EQ(first->getTarget(), heli);
    EXPECT_EQ(first->getTargetTag(), battle_tag::kHelicopter);

    ASSERT_TRUE(stepUntil([&] { return covered->getState() == CArmySprite::kActive; }, 120));
    CBullet* second = fire(CBullet::kPlayerTag, BULLET_TRACK_ROCKET, {100.0f, 100.0f}, {0.0f, 1.0f}, 100.0f);
    step();
    EXPECT_EQ(second->getTarget(), covered) << "ground units come first in the layer's order";
    EXPECT_EQ(second->getTargetTag(), battle_tag::kGroundUnit);
}
