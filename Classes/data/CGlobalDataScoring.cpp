// Kill and spawn counting, the level reward and the stored best scores.
#include <algorithm>
#include <limits>
#include <numeric>

#include "data/CGlobalData.h"
#include "data/ProfileKeys.h"
#include "engine/Store.h"

namespace pk = profile_keys;

namespace {

// Counters are empty until the first battle resets them; out-of-range kinds count nowhere.
void countAt(std::vector<int>& counters, int index) {
    if (index >= 0 && static_cast<size_t>(index) < counters.size()) ++counters[static_cast<size_t>(index)];
}

int counterAt(const std::vector<int>& counters, int index) {
    return index >= 0 && static_cast<size_t>(index) < counters.size() ? counters[static_cast<size_t>(index)]
                                                                      : 0;
}

int sum(const std::vector<int>& counters) {
    return std::accumulate(counters.begin(), counters.end(), 0);
}

bool isCampaignLevel(int levelID) {
    return levelID >= 1 && levelID <= CGlobalData::kCampaignLevelCount;
}

bool isAnyLevel(int levelID) {
    return levelID >= 1 && levelID <= CGlobalData::kLevelCount;
}

}  // namespace

void CGlobalData::addAirScore(ENEMY_KINDS kind) {
    countAt(airCount, kind);
}
void CGlobalData::addDesAirScore(ENEMY_KINDS kind) {
    countAt(desAirCount, kind);
}
void CGlobalData::addArmyScore(ARMY_KINDS kind) {
    countAt(armyCount, kind < 0 ? -1 : kind / 2);
}
void CGlobalData::addDesArmyScore(ARMY_KINDS kind) {
    countAt(desArmyCount, kind < 0 ? -1 : kind / 2);
}

int CGlobalData::getAirScoreByIndex(ENEMY_KINDS kind) const {
    return counterAt(airCount, kind);
}
int CGlobalData::getDesAirScoreByIndex(ENEMY_KINDS kind) const {
    return counterAt(desAirCount, kind);
}
int CGlobalData::getArmyScoreByIndex(ARMY_KINDS kind) const {
    return counterAt(armyCount, kind < 0 ? -1 : kind / 2);
}
int CGlobalData::getDesArmyScoreByIndex(ARMY_KINDS kind) const {
    return counterAt(desArmyCount, kind < 0 ? -1 : kind / 2);
}

int CGlobalData::getDesPercentage() const {
    const long long spawned = sum(airCount) + sum(armyCount);
    if (spawned <= 0) return 0;
    const long long destroyed = sum(desAirCount) + sum(desArmyCount);
    return static_cast<int>(std::clamp<long long>(100 * destroyed / spawned, 0, 100));
}

void CGlobalData::countCurLevelReward(int levelID) {
    if (!isLevelClear() || !isCampaignLevel(levelID)) return;
    int& earned = levelPoint[static_cast<size_t>(levelID - 1)];
    if (earned < kMaxLevelPoint) {
        // 80 %, 90 % and 100 % each pay one point once; a replay pays only what was not paid yet.
        curRewardPoint = std::max((getDesPercentage() - 70 - 10 * earned) / 10, 0);
        earned += curRewardPoint;
    } else {
        // Nothing is left to earn here; never pay a stale reward again.
        curRewardPoint = 0;
    }
    curRewardScore = 10 * (sum(desAirCount) + sum(desArmyCount));
}

bool CGlobalData::convertRewardScore() {
    if (curRewardScore == 0 && curRewardPoint == 0) return true;
    const int step = std::min(curRewardScore, 100);
    addScore(step);
    curRewardScore -= step;
    if (curRewardPoint > 0) {
        --curRewardPoint;
        ++playerPoint;
    }
    return false;
}

void CGlobalData::convertAllRewardScore() {
    while (!convertRewardScore()) {
    }
}

void CGlobalData::setRewardByLevel(int levelID) {
    if (isAnyLevel(levelID)) {
        // An assisted battle's score is kept apart: it never enters the game's own best scores.
        const bool assisted = battleAssist > 0;
        int& best = (assisted ? assistScore : levelScore)[static_cast<size_t>(levelID - 1)];
        if (best < curScore) {
            best = curScore;
            store->setInt(assisted ? pk::assistScoreKey(levelID) : pk::levelScoreKey(levelID), best);
        }
        // Stored whether or not the score is a new best: points earned in this battle must not be
        // earned again after a restart.
        if (isCampaignLevel(levelID)) store->setInt(pk::levelPointKey(levelID), levelPoint[levelID - 1]);
    }
    totalScore = sumOfLevelScores();
    store->setInt(pk::kPlayerPoint, playerPoint);
    store->save();
}

int CGlobalData::getScoreByLevel(int levelID) const {
    return isAnyLevel(levelID) ? levelScore[static_cast<size_t>(levelID - 1)] : 0;
}

int CGlobalData::getAssistScoreByLevel(int levelID) const {
    return isAnyLevel(levelID) ? assistScore[static_cast<size_t>(levelID - 1)] : 0;
}

bool CGlobalData::hasNoResultYet() const {
    for (int score : levelScore) if (score > 0) return false;
    for (int score : assistScore) if (score > 0) return false;
    for (int points : levelPoint) if (points > 0) return false;
    return true;
}

// Every level's best, the endless level's included: the high-score panel lists all eight under it.
int CGlobalData::sumOfLevelScores() const {
    long long total = 0;
    for (int score : levelScore) total += score;
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}
