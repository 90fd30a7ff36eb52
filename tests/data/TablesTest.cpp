/*
 * Compares the records that getDataByKind returns with tables written out here, for enemies,
 * ground units and player planes. The argument's enum type selects the overload, and the chosen
 * level, difficulty and upgrades alter the values on the way out. Each test therefore sets the
 * state it depends on first and then reads the record. Expected values are worked out in whole
 * numbers where possible, so float rounding in the lookup cannot hide in the expectation.
 */
#include "DataFixture.h"

namespace {

TEST_F(DataTest, EnemyHitPointsGrowATenthAndAFifthPerLevel) {
    struct Row {
        ENEMY_KINDS kind;
        int picture, score;
        float speed;
        int hp, damage;
    };
    // Values at level 1. Only hit points change with the level; the other columns must come back
    // the same at all eight.
    const Row rows[] = {{ENEMY_FIGHTER_1, 1, 50, 500, 10, 13},
                        {ENEMY_FIGHTER_2, 2, 50, 500, 10, 13},
                        {ENEMY_FIGHTER_3, 3, 50, 500, 10, 13},
                        {ENEMY_FIGHTER_4, 4, 50, 500, 10, 13},
                        {ENEMY_HELICOPTER_1, 7, 100, 200, 450, 13},
                        {ENEMY_HELICOPTER_2, 8, 100, 200, 200, 13},
                        {ENEMY_MINE_LAYER, 5, 100, 50, 150, 13},
                        {ENEMY_GUNSHIP, 6, 130, 150, 400, 27},
                        {ENEMY_MINE, 9, 50, 60, 66, 20}};
    for (unsigned index = 0; index < 8; ++index) {
        data->setLevelID(index);
        const int levelID = static_cast<int>(index) + 1;
        for (const Row& row : rows) {
            // The record is built for the level set just above, so it has to be fetched again for
            // each level.
            const ENEMY_DATA enemy = data->getDataByKind(row.kind);
            // hp x (1 + 0.2 (level - 1)) in exact integers: hp x (4 + level) / 5.
            EXPECT_EQ(enemy.hp, row.hp * (4 + levelID) / 5) << "kind " << row.kind << " level " << levelID;
            EXPECT_EQ(enemy.kind, row.kind);
            EXPECT_EQ(enemy.picture, row.picture);
            EXPECT_EQ(enemy.reserved, 0);
            EXPECT_EQ(enemy.score, row.score);
            EXPECT_EQ(enemy.speed, row.speed);
            EXPECT_EQ(enemy.damage, row.damage);
        }
    }
}

TEST_F(DataTest, EnemyExamples) {
    struct Case {
        unsigned levelIndex;
        ENEMY_KINDS kind;
        int hp;
    };
    // Fractions are cut off: a mine has 66 x 1.2 = 79.2, so 79, at index 1, and 66 x 1.4 = 92.4,
    // so 92, at index 2. A fighter's 10 x 1.4 must come out as 14, not 13 through float error.
    const Case cases[] = {{0, ENEMY_HELICOPTER_1, 450}, {1, ENEMY_HELICOPTER_1, 540},
                          {0, ENEMY_FIGHTER_1, 10},     {1, ENEMY_FIGHTER_1, 12},
                          {2, ENEMY_FIGHTER_1, 14},     {7, ENEMY_FIGHTER_1, 24},
                          {1, ENEMY_MINE, 79},          {2, ENEMY_MINE, 92}};
    for (const Case& c : cases) {
        data->setLevelID(c.levelIndex);
        EXPECT_EQ(data->getDataByKind(c.kind).hp, c.hp) << "kind " << c.kind << " index " << c.levelIndex;
    }
}

TEST_F(DataTest, UnknownKindsGiveAllZeroRecords) {
    data->setLevelID(5);
    // The first kind past the enemy table, one further on, and a negative one. Ground kinds end
    // one earlier, at 7, so kind - 1 below tests 8, 9 and -2.
    for (int kind : {9, 10, -1}) {
        const ENEMY_DATA enemy = data->getDataByKind(static_cast<ENEMY_KINDS>(kind));
        EXPECT_EQ(enemy.kind, 0);
        EXPECT_EQ(enemy.picture, 0);
        EXPECT_EQ(enemy.score, 0);
        EXPECT_EQ(enemy.speed, 0.0f);
        EXPECT_EQ(enemy.hp, 0);
        EXPECT_EQ(enemy.damage, 0);
        const ARMY_DATA army = data->getDataByKind(static_cast<ARMY_KINDS>(kind - 1));
        EXPECT_EQ(army.picture, 0);
        EXPECT_EQ(army.hp, 0);
        EXPECT_EQ(army.direction, vx::Vec2());
    }
}

TEST_F(DataTest, GroundUnitsComeAsInTheTable) {
    // A late level is chosen so that any scaling would show: a fifth per level would turn 200 hit
    // points into 440 here.
    data->setLevelID(6);  // no level scaling for ground units
    for (int k = 0; k < 8; ++k) {
        const ARMY_DATA army = data->getDataByKind(static_cast<ARMY_KINDS>(k));
        EXPECT_EQ(army.kind, k);
        EXPECT_EQ(army.picture, k + 1);
        EXPECT_EQ(army.score, 100);
        EXPECT_EQ(army.speed, 110.0f);
        EXPECT_EQ(army.direction, vx::Vec2(0.0f, -1.0f));
        EXPECT_EQ(army.hp, 200);
        EXPECT_EQ(army.damage, 13);
    }
}

TEST_F(DataTest, PlaneSpeedRisesByTwentyTwoAndAHalfPerLevel) {
    // Doubling keeps the half in whole numbers: level 1 gives 1545 / 2 = 772, and level 3 gives
    // 1635 / 2 = 817.
    for (int level = 0; level <= 20; ++level) {
        data->setPlayerSpeed(level);
        // 750 + 22.5 level, truncated, in exact integers.
        EXPECT_EQ(data->getDataByKind(PLAYER_PLANE_1).speed, (1500 + 45 * level) / 2)
            << "speed level " << level;
    }
    data->setPlayerSpeed(3);
    EXPECT_EQ(data->getDataByKind(PLAYER_PLANE_2).speed, 817);
}

TEST_F(DataTest, DifficultyTakesUpToHalfThePlanesHitPoints) {
    struct Case {
        float difficulty;
        int hp;
    };
    // Hit points are 100 x (1 - difficulty / 2), so 0.3 gives 85. Values such as 0.7 are not exact
    // in float, yet the result must still be the whole number 65.
    const Case cases[] = {{0.0f, 100}, {0.1f, 95}, {0.3f, 85}, {0.5f, 75},
                          {0.7f, 65},  {0.9f, 55}, {1.0f, 50}};
    for (const Case& c : cases) {
        data->setDifficultyVolume(c.difficulty);
        EXPECT_EQ(data->getDataByKind(PLAYER_PLANE_6).hp, c.hp) << "difficulty " << c.difficulty;
    }
}

TEST_F(DataTest, PlaneRecordCarriesTheUpgrades) {
    data->setPlayerArmor(4);
    data->setPlayerAttack(7);
    data->setPlayerBouns(2);
    for (int k = 0; k < 6; ++k) {
        const PLAYER_DATA plane = data->getDataByKind(static_cast<PLAYER_KINDS>(k));
        EXPECT_EQ(plane.kind, k);
        EXPECT_EQ(plane.picture, k + 1);
        EXPECT_EQ(plane.armor, 4);
        // The attack upgrade of 7 is added to the plane's own 5. The kind with no row, further
        // down, has nothing to add to and shows 7 alone.
        EXPECT_EQ(plane.attack, 12);
        EXPECT_EQ(plane.bonus, 2);
        EXPECT_EQ(plane.hp, 100);
        EXPECT_EQ(plane.reserved2, 1);
    }
    // A kind with no row still gets the upgrades on top of zeros.
    const PLAYER_DATA none = data->getDataByKind(static_cast<PLAYER_KINDS>(6));
    EXPECT_EQ(none.picture, 0);
    // The product is 112.5, cut to 112. This test leaves the speed level untouched, so the 5 is
    // its first-run value.
    EXPECT_EQ(none.speed, 112);  // 0 + 5 levels x 22.5
    EXPECT_EQ(none.armor, 4);
    EXPECT_EQ(none.attack, 7);
    EXPECT_EQ(none.hp, 0);
}

TEST_F(DataTest, SelectedPlaneIsTheKindChosen) {
    for (unsigned id = 0; id < 6; ++id) {
        data->setSelectedPlayerID(id);
        EXPECT_EQ(data->getSelectKind(), static_cast<PLAYER_KINDS>(id));
    }
}

}  // namespace
