// Units from the level scripts, and the boss. Each record is counted for the level's statistics
// whether or not its kind has a unit to create.
#include "battle/CGameLayer.h"
#include "data/CGlobalData.h"

void CGameLayer::spawnAirRecord(const FLY_DATA& record) {
    vx::Node* unit = nullptr;
    switch (record.kind) {
        case ENEMY_FIGHTER_1:
        case ENEMY_FIGHTER_2:
        case ENEMY_FIGHTER_3:
        case ENEMY_FIGHTER_4:
            // An air enemy with WEAPON_SINGLE_SHOT.
            break;
        case ENEMY_HELICOPTER_1:
        case ENEMY_HELICOPTER_2:
            // A helicopter.
            break;
        case ENEMY_MINE_LAYER:
            // An air enemy with WEAPON_MINES.
            break;
        case ENEMY_GUNSHIP:
            // An air enemy with WEAPON_AIMED_SHOTS.
            break;
        default:
            // Mines and unknown kinds have no script unit.
            break;
    }
    if (unit) addChild(unit, battle_depth::kAirUnit);
    CGlobalData::getSingleton()->addAirScore(record.kind);
}

void CGameLayer::spawnLandRecord(const LAND_DATA& record) {
    vx::Node* unit = nullptr;  // a ground unit of record.kind
    if (unit) addChild(unit, battle_depth::kGroundUnit);
    CGlobalData::getSingleton()->addArmyScore(record.kind);
}

void CGameLayer::spawnBoss(int bossKind) {
    vx::Node* boss = nullptr;
    switch (bossKind) {
        case BOSS_ONE:  // the ambush, which takes the kind
        case BOSS_TWO:
        case BOSS_THREE:
        case BOSS_FOUR:
        case BOSS_FIVE:
        case BOSS_SIX:
        case BOSS_SEVEN:
        default:
            break;
    }
    if (boss) addChild(boss, battle_depth::kBoss);
}
