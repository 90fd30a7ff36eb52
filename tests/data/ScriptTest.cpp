/*
 * Checks the timed spawn scripts that the shared data object builds for a level: air records in
 * spawn order and ground records in fixed rows. Times, start positions and air kinds belong to a
 * fixed timetable, while flight paths, diving x positions and ground kinds come from the one
 * vx::Random stream. The script tests therefore seed that stream before building, and the order of
 * the calls after a seed decides which draws each script receives. The closing cases call the
 * start position lookup directly, the same lookup that the group test compares against.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "CaseNames.h"
#include "DataFixture.h"
#include "engine/Random.h"

namespace {

// Attitude and position are left out on purpose: an ordinary group draws them anew at each build,
// so only time and kind can be compared between two builds.
bool sameSpawnPlan(const FLY_DATA& a, const FLY_DATA& b) {
    return a.time == b.time && a.kind == b.kind;
}

// Relies on the enum order: the kinds from ENEMY_HELICOPTER_1 to ENEMY_GUNSHIP must stay
// contiguous, or ordinary planes would be taken for special units.
bool isSpecial(ENEMY_KINDS kind) {
    return kind >= ENEMY_HELICOPTER_1 && kind <= ENEMY_GUNSHIP;
}

TEST_F(DataTest, AirScriptHasTheTimetablesTotals) {
    vx::Random::seed(1);
    const std::vector<FLY_DATA> script = data->getLevelPlaneData(1);
    // Must be an ASSERT, because front() and back() below need a script that is not empty.
    ASSERT_EQ(script.size(), 192u);
    std::map<int, int> perKind;
    for (const FLY_DATA& record : script) ++perKind[record.kind];
    // The counts add up to the 192 above: 172 planes of kinds 0 to 3 and 20 special units of kinds
    // 4 to 7. Comparing whole maps also fails on a kind that is not listed.
    const std::map<int, int> expected = {{0, 30}, {1, 36}, {2, 56}, {3, 50}, {4, 6}, {5, 5}, {6, 4}, {7, 5}};
    EXPECT_EQ(perKind, expected);
    EXPECT_EQ(script.front().time, 4.0f);
    EXPECT_EQ(script.back().time, 116.0f);
}

TEST_F(DataTest, AirScriptIsInSpawnOrderAndBeforeTheBoss) {
    vx::Random::seed(2);
    const std::vector<FLY_DATA> script = data->getLevelPlaneData(3);
    // Equal times are allowed, since a plane and a special unit may share a second.
    for (size_t i = 1; i < script.size(); ++i)
        ASSERT_LE(script[i - 1].time, script[i].time) << "record " << i;
    for (const FLY_DATA& record : script) ASSERT_LT(record.time, 120.0f);
    // Where a group's last plane and a special unit share a second, the plane comes first.
    const float shared[] = {14, 26, 38, 41, 56, 61, 81, 84, 89, 94, 100, 103};
    for (float second : shared) {
        // Finds the earliest record at that second. Whole seconds are exact in float, so == needs
        // no tolerance.
        auto first =
            std::find_if(script.begin(), script.end(), [&](const FLY_DATA& r) { return r.time == second; });
        ASSERT_NE(first, script.end()) << second;
        // Guards the reads of first + 1 below.
        ASSERT_NE(first + 1, script.end()) << second;
        EXPECT_FALSE(isSpecial(first->kind)) << second;
        EXPECT_TRUE(isSpecial((first + 1)->kind)) << second;
        EXPECT_EQ((first + 1)->time, second);
    }
}

TEST_F(DataTest, SpecialUnitsFlyTheirOwnPaths) {
    struct Special {
        ENEMY_KINDS kind;
        FLYING_ATTITUDE attitude;
        std::vector<vx::Vec2> starts;
    };
    // The permitted path and starts for each special kind. Both helicopters may enter at either of
    // two x positions; the other two kinds have a single start.
    const Special specials[] = {
        {ENEMY_HELICOPTER_1, ATTITUDE_HELICOPTER, {{160, 800}, {320, 800}}},
        {ENEMY_HELICOPTER_2, ATTITUDE_HELICOPTER, {{160, 800}, {320, 800}}},
        {ENEMY_MINE_LAYER, ATTITUDE_SLOW_CROSS, {{530, 600}}},
        {ENEMY_GUNSHIP, ATTITUDE_HEAVY_DIVE, {{240, 900}}},
    };
    vx::Random::seed(3);
    for (const FLY_DATA& record : data->getLevelPlaneData(1)) {
        if (!isSpecial(record.kind)) {
            // Together with the next check this treats ATTITUDE_DIVE to ATTITUDE_ARC_TOP_LEFT as
            // one unbroken enum range, from which ordinary planes take their paths.
            EXPECT_LE(record.attitude, ATTITUDE_ARC_TOP_LEFT);
            EXPECT_GE(record.attitude, ATTITUDE_DIVE);
            continue;
        }
        // The result is dereferenced at once, so a kind that isSpecial accepts must also have a
        // row in specials.
        const Special& s = *std::find_if(std::begin(specials), std::end(specials),
                                         [&](const Special& sp) { return sp.kind == record.kind; });
        EXPECT_EQ(record.attitude, s.attitude) << "at " << record.time;
        EXPECT_NE(std::find(s.starts.begin(), s.starts.end(), record.position), s.starts.end())
            << "at " << record.time;
    }
}

TEST_F(DataTest, EachGroupSharesOnePathAndStart) {
    vx::Random::seed(4);
    const std::vector<FLY_DATA> script = data->getLevelPlaneData(1);
    int groups = 0;
    int diveGroups = 0;
    // The header has no increment: the body moves i by one past a special unit, or to the end of
    // the group it has just measured.
    for (size_t i = 0; i < script.size();) {
        if (isSpecial(script[i].kind)) {
            ++i;
            continue;
        }
        // A group: consecutive planes of one kind, 0.5 s apart.
        size_t end = i + 1;
        // A change of kind or a gap other than 0.5 s ends the group. Halves are exact in float, so
        // the sum can be compared with ==. A special unit that shares a second with a group's last
        // plane sorts after it, and so does not split the group.
        while (end < script.size() && script[end].kind == script[i].kind &&
               script[end].time == script[end - 1].time + 0.5f)
            ++end;
        ++groups;
        for (size_t j = i + 1; j < end; ++j) {
            EXPECT_EQ(script[j].attitude, script[i].attitude) << "group at " << script[i].time;
            EXPECT_EQ(script[j].position, script[i].position) << "group at " << script[i].time;
        }
        // A dive's x is drawn at random, so only its range can be checked. The other attitudes
        // have one fixed start and are compared exactly.
        if (script[i].attitude == ATTITUDE_DIVE) {
            ++diveGroups;
            EXPECT_GE(script[i].position.x, 120.0f);
            EXPECT_LT(script[i].position.x, 360.0f);
        } else {
            EXPECT_EQ(script[i].position, CGlobalData::getPosByFlyAttitude(script[i].attitude));
        }
        i = end;
    }
    // The 172 ordinary planes fall into 38 groups. The draw count test further down uses the same
    // number, so both change together if the timetable does.
    EXPECT_EQ(groups, 38);
    EXPECT_GT(diveGroups, 0) << "seed 4 should draw at least one diving group";
}

// There is no second seed between the builds, so the second pair of scripts continues the random
// stream where the first pair left it.
TEST_F(DataTest, RebuiltScriptsKeepTheTimetableButDrawNewPaths) {
    vx::Random::seed(5);
    const std::vector<FLY_DATA> first = data->getLevelPlaneData(8);
    const std::vector<LAND_DATA> firstGround = data->getLevelLandData(8);
    const std::vector<FLY_DATA> second = data->getLevelPlaneData(8);
    const std::vector<LAND_DATA> secondGround = data->getLevelLandData(8);
    // Needed before the loop, which indexes both scripts with one counter.
    ASSERT_EQ(first.size(), second.size());
    int differentPaths = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_TRUE(sameSpawnPlan(first[i], second[i])) << "record " << i;
        if (isSpecial(first[i].kind)) {
            EXPECT_EQ(first[i].attitude, second[i].attitude);
            EXPECT_EQ(first[i].position, second[i].position);
        } else if (first[i].attitude != second[i].attitude) {
            ++differentPaths;
        }
    }
    // A group may draw the same path twice by chance, so one difference is enough.
    EXPECT_GT(differentPaths, 0);
    int differentKinds = 0;
    for (size_t i = 0; i < firstGround.size(); ++i) {
        EXPECT_EQ(firstGround[i].time, secondGround[i].time);
        EXPECT_EQ(firstGround[i].position, secondGround[i].position);
        // The comparison adds 1 for a changed kind and 0 for an equal one.
        differentKinds += firstGround[i].kind != secondGround[i].kind;
    }
    EXPECT_GT(differentKinds, 0);
}

// Both rounds build air first and ground second. The two scripts share one stream, so swapping the
// calls in one round would hand each script other draws.
TEST_F(DataTest, ScriptsReplayFromTheSameSeed) {
    vx::Random::seed(77);
    const std::vector<FLY_DATA> air = data->getLevelPlaneData(2);
    const std::vector<LAND_DATA> ground = data->getLevelLandData(2);
    vx::Random::seed(77);
    const std::vector<FLY_DATA> airAgain = data->getLevelPlaneData(2);
    const std::vector<LAND_DATA> groundAgain = data->getLevelLandData(2);
    for (size_t i = 0; i < air.size(); ++i) {
        ASSERT_EQ(air[i].attitude, airAgain[i].attitude);
        ASSERT_EQ(air[i].position, airAgain[i].position);
    }
    for (size_t i = 0; i < ground.size(); ++i) ASSERT_EQ(ground[i].kind, groundAgain[i].kind);
}

TEST_F(DataTest, AirScriptDrawsOnePathPerGroupAndOneXPerDivingGroup) {
    vx::Random::seed(6);
    const std::vector<FLY_DATA> script = data->getLevelPlaneData(1);
    int dives = 0;
    for (size_t i = 0; i < script.size(); ++i) {
        // The grouping rule seen from a group's first plane: it is not special, and the record
        // before it is of another kind or not exactly 0.5 s earlier.
        const bool startsGroup =
            !isSpecial(script[i].kind) &&
            (i == 0 || script[i - 1].kind != script[i].kind || script[i].time != script[i - 1].time + 0.5f);
        dives += startsGroup && script[i].attitude == ATTITUDE_DIVE;
    }
    // Replaying the draws by hand must land on the same generator state.
    vx::Random::seed(6);
    // One draw picks each group's path and one more picks the x of each diving group, so 5 dives
    // would mean 43 draws. Only the number of draws matters for the final state, not their order.
    for (int draw = 0; draw < 38 + dives; ++draw) vx::Random::next31();
    const uint64_t expected = vx::Random::state();
    vx::Random::seed(6);
    data->getLevelPlaneData(1);
    // Comparing generator states catches an extra or missing draw that the script itself would not
    // show.
    EXPECT_EQ(vx::Random::state(), expected);
}

class GroundScript : public DataTest, public ::testing::WithParamInterface<int> {};

TEST_P(GroundScript, SixteenRecordsInPairsExceptLevelFour) {
    const int levelID = GetParam();
    // Gives each level its own seed, from 31 for level 1 to 248 for level 8.
    vx::Random::seed(static_cast<long>(levelID) * 31);
    const std::vector<LAND_DATA> script = data->getLevelLandData(levelID);
    if (levelID == 4) {
        EXPECT_TRUE(script.empty());
        return;
    }
    struct Row {
        float time;
        vx::Vec2 position;
    };
    // Units come in pairs one second apart, except the two at 30 and 40 s, which stand alone.
    const Row rows[] = {{10, {240, 730}}, {11, {360, 730}}, {20, {360, 730}},  {21, {240, 730}},
                        {30, {320, 730}}, {40, {320, 730}}, {50, {240, 730}},  {51, {360, 730}},
                        {60, {240, 730}}, {61, {360, 730}}, {70, {240, 730}},  {71, {360, 730}},
                        {90, {240, 730}}, {91, {360, 730}}, {100, {240, 730}}, {101, {360, 730}}};
    // The loop and the pair checks index script by the rows' positions, so a wrong size has to
    // stop the test here.
    ASSERT_EQ(script.size(), std::size(rows));
    for (size_t i = 0; i < script.size(); ++i) {
        EXPECT_EQ(script[i].time, rows[i].time);
        EXPECT_EQ(script[i].position, rows[i].position);
        EXPECT_GE(script[i].kind, ARMY_TANK_1);
        EXPECT_LE(script[i].kind, ARMY_TANK_8);
    }
    // Indices into rows whose units must share a kind. Indices 4 and 5 are absent because the
    // units at 30 and 40 s are not tied to a partner.
    const size_t pairs[][2] = {{0, 1}, {2, 3}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}};
    for (const auto& pair : pairs)
        EXPECT_EQ(script[pair[0]].kind, script[pair[1]].kind) << "at " << rows[pair[0]].time;
}

// Range leaves out its end value, so this runs levels 1 to 8.
INSTANTIATE_TEST_SUITE_P(Levels, GroundScript, ::testing::Range(1, 9), vxtest::LevelName());

TEST_F(DataTest, LevelFourStillDrawsItsGroundKinds) {
    // So the random stream of a run does not depend on which level has no ground units.
    vx::Random::seed(8);
    data->getLevelLandData(1);
    const uint64_t afterLevelOne = vx::Random::state();
    vx::Random::seed(8);
    data->getLevelLandData(4);
    EXPECT_EQ(vx::Random::state(), afterLevelOne);
}

TEST(FlyAttitude, FixedStartPositions) {
    struct Case {
        int attitude;
        vx::Vec2 start;
    };
    // Attitudes 15 to 20 and the out-of-range -1 and 1000 all give the origin. The dive has no row
    // because its x is random.
    const Case cases[] = {{1, {-100, 565}}, {2, {580, 565}},   {3, {0, 730}},    {4, {480, 730}},
                          {5, {-100, 365}}, {6, {580, 365}},   {7, {-100, 365}}, {8, {580, 365}},
                          {9, {240, 730}},  {10, {240, 730}},  {11, {-100, 0}},  {12, {580, 0}},
                          {13, {580, 730}}, {14, {-100, 730}}, {15, {0, 0}},     {16, {0, 0}},
                          {17, {0, 0}},     {18, {0, 0}},      {19, {0, 0}},     {20, {0, 0}},
                          {-1, {0, 0}},     {1000, {0, 0}}};
    for (const Case& c : cases) {
        EXPECT_EQ(CGlobalData::getPosByFlyAttitude(static_cast<FLYING_ATTITUDE>(c.attitude)), c.start)
            << "attitude " << c.attitude;
    }
}

TEST(FlyAttitude, DiveStartsAtARandomXWithinTheMiddle) {
    vx::Random::seed(9);
    // No start can equal -1, so the first pass never counts as a repeat.
    float previous = -1.0f;
    int repeats = 0;
    for (int i = 0; i < 5000; ++i) {
        const vx::Vec2 start = CGlobalData::getPosByFlyAttitude(ATTITUDE_DIVE);
        ASSERT_GE(start.x, 120.0f);
        ASSERT_LT(start.x, 360.0f);
        ASSERT_EQ(start.y, 730.0f);
        repeats += start.x == previous;
        previous = start.x;
    }
    // Neighbouring draws may coincide now and then; a generator stuck on one value would give
    // thousands of repeats.
    EXPECT_LT(repeats, 5);
}

TEST(FlyAttitude, DiveStaysBelow360EvenForTheLargestDraws) {
    // Find a draw so close to 1 that 120 + 240 r rounds to 360 in float, then replay up to it.
    vx::Random::seed(11);
    // Stays -1 when no draw qualifies, which the ASSERT after the search turns into a failure.
    long long before = -1;
    for (long long i = 0; i < 400000000LL; ++i) {
        // With draws spread evenly over 0 to 2147483647, about one in 21 million lies this high,
        // so 400 million tries give roughly 19 chances. For such a draw 120 + 240 r is about
        // 0.00001 below 360, less than half the float step of 0.00003 there.
        if (vx::Random::next31() >= 2147483647L - 100) {
            before = i;
            break;
        }
    }
    ASSERT_GE(before, 0) << "no large enough draw found";
    vx::Random::seed(11);
    // Uses up exactly the draws before the large one, so the dive below receives that one.
    for (long long i = 0; i < before; ++i) vx::Random::next31();
    EXPECT_LT(CGlobalData::getPosByFlyAttitude(ATTITUDE_DIVE).x, 360.0f);
}

}  // namespace
