// The stored profile: first-run values, loading, and the four places that write it back.
#include <algorithm>
#include <cmath>

#include "data/CGlobalData.h"
#include "data/ProfileKeys.h"
#include "engine/Store.h"

namespace pk = profile_keys;

namespace {

// A hand-edited or damaged value must not break the menus or the battle: keep it within what the
// screens can show, and fall back to the first-run value where there is no sensible nearest value.
float volumeOr(float value, float fallback) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : fallback;
}

}  // namespace

void CGlobalData::initProData() {
    store->setInt(pk::kPlayerPoint, pk::kFirstPlayerPoint);
    store->setInt(pk::kPlayerSpeed, pk::kFirstUpgradeLevel);
    store->setInt(pk::kPlayerArmor, pk::kFirstUpgradeLevel);
    store->setInt(pk::kPlayerAttack, pk::kFirstUpgradeLevel);
    store->setInt(pk::kPlayerBouns, pk::kFirstUpgradeLevel);
    for (int level = 1; level <= kCampaignLevelCount; ++level) store->setInt(pk::levelPointKey(level), 0);
    store->setBool(pk::kMusic, pk::kFirstMusicMuted);
    store->setBool(pk::kFX, pk::kFirstFXMuted);
    store->setBool(pk::kTouch, pk::kFirstTouch);
    store->setBool(pk::kGravity, pk::kFirstGravity);
    store->setBool(pk::kRun, pk::kFirstRun);
    store->setBool(pk::kDouble, pk::kFirstDouble);
    store->setFloat(pk::kMusicValue, pk::kFirstVolume);
    store->setFloat(pk::kFXValue, pk::kFirstVolume);
    store->setFloat(pk::kDifficulty, pk::kFirstDifficulty);
    for (int level = 1; level <= kLevelCount; ++level) store->setInt(pk::levelScoreKey(level), 0);
    store->setInt(pk::kLevelUnlock, pk::kFirstLevelUnlock);
    for (int plane = 0; plane < kPlaneCount; ++plane)
        store->setInt(pk::planeLevelUnlockKey(plane), pk::kFirstPlaneLevelUnlock);
    store->setInt(pk::kPlaneUnlock, pk::kFirstPlaneUnlock);
    store->setBool(pk::kExisted, true);
    // On disk at once, so a first run that ends before any other save still leaves a whole profile.
    store->flush();
}

void CGlobalData::loadProData() {
    // A key missing from an existing profile reads as its first-run value, not as zero: zero would
    // switch off both steering modes and lock every level but the first.
    playerPoint = store->getInt(pk::kPlayerPoint, pk::kFirstPlayerPoint);
    playerSpeed = store->getInt(pk::kPlayerSpeed, pk::kFirstUpgradeLevel);
    playerArmor = store->getInt(pk::kPlayerArmor, pk::kFirstUpgradeLevel);
    playerAttack = store->getInt(pk::kPlayerAttack, pk::kFirstUpgradeLevel);
    playerBouns = store->getInt(pk::kPlayerBouns, pk::kFirstUpgradeLevel);
    for (int level = 1; level <= kCampaignLevelCount; ++level)
        levelPoint[level - 1] = store->getInt(pk::levelPointKey(level), 0);
    musicMuted = store->getBool(pk::kMusic, pk::kFirstMusicMuted);
    fxMuted = store->getBool(pk::kFX, pk::kFirstFXMuted);
    touchControl = store->getBool(pk::kTouch, pk::kFirstTouch);
    gravityControl = store->getBool(pk::kGravity, pk::kFirstGravity);
    runControl = store->getBool(pk::kRun, pk::kFirstRun);
    doubleControl = store->getBool(pk::kDouble, pk::kFirstDouble);
    musicVolume = store->getFloat(pk::kMusicValue, pk::kFirstVolume);
    fxVolume = store->getFloat(pk::kFXValue, pk::kFirstVolume);
    difficultyVolume = store->getFloat(pk::kDifficulty, pk::kFirstDifficulty);
    for (int level = 1; level <= kLevelCount; ++level)
        levelScore[level - 1] = store->getInt(pk::levelScoreKey(level), 0);
    levelUnlock = store->getInt(pk::kLevelUnlock, pk::kFirstLevelUnlock);
    planeLevelUnlock.clear();
    for (int plane = 0; plane < kPlaneCount; ++plane)
        planeLevelUnlock.push_back(store->getInt(pk::planeLevelUnlockKey(plane), pk::kFirstPlaneLevelUnlock));
    unlockPlane = store->getInt(pk::kPlaneUnlock, pk::kFirstPlaneUnlock);
    clampProfile();
}

void CGlobalData::clampProfile() {
    playerPoint = std::max(playerPoint, 0);
    for (int* level : {&playerSpeed, &playerArmor, &playerAttack, &playerBouns})
        *level = std::clamp(*level, 0, kMaxAttribute);
    for (int& points : levelPoint) points = std::clamp(points, 0, kMaxLevelPoint);
    for (int& score : levelScore) score = std::max(score, 0);
    musicVolume = volumeOr(musicVolume, pk::kFirstVolume);
    fxVolume = volumeOr(fxVolume, pk::kFirstVolume);
    difficultyVolume = volumeOr(difficultyVolume, pk::kFirstDifficulty);
    const int lastCampaignIndex = kCampaignLevelCount - 1;
    levelUnlock = std::clamp(levelUnlock, 0, lastCampaignIndex);
    for (int& reach : planeLevelUnlock) reach = std::clamp(reach, 0, lastCampaignIndex);
    unlockPlane = std::clamp(unlockPlane, 0, kPlaneCount - 1);
}

void CGlobalData::setOption() {
    store->setBool(pk::kMusic, musicMuted);
    store->setBool(pk::kFX, fxMuted);
    store->setBool(pk::kTouch, touchControl);
    store->setBool(pk::kGravity, gravityControl);
    store->setBool(pk::kRun, runControl);
    store->setBool(pk::kDouble, doubleControl);
    store->setFloat(pk::kMusicValue, musicVolume);
    store->setFloat(pk::kFXValue, fxVolume);
    store->setFloat(pk::kDifficulty, difficultyVolume);
    store->flush();
}

void CGlobalData::saveFighterConfigure() {
    store->setInt(pk::kPlayerPoint, playerPoint);
    store->setInt(pk::kPlayerSpeed, playerSpeed);
    store->setInt(pk::kPlayerArmor, playerArmor);
    store->setInt(pk::kPlayerAttack, playerAttack);
    store->setInt(pk::kPlayerBouns, playerBouns);
    store->flush();
}

// Raises the stored progress for reaching 0-based level `index`. The endless level (index 7) and
// anything beyond are never progress.
void CGlobalData::writeProgress(unsigned index) {
    const int reached = static_cast<int>(std::min<unsigned>(index, kCampaignLevelCount));
    if (reached >= kCampaignLevelCount) return;
    if (levelUnlock < reached) {
        levelUnlock = reached;
        store->setInt(pk::kLevelUnlock, levelUnlock);
        store->flush();
    }
    const auto plane = static_cast<size_t>(selectKind);
    if (plane >= planeLevelUnlock.size() || planeLevelUnlock[plane] >= reached) return;
    planeLevelUnlock[plane] = reached;
    store->setInt(pk::planeLevelUnlockKey(selectKind), reached);
    // Reaching level 5 with the newest plane unlocks the next one; there is none after the sixth.
    if (reached > 3 && selectKind == unlockPlane && unlockPlane < kPlaneCount - 1) {
        ++unlockPlane;
        store->setInt(pk::kPlaneUnlock, unlockPlane);
    }
    store->flush();
}
