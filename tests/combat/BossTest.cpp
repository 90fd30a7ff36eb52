/*
 * Checks boss one, which fights only by launching fighters, and the framework that the other
 * bosses share. The framework tests use a minimal subclass that runs just the common upkeep each
 * frame, so escorts, flash, explosion chain, hit rectangle and removal can be watched one at a
 * time. It has to be added to the battlefield before anything else is asked of it, because its
 * sprites and hit points are made in onEnter. Spawns are read from counters in the global data,
 * which do not fall when a unit leaves.
 */
#include <vector>

#include "CombatFixture.h"
#include "bosses/BossDispatch.h"
#include "bosses/CBoss.h"
#include "bosses/CBossFrame.h"
#include "enemies/CEnemySprite.h"
#include "engine/Sprite.h"

namespace {

constexpr int kAir = battle_tag::kAirEnemy;

// Adds up the counters of the four air kinds. Counting the nodes on the field would miss fighters
// that have already left.
int airSpawns(const CGlobalData* data) {
    int sum = 0;
    for (int kind = 0; kind < 4; ++kind) sum += data->getAirScoreByIndex(static_cast<ENEMY_KINDS>(kind));
    return sum;
}

// The smallest boss the shared framework can carry: one base picture that flashes, one hit part.
class FrameworkBoss : public CBossFrame {
  public:
    static FrameworkBoss* create() {
        auto* boss = vx::create<FrameworkBoss>();
        boss->beginCreation();
        // From here on bossUpdate runs each frame, and it does nothing but the shared upkeep.
        boss->schedule(&FrameworkBoss::bossUpdate);
        boss->setTag(battle_tag::kBoss);
        return boss;
    }
    // The base picture must exist before setFlashParts is given it, and the base class's onEnter
    // runs last, once sprites and hit points are ready.
    void onEnter() override {
        setAnchorPoint({0.5f, 0.5f});
        setContentSize({200, 100});
        baseSprite = vx::Sprite::create("Boss02_Base.png");
        baseSprite->setPosition(100, 50);
        addChild(baseSprite);
        part = vx::Sprite::createEmpty();
        // An empty sprite has no picture to take a size from, so it is set here. Centred on (100,
        // 20), the part covers x 60 to 140 and y 0 to 40.
        part->setContentSize({80, 40});
        part->setPosition(100, 20);
        addChild(part);
        effectSprite = vx::Sprite::createEmpty();
        effectSprite->setPosition(100, 50);
        addChild(effectSprite);
        setFlashParts({baseSprite});
        // 7500 is the campaign value and 4000 the base that grows in the endless level.
        hp = stageHitPoints(7500, 4000);
        finishEntering(0.0f);
        CBossFrame::onEnter();
    }
    void bossUpdate(float dt) { frameUpkeep(dt); }

    // The hit part stays unset until a test calls this, which leaves the case without a part open
    // to testing.
    void target() { hitPart = part; }
    void flash() { startHitFlash(); }
    void explode(std::function<void()> done) { runExplosionChain(part, std::move(done)); }
    vx::Sprite* base() const { return baseSprite; }
    vx::Sprite* explosion() const { return effectSprite; }
    vx::Sprite* part = nullptr;
};

}  // namespace

using BossTest = CombatTest;

TEST_F(BossTest, BossOneLaunchesTwentyThreeFightersThenClearsTheLevel) {
    CBoss* boss = CBoss::createBoss(BOSS_ONE);
    EXPECT_EQ(effectPlays("sounds/Warning.ogg"), 1);
    field()->addChild(boss, battle_depth::kBoss);
    // Boss one is never a target itself: it fails the check and its hit rectangle is empty.
    EXPECT_FALSE(boss->isCheck());
    EXPECT_EQ(boss->getCurBoundbox(), vx::Rect());

    std::vector<int> launchFrames;
    std::vector<float> launchX;
    std::size_t known = 0;
    int frame = 0;
    // The fight should take about 4 + 22 + 5 = 31 s; the cap of 40 s stops a fight that never
    // clears.
    while (!data()->isLevelClear() && frame < 60 * 40) {
        step();
        ++frame;
        const auto fighters = tagged(kAir);
        // Launched fighters dive for 3 s and leave; new ones are appended at the end of the list.
        if (airSpawns(data()) > static_cast<int>(known)) {
            launchFrames.push_back(frame);
            // The newest fighter is the last in the list, so its data belongs to the launch just
            // counted.
            launchX.push_back(static_cast<CEnemySprite*>(fighters.back())->getFlyData().position.x);
            EXPECT_EQ(static_cast<CEnemySprite*>(fighters.back())->getWeapon(), WEAPON_FAN);
            known = static_cast<std::size_t>(airSpawns(data()));
        }
    }
    ASSERT_EQ(launchFrames.size(), 23u);
    EXPECT_NEAR(launchFrames.front() / 60.0f, 4.0f, 0.05f) << "3 s of waiting, then one interval";
    const float xs[] = {240, 100, 380};
    for (std::size_t i = 0; i < launchX.size(); ++i) {
        // The three columns repeat: launches 0, 1 and 2 use 240, 100 and 380, and launch 3 is back
        // at 240.
        EXPECT_FLOAT_EQ(launchX[i], xs[i % 3]) << "launch " << i;
        if (i > 0) {
            EXPECT_NEAR((launchFrames[i] - launchFrames[i - 1]) / 60.0f, 1.0f, 0.05f);
        }
    }
    // The loop stops on the frame that clears the level, so the frame counter now holds the time
    // of the clear.
    EXPECT_NEAR((frame - launchFrames.back()) / 60.0f, 5.0f, 0.05f) << "clear 5 s after the last launch";
    EXPECT_EQ(boss->getState(), CBoss::kDone);
    EXPECT_EQ(boss->getCommandoCount(), 0);
}

TEST_F(BossTest, DispatchCreatesBossOneAndHitsNoBossYet) {
    vx::Node* boss = createBossOfKind(BOSS_ONE);
    ASSERT_NE(dynamic_cast<CBoss*>(boss), nullptr);
    EXPECT_EQ(boss->getTag(), battle_tag::kBoss);
    // Boss one can be created but has no hit test, and neither has a number outside the bosses.
    for (int number : {0, 1, 8, 9}) EXPECT_EQ(bossHitOps(number), nullptr) << number;
    EXPECT_EQ(createBossOfKind(0), nullptr);
    EXPECT_EQ(createBossOfKind(9), nullptr);
}

TEST_F(BossTest, FrameworkSendsAnEscortEveryThreeSecondsWhateverTheBossDoes) {
    FrameworkBoss* boss = FrameworkBoss::create();
    boss->setPosition(240, 600);
    field()->addChild(boss, battle_depth::kBoss);
    EXPECT_EQ(boss->getState(), CBossFrame::kEntry);
    // After 180 frames nothing has come yet; the next frame brings the first escort.
    step(180);
    EXPECT_EQ(airSpawns(data()), 0);
    step();
    EXPECT_EQ(airSpawns(data()), 1);
    const auto* escort = static_cast<CEnemySprite*>(tagged(kAir).back());
    EXPECT_EQ(escort->getWeapon(), WEAPON_SINGLE_SHOT);
    EXPECT_LT(escort->getFlyData().attitude, 15);
    EXPECT_LT(escort->getEnemyData().kind, 4);
    EXPECT_EQ(escort->getZOrder(), battle_depth::kAirUnit);
    // Escorts come 181 frames apart, so three more periods bring the count from 1 to 4.
    step(181 * 3);
    EXPECT_EQ(airSpawns(data()), 4);

    boss->removeSelf();
    step(181 * 2);
    EXPECT_EQ(airSpawns(data()), 4) << "no escort once the boss is gone";
}

TEST_F(BossTest, FrameworkFlashesTheConfiguredPictureForATenthOfASecond) {
    FrameworkBoss* boss = FrameworkBoss::create();
    field()->addChild(boss, battle_depth::kBoss);
    const vx::Color3 normal = boss->base()->getColor();
    boss->flash();
    EXPECT_EQ(boss->base()->getColor(), (vx::Color3{255, 0, 0}));
    // 5 frames are about 0.083 s and the flash still shows; 2 more make 0.117 s, past its tenth of
    // a second.
    step(5);
    EXPECT_TRUE(boss->isFlashing());
    step(2);
    EXPECT_FALSE(boss->isFlashing());
    EXPECT_EQ(boss->base()->getColor(), normal);
}

TEST_F(BossTest, FrameworkExplosionChainPlaysInTheLowerHalfOfThePartThenCallsBack) {
    FrameworkBoss* boss = FrameworkBoss::create();
    field()->addChild(boss, battle_depth::kBoss);
    boss->flash();
    int calls = 0;
    boss->explode([&] { ++calls; });
    EXPECT_FALSE(boss->isFlashing()) << "the flash does not outlive the hit";
    const vx::Rect lowerHalf{60, 0, 80, 20};  // the part is 80 x 40 around (100, 20)
    // The sprite rests while each explosion plays: every resting place but the first is a drawn point.
    vx::Vec2 previous = boss->explosion()->getPosition();
    std::vector<vx::Vec2> restingPlaces;
    // Stops at the callback, or after 12 s if it never comes.
    for (int frame = 0; frame < 60 * 12 && calls == 0; ++frame) {
        step();
        const vx::Vec2 p = boss->explosion()->getPosition();
        // A place counts when the sprite has not moved since the last frame, is not at its
        // starting point and differs from the place noted last, so a long rest is noted once.
        if (p == previous && p != vx::Vec2(100, 50) && (restingPlaces.empty() || restingPlaces.back() != p))
            restingPlaces.push_back(p);
        previous = p;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(restingPlaces.size(), 10u);
    for (const vx::Vec2& p : restingPlaces) EXPECT_TRUE(lowerHalf.contains(p)) << p.x << ", " << p.y;
}

TEST_F(BossTest, FrameworkHitRectangleFollowsThePartAndRemovalEndsTheLevel) {
    FrameworkBoss* boss = FrameworkBoss::create();
    boss->setPosition(240, 600);
    field()->addChild(boss, battle_depth::kBoss);
    EXPECT_EQ(boss->getCurBoundbox(), vx::Rect()) << "no part, no hit rectangle";
    boss->target();
    // The part's corner (60, 0) is moved by the boss's position less half its size: x = 240 - 100
    // + 60 = 200 and y = 600 - 50 + 0 = 550.
    EXPECT_EQ(boss->getCurBoundbox(), vx::Rect(240 - 100 + 60, 600 - 50 + 0, 80, 40));

    boss->removeSelf();
    EXPECT_EQ(boss->getStatus(), CBossFrame::kStatusRemoved);
    EXPECT_EQ(boss->getParent(), nullptr);
    EXPECT_TRUE(data()->isLevelClear());
}

TEST_F(BossTest, FrameworkInTheEndlessLevelScalesHitPointsAndStartsTheNextCycle) {
    useLevel(8);
    const int cycles = data()->getEndlessNum();
    FrameworkBoss* boss = FrameworkBoss::create();
    field()->addChild(boss, battle_depth::kBoss);
    // The 7500 plays no part in the endless level; in cycle 5 the result would be (0.4 * 5 + 1) *
    // 4000 = 12000.
    EXPECT_EQ(boss->getHP(), static_cast<int>((0.4f * static_cast<float>(cycles) + 1.0f) * 4000.0f));
    boss->removeSelf();
    EXPECT_FALSE(data()->isLevelClear());
    EXPECT_TRUE(data()->isRefreshEndlessData());
    EXPECT_EQ(data()->getEndlessNum(), cycles + 1);
    data()->resetRefreshData(false);

    useLevel(3);
    // Outside the endless level the first argument comes back unchanged and the base is ignored.
    EXPECT_EQ(CBossFrame::stageHitPoints(8000, 4000), 8000);
}
