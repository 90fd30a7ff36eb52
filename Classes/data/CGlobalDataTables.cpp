// The unit and level tables, and the lookups that hand out copies with level, upgrades and
// difficulty applied.
#include <cmath>

#include "data/Assist.h"
#include "data/CGlobalData.h"

namespace {

// Base numbers for levels, planes, enemies and ground units are built once into member tables, and
// the lookups return adjusted copies. The tables themselves are never scaled, so repeated lookups
// do not compound, and a change of level, upgrade or difficulty shows in the next lookup.
constexpr float kScrollSpeed = 110.0f;
constexpr float kBossTime = 120.0f;

// kind, picture, score, speed, hp, damage
struct EnemyRow {
    // Lookups match on this field and not on row position, so rows may stand in any order.
    ENEMY_KINDS kind;
    int picture;
    int score;
    float speed;
    int hp;
    int damage;
};

constexpr EnemyRow kEnemyRows[] = {
    {ENEMY_FIGHTER_1, 1, 50, 500.0f, 10, 13},
    {ENEMY_FIGHTER_2, 2, 50, 500.0f, 10, 13},
    {ENEMY_FIGHTER_3, 3, 50, 500.0f, 10, 13},
    {ENEMY_FIGHTER_4, 4, 50, 500.0f, 10, 13},
    {ENEMY_HELICOPTER_1, 7, 100, 200.0f, 450, 13},
    {ENEMY_HELICOPTER_2, 8, 100, 200.0f, 200, 13},
    {ENEMY_MINE_LAYER, 5, 100, 50.0f, 150, 13},
    {ENEMY_GUNSHIP, 6, 130, 150.0f, 400, 27},
    {ENEMY_MINE, 9, 50, 60.0f, 66, 20},
};

}  // namespace

// Each table is cleared before filling, so a second run leaves no duplicate rows.
void CGlobalData::fillTables() {
    levelTable.clear();
    // IDs start at 1 while rows start at 0: row 0 holds level 1 and row 7 the endless level.
    for (int id = 1; id <= kLevelCount; ++id) {
        LEVEL_DATA level;
        level.levelID = id;
        level.scrollSpeed = kScrollSpeed;
        level.bossTime = kBossTime;
        levelTable.push_back(level);
    }

    playerTable.clear();
    for (int k = 0; k < kPlaneCount; ++k) {
        PLAYER_DATA plane;
        plane.kind = static_cast<PLAYER_KINDS>(k);
        plane.reserved1 = 0;
        plane.reserved2 = 1;
        plane.reserved3 = 0;
        plane.speed = 750;
        plane.armor = 0;
        plane.attack = 5;
        plane.bonus = 0;
        plane.hp = 100;
        plane.picture = k + 1;
        playerTable.push_back(plane);
    }

    enemyTable.clear();
    for (const EnemyRow& row : kEnemyRows) {
        ENEMY_DATA enemy;
        enemy.kind = row.kind;
        enemy.picture = row.picture;
        enemy.reserved = 0;
        enemy.score = row.score;
        enemy.speed = row.speed;
        enemy.hp = row.hp;
        enemy.damage = row.damage;
        enemyTable.push_back(enemy);
    }

    armyTable.clear();
    for (int k = 0; k < 8; ++k) {
        ARMY_DATA army;
        army.kind = static_cast<ARMY_KINDS>(k);
        army.picture = k + 1;
        army.score = 100;
        // Equal to kScrollSpeed but written separately, so changing one leaves the other as it
        // was.
        army.speed = 110.0f;
        army.direction = vx::Vec2(0.0f, -1.0f);
        army.hp = 200;
        army.damage = 13;
        armyTable.push_back(army);
    }
}

namespace {

template <typename Record, typename Kind>
Record rowOfKind(const std::vector<Record>& table, Kind kind) {
    for (const Record& row : table)
        if (row.kind == kind) return row;
    // An unknown kind gives a default-built record with no error signal.
    return Record{};
}

}  // namespace

ENEMY_DATA CGlobalData::getDataByKind(ENEMY_KINDS kind) const {
    ENEMY_DATA enemy = rowOfKind(enemyTable, kind);
    // 20 % more hit points for each level after the first.
    const double scale = 1.0 + 0.2 * (curLevelData.levelID - 1);
    // The fraction is cut off: 66 hit points at level 2 become 79.2, then 79. At level 8 the
    // factor is 2.4, giving 158.
    enemy.hp = static_cast<int>(enemy.hp * scale);
    return enemy;
}

PLAYER_DATA CGlobalData::getDataByKind(PLAYER_KINDS kind) const {
    PLAYER_DATA plane = rowOfKind(playerTable, kind);
    plane.armor += playerArmor;
    // 22.5 points per second per speed level; float, as the plane's own numbers are.
    plane.speed =
        static_cast<int>(static_cast<float>(plane.speed) + static_cast<float>(playerSpeed) * 450.0f * 0.05f);
    plane.attack += playerAttack;
    plane.bonus = playerBouns;
    // The difficulty slider takes away up to half the hit points.
    const float hp = static_cast<float>(plane.hp);
    plane.hp = static_cast<int>(hp - hp * 0.5f * difficultyVolume);
    // An assist adds life on top; without one the plane is exactly as specified.
    if (battleAssist > 0) plane.hp = plane.hp * assist::kLifePercent[battleAssist] / 100;
    return plane;
}

ARMY_DATA CGlobalData::getDataByKind(ARMY_KINDS kind) const {
    return rowOfKind(armyTable, kind);
}
