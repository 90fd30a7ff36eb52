/*
 * Checks the life of enemies: how they enter on their paths, bank, fire, take damage, explode, pay
 * score and leave. Damage is mostly dealt by calling underAttack directly, which needs no bullet
 * and changes the state at once, while firing, movement and removal need step. A destroyed enemy
 * stays in the layer as exploding until its animation ends, and a path that runs out removes its
 * enemy without pay, so tests that outlast either one watch it through a vx::WeakRef. Several
 * expected numbers hold for level 1, which SetUp selects.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "CombatFixture.h"
#include "app/AtlasList.h"
#include "enemies/CEnemySprite.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CAssess.h"
#include "projectiles/CBullet.h"

namespace {

constexpr int kEnemyShots = CBullet::kEnemyTag;
constexpr int kAir = battle_tag::kAirEnemy;
constexpr int kExplosionFrames = 60;  // the explosion plays in under a second

}  // namespace

using EnemyTest = CombatTest;

TEST_F(EnemyTest, DamageEqualToRemainingHitPointsLeavesItFlyingAtZero) {
    CEnemySprite* enemy = addEnemy({240, 400}, ENEMY_FIGHTER_2);
    const vx::WeakRef<CEnemySprite> alive = enemy;
    ASSERT_EQ(enemy->getEnemyData().hp, 10);
    enemy->underAttack(10);
    EXPECT_EQ(enemy->getEnemyData().hp, 0);
    EXPECT_EQ(enemy->getState(), CEnemySprite::kActive);
    EXPECT_EQ(data()->getCurScore(), 0);

    // Zero hit points is still alive; the next hit, however small, destroys the enemy. Score, kill
    // count and sound all come at that moment, not when the explosion ends.
    enemy->underAttack(1);
    EXPECT_EQ(enemy->getState(), CEnemySprite::kExploding);
    EXPECT_EQ(data()->getCurScore(), 50);
    EXPECT_EQ(data()->getDesAirScoreByIndex(ENEMY_FIGHTER_2), 1);
    EXPECT_EQ(effectPlays("sounds/Explode01.ogg"), 1);

    // Hits during the explosion change nothing and pay nothing.
    enemy->underAttack(100);
    EXPECT_EQ(enemy->getEnemyData().hp, 0);
    EXPECT_EQ(data()->getCurScore(), 50);
    EXPECT_EQ(data()->getDesAirScoreByIndex(ENEMY_FIGHTER_2), 1);
    // An enemy that fails isCheck is passed over by bullets, so an exploding one does not use up
    // shots.
    EXPECT_FALSE(enemy->isCheck());

    step(kExplosionFrames);
    EXPECT_EQ(alive.get(), nullptr);
    // The score is read again after the removal, because leaving the layer must not pay a second
    // time.
    EXPECT_EQ(data()->getCurScore(), 50);
}

TEST_F(EnemyTest, SecondHitDuringTheFlashDoesNotRestartIt) {
    CEnemySprite* enemy = addEnemy({240, 400}, ENEMY_GUNSHIP);
    enemy->underAttack(1);
    EXPECT_TRUE(enemy->isFlashing());
    step(3);
    enemy->underAttack(1);
    EXPECT_EQ(enemy->getEnemyData().hp, 398);
    // Five frames after the first hit the flash is still on, and at eight it must be over. Had the
    // second hit at frame 3 restarted it, it would be only five frames old at the last check and
    // still showing.
    step(2);
    EXPECT_TRUE(enemy->isFlashing());
    step(3);  // 8 frames after the first hit, 5 after the second
    EXPECT_FALSE(enemy->isFlashing());
    // The end of the flash has to give each child picture its plain white colour back, or the
    // enemy would stay tinted.
    for (vx::Node* child : enemy->getChildren()) EXPECT_EQ(child->getColor(), (vx::Color3{255, 255, 255}));
}

TEST_F(EnemyTest, KillShowsTwoPopupsTheSecondHalfTheHeightHigher) {
    CEnemySprite* enemy = addEnemy({240, 400});
    const vx::Vec2 corner = enemy->boundingBox().origin;
    // 11 is one more than the fighter's 10 hit points, the smallest single hit that destroys it.
    enemy->underAttack(11);
    const auto shown = popups();
    ASSERT_EQ(shown.size(), 2u);
    // The kind of the first popup is not fixed, so only its upper bound is checked; the second one
    // is kind 2.
    EXPECT_LE(shown[0]->getData().kind, 1);
    EXPECT_EQ(shown[0]->getData().point, corner);
    EXPECT_EQ(shown[1]->getData().kind, 2);
    EXPECT_EQ(shown[1]->getData().point, corner + vx::Vec2(0.0f, CEnemySprite::kHeight * 0.5f));
    EXPECT_EQ(shown[0]->getZOrder(), battle_depth::kPopup);
}

// Near an edge both popups move inward and the notice still sits above the remark, never over it.
TEST_F(EnemyTest, KillPopupsNearAnEdgeStayOnScreenAndApart) {
    for (const vx::Vec2 at : {vx::Vec2{15, 770}, vx::Vec2{470, 700}, vx::Vec2{30, 10}}) {
        SCOPED_TRACE(testing::Message() << "enemy at " << at.x << ", " << at.y);
        // Popups of the previous round may still be showing, and the size check below expects just
        // the two new ones.
        for (CAssess* old : popups()) old->removeFromParent(true);
        addEnemy(at)->underAttack(11);
        const auto shown = popups();
        ASSERT_EQ(shown.size(), 2u);
        for (const CAssess* popup : shown) {
            const vx::Rect box = popup->boundingBox();
            // Growing to 1.5 times about the centre adds a quarter of the size on each side: a box
            // 100 wide becomes 150 wide and reaches 25 further left and right.
            EXPECT_GE(box.minX() - box.size.width * 0.25f, 0.0f) << "popped to 1.5 times, still inside";
            EXPECT_LE(box.maxX() + box.size.width * 0.25f, 480.0f);
            EXPECT_GE(box.minY() - box.size.height * 0.25f, 0.0f);
            // The enemy at height 770 starts above this limit, so both of its popups have to come
            // down and still keep their distance.
            EXPECT_LE(box.maxY() + box.size.height * 0.25f, 730.0f);
        }
        // The small allowance is for float rounding; the gap itself may be wider than half the
        // height but not narrower.
        EXPECT_GE(shown[1]->getPositionY() - shown[0]->getPositionY(), CEnemySprite::kHeight * 0.5f - 1e-3f);
    }
}

TEST_F(EnemyTest, RammingHurtsThePlaneAndDestroysTheEnemyWithPopupsAtItsCentre) {
    CPlayerSprite* plane = addArmedPlane({240, 160});
    const int planeHp = plane->getLiveData().hp;
    CEnemySprite* enemy = addEnemy({250, 170});
    step();
    // 13 is the damage value of this fighter on level 1, and ramming costs the plane exactly that.
    EXPECT_EQ(plane->getLiveData().hp, planeHp - 13);
    EXPECT_EQ(enemy->getState(), CEnemySprite::kExploding);
    EXPECT_EQ(data()->getCurScore(), 50);
    EXPECT_EQ(data()->getDesAirScoreByIndex(ENEMY_FIGHTER_1), 1);
    const auto shown = popups();
    ASSERT_EQ(shown.size(), 2u);
    // A rammed enemy shows its popups from its centre, while one that is shot shows them from the
    // lower-left corner of its box.
    EXPECT_EQ(shown[0]->getData().point, vx::Vec2(250, 170));
    EXPECT_EQ(shown[1]->getData().point, vx::Vec2(250, 170 + CEnemySprite::kHeight * 0.5f));
    EXPECT_EQ(enemy->getShadow(), nullptr) << "the shadow goes with the death";
}

TEST_F(EnemyTest, LeavingAlongItsPathPaysNothing) {
    CEnemySprite* enemy = addEnemy({240, 730}, ENEMY_FIGHTER_1, ATTITUDE_DIVE);
    EXPECT_NE(enemy->getShadow(), nullptr);
    // The path takes about 180 frames, so 200 are enough for the enemy to be gone.
    step(200);
    EXPECT_EQ(count(kAir), 0u);
    EXPECT_EQ(data()->getCurScore(), 0);
    EXPECT_EQ(data()->getDesAirScoreByIndex(ENEMY_FIGHTER_1), 0);
    EXPECT_TRUE(popups().empty());
    // The shadow is a child of the layer, not of the enemy, so it has to be removed along with it
    // or it would stay behind on the field.
    EXPECT_EQ(field()->getChildrenCount(), 0u) << "the shadow left with the enemy";
}

TEST_F(EnemyTest, HoveringAttitudesNeverLeaveByThemselves) {
    for (int attitude : {15, 16}) {
        CEnemySprite* enemy = addEnemy({100.0f + 200.0f * static_cast<float>(attitude - 15), 500},
                                       ENEMY_FIGHTER_3, static_cast<FLYING_ATTITUDE>(attitude));
        // An attitude without a path runs no action, so there is no end of a path that could
        // remove the enemy.
        EXPECT_EQ(enemy->getRunningActionCount(), 0u);
    }
    step(60 * 10);
    const auto left = tagged(kAir);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]->getPosition(), vx::Vec2(100, 500));
    EXPECT_EQ(left[1]->getPosition(), vx::Vec2(300, 500));
}

TEST_F(EnemyTest, SingleShotFiresAtMostOnceInItsLife) {
    for (int i = 0; i < 20; ++i)
        addEnemy({20.0f + 22.0f * static_cast<float>(i), 650}, ENEMY_FIGHTER_1, ATTITUDE_HELICOPTER,
                 WEAPON_SINGLE_SHOT);
    step();
    // With twenty enemies at probability 0.6, none firing (0.4 to the 20th, about 1 in 90 million)
    // or all firing (about 1 in 27,000) is very unlikely, and the fixed seed gives the same
    // outcome on each run.
    const std::size_t fired = count(kEnemyShots);
    EXPECT_GT(fired, 0u);
    EXPECT_LT(fired, 20u) << "each fires with probability 0.6";
    std::size_t previous = fired;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        step();
        // Shots leave the screen over time, so the count may fall, but a rise from one frame to
        // the next means that somebody fired again.
        ASSERT_LE(count(kEnemyShots), previous) << "a second shot at frame " << frame;
        previous = count(kEnemyShots);
    }
}

TEST_F(EnemyTest, FanFiresTenShotsAtOnceAndNeverAgain) {
    CEnemySprite* enemy = addEnemy({240, 600}, ENEMY_FIGHTER_1, ATTITUDE_HELICOPTER, WEAPON_FAN);
    step();
    const auto fan = bullets(kEnemyShots);
    ASSERT_EQ(fan.size(), 10u);
    const vx::Vec2 centre = enemy->boundingBox().center();
    for (std::size_t i = 0; i < fan.size(); ++i) {
        // The fan is not symmetric: x runs from -0.8 for the first shot through 0 for the sixth to
        // 0.64 for the tenth, before normalizing. A change that centres it would fail here.
        const vx::Vec2 expected = vx::Vec2{0.16f * static_cast<float>(i) - 0.8f, -1.0f}.normalized();
        EXPECT_NEAR(fan[i]->getData().direction.x, expected.x, 1e-5f);
        EXPECT_NEAR(fan[i]->getData().direction.y, expected.y, 1e-5f);
        EXPECT_FLOAT_EQ(fan[i]->getData().speed, 400.0f);
        EXPECT_NEAR(fan[i]->getStartPos().x, centre.x, 1e-3f);
    }
    std::size_t previous = fan.size();
    for (int frame = 0; frame < 60 * 8; ++frame) {
        step();
        ASSERT_LE(count(kEnemyShots), previous);
        previous = count(kEnemyShots);
    }
}

TEST_F(EnemyTest, GunshipFiresOneAimedHeavyShotEveryInterval) {
    // The plane has to be there before the gunship's first update, since that update already fires
    // and needs something to aim at.
    CPlayerSprite* plane = addParkedPlane();
    CEnemySprite* gunship = addEnemy({100, 600}, ENEMY_GUNSHIP, ATTITUDE_HELICOPTER, WEAPON_AIMED_SHOTS);
    step();
    auto shots = bullets(kEnemyShots);
    ASSERT_EQ(shots.size(), 1u) << "the first interval is already over at creation";
    // The aim is taken from the lower-left corner of the gunship's box, not from its centre.
    // Neither of the two moves, so it can be worked out after the shot.
    const vx::Vec2 aim = (plane->getPosition() - gunship->boundingBox().origin).normalized();
    EXPECT_NEAR(shots[0]->getData().direction.x, aim.x, 1e-5f);
    EXPECT_NEAR(shots[0]->getData().direction.y, aim.y, 1e-5f);
    EXPECT_EQ(shots[0]->getKind(), BULLET_PLAIN_03);
    EXPECT_EQ(shots[0]->getDisplayFrame(), vx::FrameCache::shared().frame("Bullet_10.png"));
    EXPECT_EQ(shots[0]->getData().damage, 27);
    const float interval = gunship->getFireInterval();
    ASSERT_GE(interval, 2.0f);
    ASSERT_LT(interval, 3.0f);
    // Rounding up and adding a frame makes sure the interval has passed: 2.5 s gives 150 + 1
    // frames. As the interval is at least 2 s, that is far too short for two shots.
    step(static_cast<int>(std::ceil(interval * 60.0f)) + 1);
    EXPECT_EQ(gunship->getShotCount(), 2);
    step(static_cast<int>(std::ceil(interval * 60.0f)) + 1);
    EXPECT_EQ(gunship->getShotCount(), 3);
}

TEST_F(EnemyTest, MineLayerCrossingLeftwardsLaysNineMinesAtEachTenth) {
    CEnemySprite* layer = addEnemy({500, 600}, ENEMY_MINE_LAYER, ATTITUDE_SLOW_CROSS, WEAPON_MINES);
    const vx::WeakRef<CEnemySprite> alive = layer;
    std::vector<float> laidAt;
    std::size_t known = 0;
    // The weak reference is tested first, so the raw pointer is not read once the layer has been
    // removed.
    while (alive && layer->getPositionX() > -90.0f) {
        step();
        std::vector<vx::Node*> mines;
        // Mines carry the same tag as other air enemies, the mine layer included, so the kind has
        // to tell them apart.
        for (vx::Node* n : tagged(kAir))
            if (static_cast<CEnemySprite*>(n)->getEnemyData().kind == ENEMY_MINE) mines.push_back(n);
        // Mines share one depth, so new ones line up behind those already counted, and the entries
        // from known onwards are the ones laid in this frame.
        for (std::size_t i = known; i < mines.size(); ++i)
            laidAt.push_back(static_cast<CEnemySprite*>(mines[i])->getFlyData().position.x);
        known = mines.size();
    }
    ASSERT_EQ(laidAt.size(), 9u);
    for (std::size_t i = 0; i < laidAt.size(); ++i) {
        // The marks are tenths of the 480-point width, met from the right: 432 for the first mine,
        // then 48 less each time, down to 48 for the ninth.
        const float threshold = static_cast<float>(9 - i) * 48.0f;
        EXPECT_LT(laidAt[i], threshold);
        EXPECT_GT(laidAt[i], threshold - 1.0f) << "laid in the first frame past " << threshold;
    }
    ASSERT_TRUE(alive);
    EXPECT_EQ(layer->getShotCount(), 9);
    // The front child is a mine and not the layer, because the mine depth puts mines earlier in
    // child order.
    const auto* mine = static_cast<CEnemySprite*>(tagged(kAir).front());
    ASSERT_EQ(mine->getEnemyData().kind, ENEMY_MINE);
    EXPECT_EQ(mine->getWeapon(), WEAPON_NONE);
    EXPECT_EQ(mine->getZOrder(), CEnemySprite::kMineDepth);
}

TEST_F(EnemyTest, BankingNeverPushesTheFrameOutOfRange) {
    for (int attitude = 0; attitude <= 20; ++attitude) {
        CEnemySprite* enemy = addEnemy({240, 400}, ENEMY_FIGHTER_4, static_cast<FLYING_ATTITUDE>(attitude));
        // Level flight shows the middle frame, index 3 of 7, so a bank of up to 3 either way just
        // fits into 0 to 6.
        ASSERT_EQ(enemy->getFrameCount(), 7u);
        EXPECT_GE(enemy->getCurFrame(), 0) << attitude;
        EXPECT_LT(enemy->getCurFrame(), 7) << attitude;
    }
    // A kind without a table row has no frames at all: it banks, is hit and dies without a picture.
    CEnemySprite* blank = addEnemy({240, 400}, static_cast<ENEMY_KINDS>(9), ATTITUDE_DIAGONAL_RIGHT);
    const vx::WeakRef<CEnemySprite> alive = blank;
    EXPECT_EQ(blank->getFrameCount(), 0u);
    // One point of damage is enough, because a kind without a table row starts with no hit points.
    blank->underAttack(1);
    EXPECT_EQ(blank->getState(), CEnemySprite::kExploding);
    step(kExplosionFrames);
    EXPECT_EQ(alive.get(), nullptr);
}

// Three frames, named for picture 0 (the picture of a kind without a table row), cut from the enemy
// atlas already in the cache.
void addShortFrameSet() {
    const auto folder = std::filesystem::temp_directory_path() / "vx-combat-short-frames";
    std::filesystem::create_directories(folder / "short");
    std::ofstream list(folder / "short" / "Short.plist");
    list << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            "<key>texture</key><string>NPC_Plane.png</string><key>frames</key><dict>";
    // Writes frames of 60 x 60 at x = 82, 162 and 242. The size matters to the test, which
    // recognises the body's pictures by their width of 60.
    for (int i = 1; i <= 3; ++i)
        list << "<key>NPC_Plane00_000" << i << ".png</key><dict><key>x</key><integer>" << 2 + 80 * i
             << "</integer><key>y</key><integer>2</integer><key>w</key><integer>60</integer><key>h</key>"
                "<integer>60</integer></dict>";
    list << "</dict></dict></plist>\n";
    list.close();
    vx::TextureCache& textures = vx::TextureCache::shared();
    // The frame list is found relative to the resource root, so the root points at the temporary
    // folder just for this load. It is put back before the check below, since a failing ASSERT
    // leaves the function at once.
    const std::string root = textures.resourceRoot();
    textures.setResourceRoot(folder.string());
    const bool added = vx::FrameCache::shared().addFrames("short/Short.plist", "enemy/NPC_Plane.png");
    textures.setResourceRoot(root);
    // With an error code remove_all does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    ASSERT_TRUE(added);
}

TEST_F(EnemyTest, AShortFrameSetIsClampedWhereverThePathBanks) {
    addShortFrameSet();
    for (FLYING_ATTITUDE attitude :
         {ATTITUDE_DIAGONAL_RIGHT, ATTITUDE_DIAGONAL_LEFT, ATTITUDE_ARC_TOP_RIGHT}) {
        CEnemySprite* enemy = addEnemy({240, 400}, static_cast<ENEMY_KINDS>(9), attitude);
        ASSERT_EQ(enemy->getFrameCount(), 3u);
        // Banks of 3 and 2 are held at the last index, 2, and a bank of -3 ends at index 0.
        // Without the clamp the first two would point past the three frames.
        EXPECT_EQ(enemy->getCurFrame(), attitude == ATTITUDE_DIAGONAL_LEFT ? 0 : 2);
        enemy->underAttack(1);
        EXPECT_EQ(enemy->getState(), CEnemySprite::kExploding);
        for (vx::Node* frame : enemy->getChildren())
            EXPECT_FALSE(frame->isVisible() && frame->getContentSize().width == 60) << "the body is hidden";
    }
    step(kExplosionFrames);
    // Back to the content's own frames, so that later tests see rowless kinds without any; the field
    // goes first, as its sprites point at the frames.
    vx::Director::shared().reset();
    // This drops the three short frames together with all the others, so the content's own lists
    // have to be loaded again straight away.
    vx::FrameCache::shared().removeAll();
    for (const AtlasFiles& atlas : kLoadingFrameLists)
        vx::FrameCache::shared().addFrames(atlas.frameList, atlas.texture);
}

TEST_F(EnemyTest, EnemyUnderTheHudStripCannotBeHitYet) {
    CEnemySprite* high = addEnemy({240, 760});
    EXPECT_FALSE(high->isCheck());
    // The bullet lies right on the enemy and does not move, so only the failed isCheck can keep it
    // from hitting.
    CBullet* bullet = fire(CBullet::kPlayerTag, BULLET_PLAIN_01, {240, 760}, {0, 1}, 0.0f);
    step();
    EXPECT_EQ(bullet->getState(), CBullet::kFlying);
    EXPECT_EQ(high->getEnemyData().hp, 10);
}

TEST_F(EnemyTest, ADestroyedEnemyDropsAtMostOncePerSixSeconds) {
    data()->upDateGameTime(100.0f);  // long since the last drop
    int drops = 0;
    for (int kill = 0; kill < 12; ++kill) {
        // Whether a drop is allowed is read before the kill. If it was allowed before and is not
        // afterwards, this kill dropped something.
        const bool mayDrop = data()->isDropItem();
        addEnemy({240, 400})->underAttack(100);
        step(kExplosionFrames);
        if (mayDrop && !data()->isDropItem()) ++drops;
        if (!mayDrop) {
            EXPECT_FALSE(data()->isDropItem()) << "no drop within six seconds of the last";
        }
    }
    // The battle clock does not run here, so after the first drop no other can come.
    EXPECT_EQ(drops, 1);
}

TEST_F(EnemyTest, LevelRaisesFightersHitPointsAndEveryKindsDamage) {
    useLevel(3);
    // Level 3 multiplies the level 1 hit points by 1.4, so 10 becomes 14 and the gunship's 400
    // becomes 560. The extra 4 comes on top, for the small fighters' hit points and for the damage
    // of both kinds.
    EXPECT_EQ(addEnemy({100, 400}, ENEMY_FIGHTER_1)->getEnemyData().hp, 14 + 4);
    EXPECT_EQ(addEnemy({100, 400}, ENEMY_FIGHTER_1)->getEnemyData().damage, 13 + 4);
    const ENEMY_DATA gunship = addEnemy({300, 400}, ENEMY_GUNSHIP)->getEnemyData();
    EXPECT_EQ(gunship.hp, 560) << "only the small fighters gain the extra hit points";
    EXPECT_EQ(gunship.damage, 27 + 4);
}

TEST_F(EnemyTest, EachEntryPathBanksAnchorsTurnsAndLeaves) {
    // The pictures face down at rotation 0 and turn clockwise, so 90 faces left and 270 faces
    // right. Bank is the offset from the middle frame.
    struct Path {
        FLYING_ATTITUDE attitude;
        int bank;
        vx::Vec2 anchor;
        float rotation;
        float endRotation;
        vx::Vec2 end;  // straight paths only
    };
    const vx::Vec2 start{240, 400};
    const vx::Vec2 c{0.5f, 0.5f};
    // The arcs do not move the enemy's position: they turn it about an anchor far outside its box,
    // which swings the picture round a circle. An anchor x of 4.5 lies four widths to the right of
    // the centre at 0.5, and this is why their end is the start point.
    const Path paths[] = {
        {ATTITUDE_DIVE, 0, c, 0, 0, {240, -100}},
        {ATTITUDE_CROSS_RIGHT, 0, c, 270, 270, {580, 400}},
        {ATTITUDE_CROSS_LEFT, 0, c, 90, 90, {-100, 400}},
        {ATTITUDE_DIAGONAL_RIGHT, 3, c, -30, -30, {580, -100}},
        {ATTITUDE_DIAGONAL_LEFT, -3, c, 30, 30, {-100, -100}},
        {ATTITUDE_ARC_LEFT_1, -3, {-3.5f, 0.5f}, -90, 90, start},
        {ATTITUDE_ARC_RIGHT_1, 3, {4.5f, 0.5f}, 90, -90, start},
        {ATTITUDE_ARC_LEFT_2, 3, {4.5f, 0.5f}, -90, -270, start},
        {ATTITUDE_ARC_RIGHT_2, -3, {-3.5f, 0.5f}, 90, 270, start},
        {ATTITUDE_ARC_TOP_1, 3, {2.5f, 0.5f}, 0, -180, start},
        {ATTITUDE_ARC_TOP_2, -3, {-1.5f, 0.5f}, 0, 180, start},
        {ATTITUDE_ARC_BOTTOM_LEFT, -2, {-5.5f, 0.5f}, -90, 0, start},
        {ATTITUDE_ARC_BOTTOM_RIGHT, 2, {6.5f, 0.5f}, 90, 0, start},
        {ATTITUDE_ARC_TOP_RIGHT, 2, {5.5f, 0.5f}, 0, -90, start},
        {ATTITUDE_ARC_TOP_LEFT, -2, {-4.5f, 0.5f}, 0, 90, start},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(testing::Message() << "attitude " << p.attitude);
        CEnemySprite* enemy = addEnemy(start, ENEMY_FIGHTER_1, p.attitude);
        const vx::WeakRef<CEnemySprite> alive = enemy;
        EXPECT_EQ(enemy->getCurFrame(), 3 + p.bank);
        EXPECT_EQ(enemy->getAnchorPoint(), p.anchor);
        EXPECT_FLOAT_EQ(enemy->getRotation(), p.rotation);
        // 90 of about 180 frames. A half turn from -90 to 90 must be near 0 here; turning the
        // other way would also end facing the same way, but would pass through -180.
        step(90);
        // Half way round: the half turns go the way the nose points, never backwards.
        EXPECT_NEAR(enemy->getRotation(), (p.rotation + p.endRotation) * 0.5f, 1.1f);
        // 90 + 89 = 179 frames, the last at which the enemy is sure to be there still; the two
        // after that take it past the end.
        step(89);
        ASSERT_TRUE(alive);
        // One frame short of where the path ends: within a frame's turn (1 degree) or move (2.8 points).
        EXPECT_NEAR(enemy->getRotation(), p.endRotation, 1.1f);
        EXPECT_NEAR(enemy->getPositionX(), p.end.x, 3.0f);
        EXPECT_NEAR(enemy->getPositionY(), p.end.y, 3.0f);
        step(2);
        EXPECT_EQ(alive.get(), nullptr) << "gone at the end of its path";
    }
    EXPECT_EQ(data()->getCurScore(), 0);
}
