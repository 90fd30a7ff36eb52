// Units from the level scripts, and the boss. Each record is counted for the level's statistics
// whether or not its kind has a unit to create.
#include "battle/CGameLayer.h"
#include "bosses/BossDispatch.h"
#include "data/CGlobalData.h"
#include "enemies/CArmySprite.h"
#include "enemies/CEnemySprite.h"
#include "enemies/CHelicopterSprite.h"

void CGameLayer::spawnAirRecord(const FLY_DATA& record) {
    vx::Node* unit = nullptr;
    switch (record.kind) {
        case ENEMY_FIGHTER_1:
        case ENEMY_FIGHTER_2:
        case ENEMY_FIGHTER_3:
        case ENEMY_FIGHTER_4:
            unit = CEnemySprite::createEnemy(record.kind, record, WEAPON_SINGLE_SHOT);
            break;
        case ENEMY_HELICOPTER_1:
        case ENEMY_HELICOPTER_2:
            unit = CHelicopterSprite::createHeli(record.kind, record);
            break;
        case ENEMY_MINE_LAYER:
            unit = CEnemySprite::createEnemy(record.kind, record, WEAPON_MINES);
            break;
        case ENEMY_GUNSHIP:
            unit = CEnemySprite::createEnemy(record.kind, record, WEAPON_AIMED_SHOTS);
            break;
        default:
            // Mines and unknown kinds have no script unit.
            break;
    }
    if (unit) addChild(unit, battle_depth::kAirUnit);
    CGlobalData::getSingleton()->addAirScore(record.kind);
}

void CGameLayer::spawnLandRecord(const LAND_DATA& record) {
    vx::Node* unit = CArmySprite::createArmy(record.kind, record);
    if (unit) addChild(unit, battle_depth::kGroundUnit);
    CGlobalData::getSingleton()->addArmyScore(record.kind);
}

void CGameLayer::spawnBoss(int bossKind) {
    // Null for a number without a boss class: the battle then waits in the boss fight.
    if (vx::Node* boss = createBossOfKind(bossKind)) addChild(boss, battle_depth::kBoss);
}
