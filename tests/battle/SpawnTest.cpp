// The script spawner, the boss's arrival and the endless level's cycles.
#include <vector>

#include "BattleHarness.h"
#include "CaseNames.h"
#include "engine/Director.h"
#include "engine/Random.h"

namespace {

// Sets only what the spawner tests care about; the remaining fields keep what FLY_DATA gives a new
// record.
FLY_DATA air(float time, ENEMY_KINDS kind) {
    FLY_DATA record;
    record.time = time;
    record.kind = kind;
    return record;
}

LAND_DATA land(float time, ARMY_KINDS kind) {
    LAND_DATA record;
    record.time = time;
    record.kind = kind;
    return record;
}

// Spawns are observed through the game data's counters, not by searching the layer, so a unit that
// has already left or died still counts. The enum type picks the air or the ground table.
class SpawnTest : public BattleTest {
  protected:
    int spawned(ENEMY_KINDS kind) const { return data()->getAirScoreByIndex(kind); }
    int spawned(ARMY_KINDS kind) const { return data()->getArmyScoreByIndex(kind); }
};

// A record is due when the clock is greater than its time, not equal to it. At 4.0 both records
// wait, and the next frame, at 4.25, releases both.
TEST_F(SpawnTest, RecordSpawnsOnTheFirstFrameStrictlyPastItsTime) {
    startBattle();
    layer()->loadScripts({air(4.0f, ENEMY_FIGHTER_2)}, {land(4.0f, ARMY_TANK_3)});
    // Quarter-second frames add up exactly, so the clock stands at exactly 4.0 on the 16th.
    for (int frame = 1; frame <= 16; ++frame) vx::Director::shared().step(0.25f);
    ASSERT_EQ(layer()->getBattleClock(), 4.0f);
    EXPECT_EQ(spawned(ENEMY_FIGHTER_2), 0);
    EXPECT_EQ(spawned(ARMY_TANK_3), 0);
    vx::Director::shared().step(0.25f);
    EXPECT_EQ(spawned(ENEMY_FIGHTER_2), 1);
    EXPECT_EQ(spawned(ARMY_TANK_3), 1);
    EXPECT_EQ(layer()->getPlaneScriptLeft(), 0u);
    EXPECT_EQ(layer()->getLandScriptLeft(), 0u);
}

// Each script hands out at most one record a frame, but the two scripts do not hold each other up:
// the first plane and the first tank share a frame, and the second pair follows on the next.
TEST_F(SpawnTest, RecordsOfOneTimeSpawnOnConsecutiveFrames) {
    startBattle();
    layer()->loadScripts({air(1.0f, ENEMY_FIGHTER_1), air(1.0f, ENEMY_GUNSHIP)},
                         {land(1.0f, ARMY_TANK_1), land(1.0f, ARMY_TANK_8)});
    ASSERT_TRUE(stepUntil([&] { return spawned(ENEMY_FIGHTER_1) == 1; }));
    EXPECT_EQ(spawned(ENEMY_GUNSHIP), 0);
    EXPECT_EQ(spawned(ARMY_TANK_1), 1);
    EXPECT_EQ(spawned(ARMY_TANK_8), 0);
    step();
    EXPECT_EQ(spawned(ENEMY_GUNSHIP), 1);
    EXPECT_EQ(spawned(ARMY_TANK_8), 1);
}

// Only the front record is looked at. The one due at 1.0 waits behind the one for 3.0, so a script
// has to be sorted by time to spawn on time.
TEST_F(SpawnTest, LateRecordWaitsBehindAnEarlierOneThatIsNotDue) {
    startBattle();
    layer()->loadScripts({air(3.0f, ENEMY_FIGHTER_3), air(1.0f, ENEMY_FIGHTER_4)}, {});
    ASSERT_TRUE(stepUntil([&] { return layer()->getBattleClock() > 2.5f; }));
    EXPECT_EQ(spawned(ENEMY_FIGHTER_4), 0);
    ASSERT_TRUE(stepUntil([&] { return spawned(ENEMY_FIGHTER_3) == 1; }));
    EXPECT_EQ(spawned(ENEMY_FIGHTER_4), 0);
    step();
    EXPECT_EQ(spawned(ENEMY_FIGHTER_4), 1);
}

TEST_F(SpawnTest, KindsWithoutAScriptUnitAreConsumedAndOnlyCountedBelowEight) {
    startBattle();
    layer()->loadScripts(
        {air(0.1f, ENEMY_MINE), air(0.1f, static_cast<ENEMY_KINDS>(12)), air(0.1f, ENEMY_FIGHTER_1)}, {});
    // All three records leave the queue. A record that spawns nothing must still be removed, or it
    // would block everything behind it.
    ASSERT_TRUE(stepUntil([&] { return layer()->getPlaneScriptLeft() == 0; }, 60));
    EXPECT_EQ(spawned(ENEMY_FIGHTER_1), 1);
    int total = 0;
    for (int kind = 0; kind < CGlobalData::kAirKindCount; ++kind)
        total += spawned(static_cast<ENEMY_KINDS>(kind));
    EXPECT_EQ(total, 1);
}

// The level's own timetable runs out before the boss, one record a frame, and nothing after the
// boss's arrival is spawned.
TEST_F(SpawnTest, WholeLevelScriptIsSpawnedBeforeTheBossAndLaterRecordsNever) {
    keepPlaneAlive();
    startBattle(1);
    ASSERT_EQ(layer()->getPlaneScriptLeft(), 192u);
    ASSERT_EQ(layer()->getLandScriptLeft(), 16u);
    // The limit is 125 s of frames, which leaves 5 s beyond the expected arrival.
    ASSERT_TRUE(
        stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateBossFight; }, 60 * 125));
    EXPECT_GT(layer()->getBattleClock(), 120.0f);
    EXPECT_LT(layer()->getBattleClock(), 120.0f + 2 * kFrame);

    // The eight numbers add up to 192, the size of the air script, so each record became exactly
    // one counted plane.
    const int expected[8] = {30, 36, 56, 50, 6, 5, 4, 5};
    for (int kind = 0; kind < 8; ++kind) {
        EXPECT_EQ(spawned(static_cast<ENEMY_KINDS>(kind)), expected[kind]) << "kind " << kind;
    }
    int ground = 0;
    // Only even ground kinds are added, and they already account for all 16 records, so none of
    // this level's records is of an odd kind.
    for (int kind = 0; kind < 8; kind += 2) ground += spawned(static_cast<ARMY_KINDS>(kind));
    EXPECT_EQ(ground, 16);

    const float frozen = layer()->getBattleClock();
    // Both records are long overdue by a clock past 120, so only the boss fight itself can be
    // holding them back.
    layer()->loadScripts({air(1.0f, ENEMY_FIGHTER_1)}, {land(1.0f, ARMY_TANK_1)});
    step(60);
    EXPECT_EQ(layer()->getPlaneScriptLeft(), 1u);
    EXPECT_EQ(layer()->getLandScriptLeft(), 1u);
    EXPECT_EQ(layer()->getBattleClock(), frozen) << "the clock stands still in the boss fight";
}

TEST_F(SpawnTest, LevelFourHasNoGroundScript) {
    startBattle(4);
    EXPECT_EQ(layer()->getLandScriptLeft(), 0u);
    EXPECT_EQ(layer()->getPlaneScriptLeft(), 192u);
}

// Replays need the battle's draws in a fixed order: the air script's paths, then the ground kinds.
struct ScriptDrawCase {
    const char* name;
    int levelID;
    bool endlessRefresh;  // reloaded by a beaten endless boss rather than at the start
};

void PrintTo(const ScriptDrawCase& c, std::ostream* out) {
    *out << c.name;
}

class ScriptDrawOrder : public SpawnTest, public ::testing::WithParamInterface<ScriptDrawCase> {};

// The same seed is drawn twice: once by the battle, once by the test in the required order. Were
// the layer to load the ground script first, the draws would shift and the records would differ.
TEST_P(ScriptDrawOrder, AirScriptIsDrawnBeforeTheGroundScript) {
    constexpr long kScriptSeed = 4711;
    const ScriptDrawCase& c = GetParam();
    // Level 1 draws nothing before its scripts; the endless refresh draws nothing else on its
    // first frame.
    if (!c.endlessRefresh) vx::Random::seed(kScriptSeed);
    startBattle(c.levelID);
    if (c.endlessRefresh) {
        // The reset request is only acted on in the next frame, so the seed can be set between the
        // two and covers just the reload.
        data()->resetEndlessData();
        vx::Random::seed(kScriptSeed);
        step();
    }

    vx::Random::seed(kScriptSeed);
    // These two calls are the expected order; swapping them would change what the test demands.
    const std::vector<FLY_DATA> air = data()->getLevelPlaneData(c.levelID);
    const std::vector<LAND_DATA> ground = data()->getLevelLandData(c.levelID);

    const std::vector<FLY_DATA>& loadedAir = layer()->getPlaneScript();
    ASSERT_EQ(loadedAir.size(), air.size());
    for (std::size_t i = 0; i < air.size(); ++i) {
        // The path fields stand for the air script's draws, as the ground kinds below do for
        // theirs.
        EXPECT_EQ(loadedAir[i].attitude, air[i].attitude) << "record " << i;
        EXPECT_EQ(loadedAir[i].position.x, air[i].position.x) << "record " << i;
    }
    const std::vector<LAND_DATA>& loadedGround = layer()->getLandScript();
    ASSERT_EQ(loadedGround.size(), ground.size());
    for (std::size_t i = 0; i < ground.size(); ++i) EXPECT_EQ(loadedGround[i].kind, ground[i].kind) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptDrawOrder,
                         ::testing::Values(ScriptDrawCase{"battle_start", 1, false},
                                           ScriptDrawCase{"endless_refresh", battle_roster::kEndlessLevel,
                                                          true}),
                         vxtest::PrintedName());

TEST_F(SpawnTest, EndlessBossRestartsTheClockAndReloadsFreshScripts) {
    keepPlaneAlive();
    startBattle(battle_roster::kEndlessLevel);
    ASSERT_TRUE(
        stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateBossFight; }, 60 * 125));
    const int bossKind = data()->getEndlessBossID();
    // The endless level borrows its boss from levels 2 to 7.
    EXPECT_GE(bossKind, 2);
    EXPECT_LE(bossKind, 7);
    // The old script is used up here, so the 192 records found after the reset can only come from
    // a reload.
    ASSERT_EQ(layer()->getPlaneScriptLeft(), 0u);

    const int cycles = data()->getEndlessNum();
    data()->resetEndlessData();  // what a beaten endless boss does
    step();
    EXPECT_EQ(layer()->getBattleState(), CGameLayer::kStateBattle);
    EXPECT_EQ(layer()->getBattleClock(), 0.0f);
    EXPECT_EQ(layer()->getPlaneScriptLeft(), 192u);
    EXPECT_EQ(layer()->getLandScriptLeft(), 16u);
    EXPECT_FALSE(data()->isRefreshEndlessData());
    EXPECT_EQ(data()->getEndlessNum(), cycles + 1);
    EXPECT_EQ(layer()->getAirport(), nullptr) << "an endless battle never lands";

    // The next boss comes a full cycle later.
    step(60);
    // A second into the new cycle no boss has come, so the arrival was armed again along with the
    // clock.
    EXPECT_EQ(layer()->getBattleState(), CGameLayer::kStateBattle);
}

}  // namespace
