// The plane's power-ups: holding or using, stacking, timers, the item weapons and what a dying
// plane drops.
#include <algorithm>
#include <cmath>
#include <map>

#include "CaseNames.h"
#include "ItemsFixture.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CBullet.h"
#include "projectiles/CItemSprite.h"

namespace {

// Hands items to an armed plane, steps the battlefield and checks how long and how strongly they
// act. Most tests call addItemKind directly, which leaves drift and collision out of the picture.
// What an item did is then read from three places: the plane's list and power level, the bullets
// on the field, and the shared game data with the held item, the rocket stock and the wingman
// flag. Controls and bonuses in that data are set before the plane is added. Times are checked
// just before and just after they run out, so a timer that is off by a few frames shows.
constexpr vx::Vec2 kPlanePlace{240.0f, 300.0f};

// Kinds that are absent have no entry, so comparing the result with a whole map also proves that
// nothing else was dropped.
std::map<ITEM_KINDS, int> kindsOf(const std::vector<CItemSprite*>& items) {
    std::map<ITEM_KINDS, int> counts;
    for (const CItemSprite* item : items) ++counts[item->getKind()];
    return counts;
}

// Counts entries in the plane's own list, where a stacked item should show up once, not the
// pickups lying on the layer.
int countOf(const std::vector<ITEM_KINDS>& items, ITEM_KINDS kind) {
    return static_cast<int>(std::count(items.begin(), items.end(), kind));
}

}  // namespace

TEST_F(ItemsTest, TwoPowerUpsGiveLevelTwoUntilTenSecondsAfterTheLast) {
    CPlayerSprite* plane = addArmedPlane(kPlanePlace);
    plane->addItemKind(ITEM_FIRE_DEFAULT);
    EXPECT_EQ(plane->getPowerLevel(), 1);
    plane->addItemKind(ITEM_FIRE_DEFAULT);
    EXPECT_EQ(plane->getPowerLevel(), 2);
    stepSeconds(6.0f);
    plane->addItemKind(ITEM_FIRE_DEFAULT);  // at level 2 it only renews the ten seconds
    EXPECT_EQ(plane->getPowerLevel(), 2);
    // Three power-ups leave one entry in the list, since the later ones renew it and do not add
    // their own.
    EXPECT_EQ(countOf(plane->getItems(), ITEM_FIRE_DEFAULT), 1);

    // The renewal came at 6 s, so this check falls at 15.98 s after the first two, long after
    // their own ten seconds. 599 and 602 frames lie on both sides of the 600 that make ten
    // seconds.
    step(599);
    EXPECT_EQ(plane->getPowerLevel(), 2) << "9.98 s after the last power-up";
    step(3);
    EXPECT_EQ(plane->getPowerLevel(), 1) << "10.03 s after it";
    stepSeconds(30.0f);
    EXPECT_EQ(plane->getPowerLevel(), 1) << "level 1 lasts until the plane is lost";
    // Level 1 lives in the power level alone, with no entry in the list and so no timer that could
    // end it.
    EXPECT_TRUE(plane->getItems().empty());
}

TEST_F(ItemsTest, WithRunOffAShieldIsHeldAndUsedLaterForItsFullTime) {
    data()->setRunControl(false);
    CPlayerSprite* plane = addArmedPlane(kPlanePlace);
    plane->addItemKind(ITEM_SHIELD);
    EXPECT_EQ(data()->getHoldItem(), ITEM_SHIELD);
    EXPECT_FALSE(plane->isShieldTaken());
    // Twenty seconds is twice a shield's time, so a timer running while the item is held would
    // have ended it.
    stepSeconds(20.0f);
    EXPECT_EQ(data()->getHoldItem(), ITEM_SHIELD) << "a held item does not run out";

    plane->usingHoldItem();
    EXPECT_EQ(data()->getHoldItem(), ITEM_NONE);
    EXPECT_TRUE(plane->isShieldTaken());
    EXPECT_TRUE(plane->getShieldSprite()->isVisible());
    // The ten seconds count from the use: the shield is up at 9.9 s and gone at 10.1 s.
    stepSeconds(9.9f);
    EXPECT_TRUE(plane->isShieldTaken());
    stepSeconds(0.2f);
    EXPECT_FALSE(plane->isShieldTaken());
    EXPECT_FALSE(plane->getShieldSprite()->isVisible());

    plane->usingHoldItem();  // nothing held: nothing happens
    EXPECT_TRUE(plane->getItems().empty());
}

struct RunOffCase {
    const char* name;
    ITEM_KINDS kind;
    bool held;  // otherwise at once
};

void PrintTo(const RunOffCase& c, std::ostream* out) {
    *out << c.name;
}

class RunOffTest : public ItemsTest, public ::testing::WithParamInterface<RunOffCase> {};

TEST_P(RunOffTest, HoldableKindsAreHeldTheRestActAtOnce) {
    const RunOffCase& c = GetParam();
    data()->setRunControl(false);
    CPlayerSprite* plane = addArmedPlane(kPlanePlace);
    plane->addItemKind(c.kind);
    EXPECT_EQ(data()->getHoldItem(), c.held ? c.kind : ITEM_NONE);
    // A power-up shows in the power level, the other kinds in the plane's list, so both are asked
    // to tell whether the item took effect.
    const bool acted = plane->getPowerLevel() > 0 || !plane->getItems().empty();
    EXPECT_EQ(acted, !c.held);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RunOffTest,
                         ::testing::Values(RunOffCase{"FireBall", ITEM_FIRE_BALL, true},
                                           RunOffCase{"IronCurtain", ITEM_IRON_CURTAIN, true},
                                           RunOffCase{"Shield", ITEM_SHIELD, true},
                                           RunOffCase{"SuperGun", ITEM_SUPER_GUN, true},
                                           RunOffCase{"Wingman", ITEM_WINGMAN, true},
                                           RunOffCase{"PowerUp", ITEM_FIRE_DEFAULT, false},
                                           RunOffCase{"Rockets", ITEM_TRACK_ROCKET, false},
                                           RunOffCase{"SideBullets", ITEM_SIDE_BULLET, false}),
                         vxtest::PrintedName());

TEST_F(ItemsTest, WithDoubleOnAShieldPickupReplacesAHeldFireBall) {
    data()->setRunControl(false);
    data()->setDoubleControl(true);
    CPlayerSprite* plane = addArmedPlane(kPlanePlace);
    plane->addItemKind(ITEM_FIRE_BALL);
    ASSERT_EQ(data()->getHoldItem(), ITEM_FIRE_BALL);
    // The shield arrives as a real pickup under the plane, so the replacement is tested through
    // collection and not through a direct call.
    dropItem(ITEM_SHIELD, plane->getPosition());
    step();
    EXPECT_EQ(data()->getHoldItem(), ITEM_SHIELD);
    plane->usingHoldItem();
    // One second gives a fire ball that had survived the exchange time to shoot, which the empty
    // bullet list below then rules out.
    stepSeconds(1.0f);
    EXPECT_TRUE(plane->isShieldTaken());
    EXPECT_FALSE(plane->isExistItem(ITEM_FIRE_BALL)) << "the fire ball was lost";
    EXPECT_TRUE(playerShots(BULLET_FIRE_BALL).empty());
}

TEST_F(ItemsTest, ASecondShieldOnlyRestartsItsTime) {
    CPlayerSprite* plane = addArmedPlane(kPlanePlace);
    plane->addItemKind(ITEM_SHIELD);
    stepSeconds(5.0f);
    plane->addItemKind(ITEM_SHIELD);
    EXPECT_EQ(countOf(plane->getItems(), ITEM_SHIELD), 1);
    // The second shield sets the time back to ten seconds and does not add ten: the end comes 15 s
    // after the first one, where adding would have given 20.
    stepSeconds(9.9f);
    EXPECT_TRUE(plane->isShieldTaken()) << "14.9 s after the first, 9.9 s after the second";
    stepSeconds(0.2f);
    EXPECT_FALSE(plane->isShieldTaken());
}

struct GuardCase {
    const char* name;
    ITEM_KINDS kind;
};

void PrintTo(const GuardCase& c, std::ostream* out) {
    *out << c.name;
}

class BonusGuardTest : public ItemsTest, public ::testing::WithParamInterface<GuardCase> {};

// The bonus stretches the usual ten seconds to eleven, checked at 10.9 and 11.1 s. It is set
// before the item is added, so the item's time is measured with the bonus in force.
TEST_P(BonusGuardTest, WithBonusFourItLastsElevenSeconds) {
    data()->setPlayerBouns(4);
    CPlayerSprite* plane = addArmedPlane(kPlanePlace);
    plane->addItemKind(GetParam().kind);
    stepSeconds(10.9f);
    EXPECT_TRUE(plane->isExistItem(GetParam().kind));
    stepSeconds(0.2f);
    EXPECT_FALSE(plane->isExistItem(GetParam().kind));
}

INSTANTIATE_TEST_SUITE_P(Guards, BonusGuardTest,
                         ::testing::Values(GuardCase{"IronCurtain", ITEM_IRON_CURTAIN},
                                           GuardCase{"Shield", ITEM_SHIELD}),
                         vxtest::PrintedName());

TEST_F(ItemsTest, TheIronCurtainTintsThePlaneAndKeepsEveryHitOff) {
    CPlayerSprite* plane = addArmedPlane(kPlanePlace);
    // The colour is taken before the hit, because afterwards the flash would be mistaken for the
    // plane's own colour.
    const vx::Color3 created = plane->getBodyColor();
    plane->underAttack(10);  // the hit flash is showing when the curtain comes
    plane->addItemKind(ITEM_IRON_CURTAIN);
    EXPECT_EQ(plane->getBodyColor(), (vx::Color3{250, 150, 35}));
    const int hp = plane->getLiveData().hp;
    // The same hit kills an unguarded plane in the other tests, so unchanged hit points can come
    // from the curtain alone.
    plane->underAttack(100000);
    EXPECT_EQ(plane->getLiveData().hp, hp);
    EXPECT_FALSE(plane->isDead());
    stepSeconds(1.0f);
    EXPECT_EQ(plane->getBodyColor(), (vx::Color3{250, 150, 35})) << "the old flash does not undo it";
    // At 10.5 s the curtain has ended. The colour must return to the one from before the hit, not
    // to the flash that was showing when the curtain came.
    stepSeconds(9.5f);
    EXPECT_EQ(plane->getBodyColor(), created);
}

struct WeaponCase {
    const char* name;
    ITEM_KINDS item;
    BULLET_KINDS shot;
    int damageAtBonus4;
};

void PrintTo(const WeaponCase& c, std::ostream* out) {
    *out << c.name;
}

class ItemWeaponTest : public ItemsTest, public ::testing::WithParamInterface<WeaponCase> {};

// Attack and bonus are both raised, so a weapon that scaled with the wrong one would miss its
// number. Elsewhere in these tests, without the bonus, a side bullet does 100 and a wingman's shot
// 30; with bonus 4 they do 120 and 36, a fifth more.
TEST_P(ItemWeaponTest, DamageGrowsWithTheBonusNotTheAttack) {
    const WeaponCase& c = GetParam();
    data()->setPlayerBouns(4);
    data()->setPlayerAttack(3);
    CPlayerSprite* plane = addArmedPlane(kPlanePlace);
    addBossStandIn();  // something for the rockets to leave for
    plane->addItemKind(c.item);
    stepSeconds(0.5f);
    int fired = 0;
    for (CBullet* shot : playerShots(c.shot)) {
        // The main gun can fire the same bullet kind as the wingmen and the side guns, so its
        // shots are told apart by carrying exactly the plane's attack as damage.
        if (shot->getData().damage == plane->getLiveData().attack) continue;  // the main gun
        EXPECT_EQ(shot->getData().damage, c.damageAtBonus4);
        ++fired;
    }
    // Without this the test would pass when the weapon had not fired at all, since the loop would
    // have nothing to check.
    EXPECT_GT(fired, 0);
}

INSTANTIATE_TEST_SUITE_P(Weapons, ItemWeaponTest,
                         ::testing::Values(WeaponCase{"FireBall", ITEM_FIRE_BALL, BULLET_FIRE_BALL, 24},
                                           WeaponCase{"Rocket", ITEM_TRACK_ROCKET, BULLET_TRACK_ROCKET, 240},
                                           WeaponCase{"SuperGun", ITEM_SUPER_GUN, BULLET_SUPER_GUN, 12},
                                           WeaponCase{"Wingman", ITEM_WINGMAN, BULLET_PLAIN_01, 36},
                                           WeaponCase{"SideBullets", ITEM_SIDE_BULLET, BULLET_PLAIN_01, 120}),
                         vxtest::PrintedName());

TEST_F(ItemsTest, SideBulletsFlyBothWaysAndTheSuperGunSweeps) {
    CPlayerSprite* plane = addArmedPlane(kPlanePlace);
    plane->addItemKind(ITEM_SIDE_BULLET);
    plane->addItemKind(ITEM_SUPER_GUN);
    step();
    std::vector<float> sideways;
    // Damage 100 picks the side bullets out of the plain shots. Sorting the directions makes the
    // comparison independent of the order in which the bullets lie on the field.
    for (CBullet* shot : playerShots(BULLET_PLAIN_01))
        if (shot->getData().damage == 100) sideways.push_back(shot->getData().direction.x);
    std::sort(sideways.begin(), sideways.end());
    EXPECT_EQ(sideways, (std::vector<float>{-1.0f, 1.0f}));

    std::vector<CBullet*> sweep = playerShots(BULLET_SUPER_GUN);
    ASSERT_EQ(sweep.size(), 1u);
    // The sweep shows in the start position, which is offset sideways along a sine: the first shot
    // starts about 12.5 * 0.588 = 7.3 points right of the plane's centre, at the plane's own
    // height.
    EXPECT_NEAR(sweep[0]->getStartPos().x - kPlanePlace.x, std::sin(0.628f) * 12.5f, 1e-3f);
    EXPECT_FLOAT_EQ(sweep[0]->getStartPos().y, kPlanePlace.y);
}

TEST_F(ItemsTest, RocketsWaitForAnEnemyThenLeaveOneASecondUntilTheStockIsEmpty) {
    CPlayerSprite* plane = addArmedPlane(kPlanePlace);
    plane->addItemKind(ITEM_TRACK_ROCKET);
    EXPECT_EQ(data()->getRocket(), 10);
    stepSeconds(3.0f);
    EXPECT_EQ(data()->getRocket(), 10) << "nothing to shoot at";
    EXPECT_TRUE(playerShots(BULLET_TRACK_ROCKET).empty());

    addBossStandIn();
    step();
    EXPECT_EQ(data()->getRocket(), 9) << "the waiting rocket leaves at once";
    std::vector<int> gaps;
    int frames = 0;
    int last = 9;
    // Nine rockets at one a second need about 540 frames; the cap of 1200 keeps a stuck stock from
    // looping forever. A gap counts the frames since the previous launch and starts again at zero.
    while (data()->getRocket() > 0 && frames < 60 * 20) {
        step();
        ++frames;
        if (data()->getRocket() != last) {
            EXPECT_EQ(data()->getRocket(), last - 1) << "one rocket at a time";
            last = data()->getRocket();
            gaps.push_back(frames);
            frames = 0;
        }
    }
    ASSERT_EQ(gaps.size(), 9u);
    // A second is 60 frames, and one more is allowed for the frame in which the timer is seen to
    // have run out.
    for (int gap : gaps) {
        EXPECT_GE(gap, 60);
        EXPECT_LE(gap, 61);
    }
    // The entry outlives the last rocket by one frame: the stock reaches zero in one step and the
    // item ends in the next.
    EXPECT_TRUE(plane->isExistItem(ITEM_TRACK_ROCKET));
    step();
    EXPECT_FALSE(plane->isExistItem(ITEM_TRACK_ROCKET)) << "an empty stock ends the item";
}

TEST_F(ItemsTest, ADeathWithAShieldAtLevelTwoDropsAShieldAndTwoPowerUps) {
    CPlayerSprite* plane = addArmedPlane(kPlanePlace);
    plane->addItemKind(ITEM_FIRE_DEFAULT);
    plane->addItemKind(ITEM_FIRE_DEFAULT);
    plane->addItemKind(ITEM_SHIELD);
    step();
    plane->underAttack(100000);
    ASSERT_TRUE(plane->isDead());
    const std::vector<CItemSprite*> dropped = pickups();
    // One power-up and the shield come from the plane's list, where the two power-ups share an
    // entry; the second power-up is the one dropped by every death.
    EXPECT_EQ(kindsOf(dropped), (std::map<ITEM_KINDS, int>{{ITEM_FIRE_DEFAULT, 2}, {ITEM_SHIELD, 1}}));
    for (const CItemSprite* item : dropped) {
        // The pickups are read without a step after the death, so they have not drifted and still
        // lie exactly on the plane.
        EXPECT_EQ(item->getPosition(), plane->getPosition());
        EXPECT_EQ(item->getZOrder(), battle_depth::kItem);
    }
}

TEST_F(ItemsTest, ADeathJustAfterTwoItemsExpiredTogetherDropsARandomPickupForTheUnpurgedEntry) {
    CPlayerSprite* plane = addArmedPlane(kPlanePlace);
    plane->addItemKind(ITEM_FIRE_BALL);
    plane->addItemKind(ITEM_SUPER_GUN);
    ASSERT_TRUE(stepUntil([&] { return !plane->isExistItem(ITEM_FIRE_BALL); }));
    // Both ran out in that frame; only the first empty entry has been purged.
    ASSERT_EQ(plane->getItems(), (std::vector<ITEM_KINDS>{ITEM_NONE}));
    // The hit has to come before another step, which could purge the empty entry. It then drops as
    // an item created with no kind, which draws a real one; the usual power-up follows it, hence
    // front and back below.
    plane->underAttack(100000);
    const std::vector<CItemSprite*> dropped = pickups();
    ASSERT_EQ(dropped.size(), 2u);
    EXPECT_EQ(dropped.back()->getKind(), ITEM_FIRE_DEFAULT);
    const ITEM_KINDS drawn = dropped.front()->getKind();
    EXPECT_NE(drawn, ITEM_NONE);
    EXPECT_NE(drawn, ITEM_LIFE);
}

TEST_F(ItemsTest, WingmenFlyInShootFromTheirPlacesAndFlyAwayAfterThirteenSeconds) {
    CPlayerSprite* plane = addArmedPlane(kPlanePlace);
    stepSeconds(0.2f);  // from the first volley on, the plane also carries its muzzle flash
    const std::size_t bare = plane->getChildrenCount();
    plane->addItemKind(ITEM_WINGMAN);
    EXPECT_TRUE(data()->isExistWingman());
    ASSERT_EQ(plane->getChildrenCount(), bare + 2);
    // Both wingmen are children of the plane, so their positions are relative to it and have to be
    // converted before they are compared with the screen's edges at 0 and 480.
    vx::Sprite* left = plane->getPowerUps().leftWingMan.get();
    vx::Sprite* right = plane->getPowerUps().rightWingMan.get();
    ASSERT_TRUE(left && right);
    // They start just off the bottom corners of the screen.
    EXPECT_LT(plane->convertToWorldSpace(left->getPosition()).x, 0.0f);
    EXPECT_GT(plane->convertToWorldSpace(right->getPosition()).x, 480.0f);

    stepSeconds(1.6f);
    // The places lie 25 points to either side of x = 12.5, which is the plane's centre in its own
    // coordinates. That is why the shots below start at the plane's x minus 25 and plus 25.
    EXPECT_EQ(left->getPosition(), (vx::Vec2{-12.5f, -27.5f}));
    EXPECT_EQ(right->getPosition(), (vx::Vec2{37.5f, -27.5f}));
    std::vector<float> fromX;
    for (CBullet* shot : playerShots(BULLET_PLAIN_01)) {
        // Damage 30 leaves out the main gun, and the age leaves out shots fired while the wingmen
        // were still flying in, which started elsewhere.
        if (shot->getData().damage != 30 || shot->getAge() > 0.1f) continue;
        fromX.push_back(shot->getStartPos().x);
        EXPECT_FLOAT_EQ(shot->getStartPos().y, kPlanePlace.y - 27.5f);
    }
    std::sort(fromX.begin(), fromX.end());
    ASSERT_FALSE(fromX.empty());
    EXPECT_FLOAT_EQ(fromX.front(), kPlanePlace.x - 25.0f);
    EXPECT_FLOAT_EQ(fromX.back(), kPlanePlace.x + 25.0f);

    stepSeconds(11.5f);  // 13.1 s
    // The item ends at 13 s, but the sprites stay children of the plane until they have flown off,
    // so the list and the wingman flag disagree for a while.
    EXPECT_FALSE(plane->isExistItem(ITEM_WINGMAN));
    EXPECT_TRUE(data()->isExistWingman()) << "still flying away";
    EXPECT_EQ(plane->getChildrenCount(), bare + 2);
    stepSeconds(1.6f);
    EXPECT_EQ(plane->getChildrenCount(), bare);
    EXPECT_FALSE(data()->isExistWingman());
}

TEST_F(ItemsTest, ALostPlaneTakesItsWingmenAlong) {
    CPlayerSprite* plane = addArmedPlane(kPlanePlace);
    plane->addItemKind(ITEM_WINGMAN);
    step();
    plane->underAttack(100000);
    EXPECT_TRUE(data()->isExistWingman()) << "while the wreck is on the layer";
    // The flag lives in the shared game data and outlasts the plane, so taking the plane off the
    // layer has to clear it; otherwise the next plane would count as having wingmen.
    field()->removeChild(plane, true);
    EXPECT_FALSE(data()->isExistWingman());
    EXPECT_EQ(kindsOf(pickups()).count(ITEM_WINGMAN), 1u) << "its wingman item fell out";
}

TEST_F(ItemsTest, TheLevelEndSendsEveryItemHome) {
    CPlayerSprite* plane = addArmedPlane(kPlanePlace);
    for (ITEM_KINDS kind :
         {ITEM_FIRE_DEFAULT, ITEM_FIRE_DEFAULT, ITEM_IRON_CURTAIN, ITEM_SHIELD, ITEM_WINGMAN})
        plane->addItemKind(kind);
    const vx::Color3 tint = plane->getBodyColor();
    plane->setAutoFly();
    // No step lies between the call and these checks: the items, the second level, the tint and
    // the shield end within setAutoFly itself. The wingmen alone need time to fly off.
    EXPECT_TRUE(plane->getItems().empty());
    EXPECT_EQ(plane->getPowerLevel(), 1);
    EXPECT_NE(plane->getBodyColor(), tint);
    EXPECT_FALSE(plane->getShieldSprite()->isVisible());
    stepSeconds(1.6f);
    EXPECT_FALSE(data()->isExistWingman());
}

TEST_F(ItemsTest, ANewPairJoiningWhileTheOldOneLeavesKeepsFlying) {
    CPlayerSprite* plane = addArmedPlane(kPlanePlace);
    plane->addItemKind(ITEM_WINGMAN);
    stepSeconds(13.1f);  // the first pair is on its way out
    ASSERT_FALSE(plane->isExistItem(ITEM_WINGMAN));
    plane->addItemKind(ITEM_WINGMAN);
    // The reference is taken after the second item, so it names the new pair's left wingman. It is
    // weak because the old pair's departure could wrongly take this one along, and a raw pointer
    // would not show that.
    const vx::WeakRef<vx::Sprite> newLeft(plane->getPowerUps().leftWingMan.get());
    // This wait covers both flights, the old pair's way out and the new pair's way in, so the new
    // wingman must now be in its place.
    stepSeconds(1.6f);  // the first pair has arrived off screen
    ASSERT_TRUE(newLeft);
    EXPECT_EQ(newLeft->getParent(), plane);
    EXPECT_EQ(newLeft->getPosition(), (vx::Vec2{-12.5f, -27.5f}));
    EXPECT_TRUE(data()->isExistWingman()) << "the new pair is flying";
}
