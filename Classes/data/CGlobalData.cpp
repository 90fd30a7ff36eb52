/*
 * Builds the shared state from the stored profile and keeps the running values of a battle: score,
 * lives, rockets, bomb gauge and drop clock. Construction has a fixed order, since the total score
 * is summed from the level scores just loaded. Most changes are clamped where they are made, so
 * readers can use the values directly.
 */
#include "data/CGlobalData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "data/Assist.h"
#include "data/ProfileKeys.h"
#include "engine/Store.h"

namespace {
bool readAfreshAtNextUse = false;
}  // namespace

CGlobalData* CGlobalData::getSingleton() {
    static std::optional<CGlobalData> instance;
    // The rebuild waits for this call instead of happening in readAfresh(), so the old state stays
    // intact until someone next asks for it.
    if (!instance || readAfreshAtNextUse) {
        readAfreshAtNextUse = false;
        instance.reset();
        instance.emplace(vx::Store::shared());
    }
    return &*instance;
}

void CGlobalData::readAfresh() {
    readAfreshAtNextUse = true;
}

CGlobalData::CGlobalData(vx::Store& profileStore) : store(&profileStore) {
    // First-run values only where there is no profile at all. A profile without "isExisted" (a hand
    // edit, or damage the checksum cannot tell) still holds the player's progress: its keys are read
    // as they are, and missing ones as their first-run values.
    if (store->isEmpty()) initProData();
    loadProData();
    totalScore = sumOfLevelScores();
    fillTables();
    curScore = 0;
}

void CGlobalData::setSelectedPlayerID(unsigned id) {
    // An unknown id keeps the previous plane, and selectKind stays in step with selectedPlayer.
    if (id >= playerTable.size()) return;
    selectedPlayer = playerTable[id];
    selectKind = selectedPlayer.kind;
}

void CGlobalData::setLevelID(unsigned index) {
    if (index < levelTable.size()) curLevelData = levelTable[index];
    // Runs even when the index has no table row; writeProgress itself ignores 7 and above.
    writeProgress(index);
}

void CGlobalData::addScore(int n) {
    // Saturate rather than wrap: an endless run must not turn a huge score negative.
    const long long sum = static_cast<long long>(curScore) + n;
    curScore = static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void CGlobalData::reduceLife() {
    life = std::max(life - 1, 0);
}

void CGlobalData::addLife(int n) {
    life = std::clamp(life + n, 0, kMaxLife);
}

void CGlobalData::addRocket(int n) {
    rocket = std::clamp(rocket + n, 0, kMaxRocket);
}

void CGlobalData::reduceRocket(int n) {
    rocket = std::clamp(rocket - n, 0, kMaxRocket);
}

void CGlobalData::resetPlayerData() {
    rocket = 0;
}

void CGlobalData::addBombPercentage() {
    // From empty, 200 calls fill the gauge.
    bombPercentage = std::min(bombPercentage + 0.5f, 100.0f);
}

void CGlobalData::resetBombPercentage() {
    bombPercentage = 0.0f;
}

void CGlobalData::upDateGameTime(float dt) {
    gameTime += dt;
}

void CGlobalData::recordDropTime() {
    dropTime = gameTime;
}

bool CGlobalData::isDropItem() const {
    // Dropping the fraction makes the limit six full seconds: 5.9 becomes 5 and fails, 6.0 passes.
    const double whole = std::trunc(gameTime - dropTime);
    return std::fabs(whole) > 5.0;
}

void CGlobalData::resetLevelScore() {
    desAirCount.assign(kAirKindCount, 0);
    airCount.assign(kAirKindCount, 0);
    desArmyCount.assign(kArmyGroupCount, 0);
    armyCount.assign(kArmyGroupCount, 0);
    bombPercentage = 0.0f;
    rocket = 0;
    life = 3;
    levelClear = false;
    holdItem = ITEM_NONE;
    curScore = 0;
    // A copy, so changing the assist during a battle takes effect only from the next reset.
    battleAssist = assistLevel;
}

void CGlobalData::setAssist(int level) {
    assistLevel = assist::clampLevel(level);
}

void CGlobalData::resetEndlessData() {
    ++endlessNum;
    refreshEndlessData = true;
}

int CGlobalData::getCurUnlockLevel() const {
    // The plane kind doubles as the list index; one outside the list reports level index 0.
    const auto plane = static_cast<size_t>(selectKind);
    return plane < planeLevelUnlock.size() ? planeLevelUnlock[plane] : 0;
}
