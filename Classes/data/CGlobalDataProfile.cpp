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

// Every stored value with its key and first-run value, in the order of the profile's key table.
template <typename Visitor>
void CGlobalData::visitProfile(Visitor& visit) {
    visit(pk::kPlayerPoint, playerPoint, pk::kFirstPlayerPoint);
    visit(pk::kPlayerSpeed, playerSpeed, pk::kFirstUpgradeLevel);
    visit(pk::kPlayerArmor, playerArmor, pk::kFirstUpgradeLevel);
    visit(pk::kPlayerAttack, playerAttack, pk::kFirstUpgradeLevel);
    visit(pk::kPlayerBouns, playerBouns, pk::kFirstUpgradeLevel);
    for (int level = 1; level <= kCampaignLevelCount; ++level)
        visit(pk::levelPointKey(level), levelPoint[level - 1], 0);
    visit(pk::kMusic, musicMuted, pk::kFirstMusicMuted);
    visit(pk::kFX, fxMuted, pk::kFirstFXMuted);
    visit(pk::kTouch, touchControl, pk::kFirstTouch);
    visit(pk::kGravity, gravityControl, pk::kFirstGravity);
    visit(pk::kRun, runControl, pk::kFirstRun);
    visit(pk::kDouble, doubleControl, pk::kFirstDouble);
    visit(pk::kMusicValue, musicVolume, pk::kFirstVolume);
    visit(pk::kFXValue, fxVolume, pk::kFirstVolume);
    visit(pk::kDifficulty, difficultyVolume, pk::kFirstDifficulty);
    for (int level = 1; level <= kLevelCount; ++level)
        visit(pk::levelScoreKey(level), levelScore[level - 1], 0);
    visit(pk::kLevelUnlock, levelUnlock, pk::kFirstLevelUnlock);
    for (int plane = 0; plane < kPlaneCount; ++plane)
        visit(pk::planeLevelUnlockKey(plane), planeLevelUnlock[plane], pk::kFirstPlaneLevelUnlock);
    visit(pk::kPlaneUnlock, unlockPlane, pk::kFirstPlaneUnlock);
}

namespace {

struct WriteFirstRun {
    vx::Store& store;
    void operator()(const std::string& key, int&, int first) { store.setInt(key, first); }
    void operator()(const std::string& key, bool&, bool first) { store.setBool(key, first); }
    void operator()(const std::string& key, float&, float first) { store.setFloat(key, first); }
};

// A key missing from an existing profile reads as its first-run value, not as zero: zero would
// switch off both steering modes and lock every level but the first.
struct ReadStored {
    vx::Store& store;
    void operator()(const std::string& key, int& field, int first) { field = store.getInt(key, first); }
    void operator()(const std::string& key, bool& field, bool first) { field = store.getBool(key, first); }
    void operator()(const std::string& key, float& field, float first) { field = store.getFloat(key, first); }
};

}  // namespace

void CGlobalData::initProData() {
    planeLevelUnlock.resize(kPlaneCount);
    WriteFirstRun write{*store};
    visitProfile(write);
    store->setBool(pk::kExisted, true);
    // On disk at once, so a first run that ends before any other save still leaves a whole profile.
    store->save();
}

void CGlobalData::loadProData() {
    planeLevelUnlock.assign(kPlaneCount, 0);
    ReadStored read{*store};
    visitProfile(read);
    clampProfile();
}

// Every stored number is brought within what the screens and the arithmetic on it can hold. Best
// scores keep the whole non-negative int range: a battle's score saturates there, and their sum is
// taken in a wider type.
void CGlobalData::clampProfile() {
    playerPoint = std::clamp(playerPoint, 0, kMaxPlayerPoint);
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
    store->save();
}

void CGlobalData::saveFighterConfigure() {
    store->setInt(pk::kPlayerPoint, playerPoint);
    store->setInt(pk::kPlayerSpeed, playerSpeed);
    store->setInt(pk::kPlayerArmor, playerArmor);
    store->setInt(pk::kPlayerAttack, playerAttack);
    store->setInt(pk::kPlayerBouns, playerBouns);
    store->save();
}

// Raises the stored progress for reaching 0-based level `index`. The endless level (index 7) and
// anything beyond are never progress.
void CGlobalData::writeProgress(unsigned index) {
    const int reached = static_cast<int>(std::min<unsigned>(index, kCampaignLevelCount));
    if (reached >= kCampaignLevelCount) return;
    if (levelUnlock < reached) {
        levelUnlock = reached;
        store->setInt(pk::kLevelUnlock, levelUnlock);
        store->save();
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
    store->save();
}
