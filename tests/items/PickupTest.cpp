// Pickups: the random kind, the drift inside the screen, the life and shrinking, and collection.
#include <array>
#include <map>

#include "CaseNames.h"
#include "ItemsFixture.h"
#include "enemies/CEnemySprite.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CAssess.h"
#include "projectiles/CItemSprite.h"

namespace {

// Puts pickups on the stepped battlefield and reads back what the frames did to them: the kind
// they drew, where they drifted, how they shrank and who collected them. A test places an item,
// and where needed a plane, then steps a number of frames and checks the item, the plane and the
// shared game data. An item collected in one step still exists after it, marked finished, and the
// next step takes it off the layer, so its state is read in between.
constexpr int kDraws = 20000;

// Kinds that were not drawn have no entry, so callers ask count() first; at() would throw for
// them. The draw depends on the rockets and the wingman flag in the game data, which a test sets
// before it calls this.
std::map<ITEM_KINDS, int> drawKinds() {
    std::map<ITEM_KINDS, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[CItemSprite::randomItem()];
    return counts;
}

}  // namespace

TEST_F(ItemsTest, RandomKindIsNeverALifeAndAPowerUpComesTwiceAsOften) {
    const std::map<ITEM_KINDS, int> counts = drawKinds();
    EXPECT_EQ(counts.count(ITEM_LIFE), 0u);
    EXPECT_EQ(counts.count(ITEM_NONE), 0u);
    // Ten equal shares of 2000 draws: two for the power-up and one for each of the eight other
    // kinds. The tolerance of a tenth lets a single-share kind range from 1800 to 2200 and the
    // power-up from 3600 to 4400, far wider than chance usually moves counts of this size.
    const double share = static_cast<double>(kDraws) / 10.0;
    for (const auto& [kind, count] : counts) {
        const double expected = kind == ITEM_FIRE_DEFAULT ? 2.0 * share : share;
        EXPECT_NEAR(count, expected, expected * 0.1) << "kind " << kind;
    }
    // The loop above visits just the kinds that were drawn, so a kind that had vanished from the
    // draw would pass it unseen; the size catches that.
    EXPECT_EQ(counts.size(), 9u);  // every kind but the life
}

struct ReplacementCase {
    const char* name;
    int rockets;
    bool wingmanFlying;
    ITEM_KINDS replaced;  // ITEM_NONE: nothing is replaced
};

void PrintTo(const ReplacementCase& c, std::ostream* out) {
    *out << c.name;
}

class RandomReplacementTest : public ItemsTest, public ::testing::WithParamInterface<ReplacementCase> {};

// A replaced kind hands its whole share to the repairs: 2000 of their own plus 2000 taken over
// make 4000, while the replaced kind drops to exactly zero.
TEST_P(RandomReplacementTest, ReplacedDrawsBecomeRepairs) {
    const ReplacementCase& c = GetParam();
    data()->addRocket(c.rockets);
    data()->setIsWingman(c.wingmanFlying);
    const std::map<ITEM_KINDS, int> counts = drawKinds();
    const double share = static_cast<double>(kDraws) / 10.0;
    const int repairs = counts.count(ITEM_HP) ? counts.at(ITEM_HP) : 0;
    if (c.replaced == ITEM_NONE) {
        EXPECT_GT(counts.count(ITEM_TRACK_ROCKET), 0u);
        EXPECT_GT(counts.count(ITEM_WINGMAN), 0u);
        EXPECT_NEAR(repairs, share, share * 0.1);
    } else {
        EXPECT_EQ(counts.count(c.replaced), 0u);
        EXPECT_NEAR(repairs, 2.0 * share, share * 0.2);
    }
}

// Thirty and thirty-one rockets stand on both sides of the limit: 30 in stock still lets rockets
// be drawn, 31 does not.
INSTANTIATE_TEST_SUITE_P(Cases, RandomReplacementTest,
                         ::testing::Values(ReplacementCase{"Rockets30", 30, false, ITEM_NONE},
                                           ReplacementCase{"Rockets31", 31, false, ITEM_TRACK_ROCKET},
                                           ReplacementCase{"WingmanFlying", 0, true, ITEM_WINGMAN}),
                         vxtest::PrintedName());

TEST_F(ItemsTest, AnItemCreatedWithNoKindDrawsOne) {
    for (int i = 0; i < 50; ++i) {
        CItemSprite* item = CItemSprite::createItem(ITEM_NONE);
        EXPECT_GE(item->getKind(), ITEM_HP);
        EXPECT_LE(item->getKind(), ITEM_SIDE_BULLET);
        EXPECT_NE(item->getKind(), ITEM_LIFE);
    }
    EXPECT_NE(CItemSprite::createItem(static_cast<ITEM_KINDS>(42))->getKind(), ITEM_NONE)
        << "an unknown kind still gives a real pickup";
}

// The starts lie 2 points from an edge, less than the 3.75 points of one frame, so the very first
// step crosses it. The upper edge is the HUD's at 740: from 738 an item would reach 741.75.
struct EdgeCase {
    const char* name;
    vx::Vec2 start;
    vx::Vec2 heading;  // signs of the drift
    bool mirrorsX;     // which component turns
};

void PrintTo(const EdgeCase& c, std::ostream* out) {
    *out << c.name;
}

class DriftEdgeTest : public ItemsTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(DriftEdgeTest, AnItemIsMirroredBackInsideAndTurns) {
    const EdgeCase& c = GetParam();
    CItemSprite* item = dropItemHeading(ITEM_HP, c.start, c.heading);
    ASSERT_NE(item, nullptr);
    step();
    const vx::Vec2 v = item->getVelocity();
    // 3.75 points a frame along each axis: the overshoot comes back as far inside.
    if (c.mirrorsX) {
        // A velocity component is 0.75 with the sign of the heading, and just the one facing the
        // edge flips: heading {1, 1} at the right edge gives {-0.75, 0.75}.
        EXPECT_FLOAT_EQ(v.x, -0.75f * c.heading.x);
        EXPECT_FLOAT_EQ(v.y, 0.75f * c.heading.y);
    } else {
        EXPECT_FLOAT_EQ(v.y, -0.75f * c.heading.y);
        EXPECT_FLOAT_EQ(v.x, 0.75f * c.heading.x);
    }
    // The item lives for ten seconds, which is 600 frames, and one has already passed, so it can
    // leave the layer inside the loop. The weak reference is tested before the raw pointer is used
    // again.
    const vx::WeakRef<CItemSprite> alive(item);
    for (int frame = 0; frame < 600 && alive; ++frame) {
        const vx::Vec2 at = item->getPosition();
        ASSERT_GE(at.x, 0.0f);
        ASSERT_LE(at.x, 480.0f);
        ASSERT_GE(at.y, 0.0f);
        ASSERT_LE(at.y, 740.0f) << "never in the HUD strip";
        step();
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, DriftEdgeTest,
                         ::testing::Values(EdgeCase{"Right", {478.0f, 300.0f}, {1.0f, 1.0f}, true},
                                           EdgeCase{"Left", {2.0f, 300.0f}, {-1.0f, -1.0f}, true},
                                           EdgeCase{"BelowTheHud", {200.0f, 738.0f}, {1.0f, 1.0f}, false},
                                           EdgeCase{"Bottom", {200.0f, 2.0f}, {-1.0f, -1.0f}, false}),
                         vxtest::PrintedName());

TEST_F(ItemsTest, RightEdgeOvershootComesBackAsFarInside) {
    CItemSprite* item = dropItemHeading(ITEM_HP, {478.0f, 300.0f}, {1.0f, 1.0f});
    ASSERT_NE(item, nullptr);
    step();
    // 478 + 3.75 = 481.75 is 1.75 past the edge: 478.25.
    EXPECT_NEAR(item->getPositionX(), 478.25f, 1e-3f);
    step();
    EXPECT_NEAR(item->getPositionX(), 474.5f, 1e-3f);
}

TEST_F(ItemsTest, AnItemShrinksEveryTwoSecondsAndGoesAfterTen) {
    CItemSprite* item = dropItem(ITEM_HP, {240.0f, 400.0f});
    // The samples fall 0.1 s after the shrinks at 2, 4, 6 and 8 s, with one before the first and
    // one just before the end, where the scale is still 0.6.
    const std::array<std::pair<float, float>, 6> scaleAt = {
        {{0.1f, 1.0f}, {2.1f, 0.9f}, {4.1f, 0.8f}, {6.1f, 0.7f}, {8.1f, 0.6f}, {9.9f, 0.6f}}};
    float elapsed = 0.0f;
    for (const auto& [time, scale] : scaleAt) {
        // The table holds ages, so the step covers the difference: from 0.1 to 2.1 is 2.0 s, or
        // 120 frames.
        stepSeconds(time - elapsed);
        elapsed = time;
        EXPECT_FLOAT_EQ(item->getScale(), scale) << "at " << time << " s";
        EXPECT_TRUE(item->isVisible());
    }
    stepSeconds(0.2f);
    EXPECT_TRUE(pickups().empty()) << "hidden after 10 s and removed on the next frame";
}

TEST_F(ItemsTest, AnItemDroppedAtADyingPlaneIsLeftForTheNextPlane) {
    CPlayerSprite* dying = addArmedPlane({240.0f, 400.0f});
    dying->underAttack(100000);
    ASSERT_TRUE(dying->isDead());
    std::vector<CItemSprite*> dropped = pickups();
    ASSERT_EQ(dropped.size(), 1u);  // the power-up every death drops
    CItemSprite* item = dropped.front();
    EXPECT_EQ(item->getKind(), ITEM_FIRE_DEFAULT);
    // Three frames move the item 11.25 points along each axis, so its box still overlaps the dead
    // plane's while it is left alone.
    step(3);
    EXPECT_EQ(item->getState(), CItemSprite::kDrifting) << "the dead plane does not collect it";

    // Thirty frames of drift cover at most 112.5 points along an axis, so the gap of 200 shrinks
    // to 87.5 at the least. The boxes touch sideways at 28 + 12.5 = 40.5, so the item cannot reach
    // the new plane by itself.
    CPlayerSprite* next = addArmedPlane({item->getPositionX() + 200.0f, 100.0f});
    step(30);
    EXPECT_EQ(item->getState(), CItemSprite::kDrifting) << "not until the new plane touches it";
    EXPECT_EQ(next->getPowerLevel(), 0);

    next->setPosition(item->getPosition());
    next->setTargetPoint(item->getPosition());
    step();
    EXPECT_EQ(item->getState(), CItemSprite::kFinished);
    EXPECT_EQ(next->getPowerLevel(), 1);
}

struct ScaleCase {
    const char* name;
    float age;     // seconds the item has drifted
    float offset;  // plane centre to the right of the item centre
    bool collected;
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

class PickupBoxTest : public ItemsTest, public ::testing::WithParamInterface<ScaleCase> {};

// The item's box shrinks with it: 56 points at full size, 33.6 at 0.6; the plane's is 25 wide.
TEST_P(PickupBoxTest, TheBoxFollowsTheScale) {
    const ScaleCase& c = GetParam();
    CItemSprite* item = dropItem(ITEM_SHIELD, {240.0f, 400.0f});
    if (c.age > 0.0f) stepSeconds(c.age);
    ASSERT_TRUE(item->getParent());
    // The plane comes in after the ageing and next to where the item is by then; had it been there
    // from the start, the item could have drifted into it at a larger scale.
    CPlayerSprite* plane = addArmedPlane(item->getPosition() + vx::Vec2{c.offset, 0.0f});
    step();
    EXPECT_EQ(item->getState() == CItemSprite::kFinished, c.collected);
    EXPECT_EQ(plane->isShieldTaken(), c.collected);
}

// Half widths add up to 28 + 12.5 = 40.5 at full size and 16.8 + 12.5 = 29.3 at scale 0.6. The
// offsets leave room for one frame of drift either way: 35 becomes 31.25 to 38.75, inside the
// first reach and outside the second, and 25 becomes 28.75 at most, still inside.
INSTANTIATE_TEST_SUITE_P(Cases, PickupBoxTest,
                         ::testing::Values(ScaleCase{"FullSizeReaches35", 0.0f, 35.0f, true},
                                           ScaleCase{"AtScale06Misses35", 8.1f, 35.0f, false},
                                           ScaleCase{"AtScale06Reaches25", 8.1f, 25.0f, true}),
                         vxtest::PrintedName());

struct EffectCase {
    const char* name;
    ITEM_KINDS kind;
    int popup;
};

void PrintTo(const EffectCase& c, std::ostream* out) {
    *out << c.name;
}

class CollectionTest : public ItemsTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(CollectionTest, CollectingShowsItsPopupAndPlaysTheItemSound) {
    const EffectCase& c = GetParam();
    CPlayerSprite* plane = addArmedPlane({240.0f, 400.0f});
    // Dropped on the plane's centre, the item is collected by the first step whichever diagonal it
    // drew.
    CItemSprite* item = dropItem(c.kind, plane->getPosition());
    step();
    ASSERT_EQ(item->getState(), CItemSprite::kFinished);
    const std::vector<CAssess*> shown = popups();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->getData().kind, c.popup);
    EXPECT_EQ(shown.front()->getZOrder(), battle_depth::kPopup);
    EXPECT_EQ(effectPlays("sounds/Item01.ogg"), 1);
    step();
    EXPECT_TRUE(pickups().empty());
}

// The life is listed although the random draw does not give it, since an item can be created with
// that kind directly.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CollectionTest,
    ::testing::Values(EffectCase{"Repair", ITEM_HP, 5}, EffectCase{"PowerUp", ITEM_FIRE_DEFAULT, 4},
                      EffectCase{"FireBall", ITEM_FIRE_BALL, 7},
                      EffectCase{"IronCurtain", ITEM_IRON_CURTAIN, 8}, EffectCase{"Shield", ITEM_SHIELD, 9},
                      EffectCase{"Rockets", ITEM_TRACK_ROCKET, 10},
                      EffectCase{"SuperGun", ITEM_SUPER_GUN, 11}, EffectCase{"Life", ITEM_LIFE, 6},
                      EffectCase{"Wingman", ITEM_WINGMAN, 12},
                      EffectCase{"SideBullets", ITEM_SIDE_BULLET, 13}),
    vxtest::PrintedName());

TEST_F(ItemsTest, RepairHealsTenAndALifeIsAddedByThePickupItself) {
    CPlayerSprite* plane = addArmedPlane({240.0f, 400.0f});
    plane->underAttack(50);
    // Reading the hit points after the hit keeps the check independent of how many the plane
    // started with and how many the hit took.
    const int hurt = plane->getLiveData().hp;
    dropItem(ITEM_HP, plane->getPosition());
    step();
    EXPECT_EQ(plane->getLiveData().hp, hurt + 10);

    const int lives = data()->getLife();
    dropItem(ITEM_LIFE, plane->getPosition());
    step();
    EXPECT_EQ(data()->getLife(), lives + 1);
    EXPECT_TRUE(plane->getItems().empty()) << "neither reaches the plane's list";
}

TEST_F(ItemsTest, ADestroyedEnemyDropsARandomPickupAtItsMiddle) {
    data()->upDateGameTime(100.0f);  // long past the last drop
    CItemSprite* item = nullptr;
    vx::Vec2 middle;
    // The drop comes with probability 0.6; a few kills are enough from this seed.
    for (int attempt = 0; attempt < 20 && !item; ++attempt) {
        CEnemySprite* enemy = addEnemy({240.0f, 500.0f});
        step();
        const vx::Rect box = enemy->boundingBox();
        // The middle is worked out before the kill, from the lower left corner of the box and half
        // the enemy's fixed size, so nothing that happens to the wreck can shift it.
        middle = box.origin + vx::Vec2{CEnemySprite::kWidth * 0.5f, CEnemySprite::kHeight * 0.5f};
        enemy->underAttack(100000);
        const vx::WeakRef<CEnemySprite> wreck(enemy);
        for (int frame = 0; frame < 120 && wreck; ++frame) {
            step();
            // The item is picked up in the frame it appears, before it can drift further. One
            // frame along the diagonal is 3.75 times the square root of 2, about 5.3 points, which
            // the tolerance of 6 below covers.
            if (!pickups().empty()) {
                item = pickups().front();
                break;
            }
        }
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getZOrder(), battle_depth::kItem);
    EXPECT_NEAR(item->getPosition().distance(middle), 0.0f, 6.0f) << "one frame of drift at most";
    EXPECT_NE(item->getKind(), ITEM_LIFE);
    EXPECT_FALSE(data()->isDropItem()) << "the drop restarts the clock";
}
