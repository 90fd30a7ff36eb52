/*
 * Moves upgrade points between the free pool and the levels on a plain copy of the game data's
 * values. readFighterConfig fills the copy, addLevel and reduceLevel edit it one point at a time,
 * and writeFighterConfig puts it back, so edits do not reach the game data before that last call.
 */
#include "menus/FighterConfig.h"

#include <algorithm>
#include <limits>

#include "data/CGlobalData.h"

bool addLevel(FighterConfig& config, FighterAttribute attribute) {
    int& level = config.levels[attribute];
    if (config.points <= 0 || level >= CGlobalData::kMaxAttribute) return false;
    ++level;
    --config.points;
    return true;
}

bool reduceLevel(FighterConfig& config, FighterAttribute attribute) {
    int& level = config.levels[attribute];
    // The pool is bounded when the profile loads; this keeps the step sound whatever it is given.
    if (level <= 0 || config.points == std::numeric_limits<int>::max()) return false;
    --level;
    ++config.points;
    return true;
}

int totalPoints(const FighterConfig& config) {
    // Summed in a wider type because the int sum could overflow: 2147483647 points plus one level
    // of 1 returns 2147483647.
    long long total = config.points;
    for (int level : config.levels) total += level;
    return static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

FighterConfig readFighterConfig(const CGlobalData& data) {
    FighterConfig config;
    config.points = data.getPlayerPoint();
    // The order has to match FighterAttribute, since the levels are indexed by it: entry 2 is
    // attack.
    config.levels = {data.getPlayerSpeed(), data.getPlayerArmor(), data.getPlayerAttack(),
                     data.getPlayerBouns()};
    return config;
}

void writeFighterConfig(CGlobalData& data, const FighterConfig& config) {
    data.setPlayerPoint(config.points);
    data.setPlayerSpeed(config.levels[kSpeed]);
    data.setPlayerArmor(config.levels[kArmor]);
    data.setPlayerAttack(config.levels[kAttack]);
    data.setPlayerBouns(config.levels[kBonus]);
}
