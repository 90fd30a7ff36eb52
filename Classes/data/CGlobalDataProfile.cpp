// The stored profile: first-run values, loading, and the four places that write it back.
#include <algorithm>
#include <cmath>

#include "data/Assist.h"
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

template <typename Visitor>
void CGlobalData::visitProfile(Visitor& visit) {
    using D = CGlobalData;
    visit(pk::kPlayerPoint, &D::playerPoint, pk::kFirstPlayerPoint);
    visit(pk::kPlayerSpeed, &D::playerSpeed, pk::kFirstUpgradeLevel);
    visit(pk::kPlayerArmor, &D::playerArmor, pk::kFirstUpgradeLevel);
    visit(pk::kPlayerAttack, &D::playerAttack, pk::kFirstUpgradeLevel);
    visit(pk::kPlayerBouns, &D::playerBouns, pk::kFirstUpgradeLevel);
    for (int level = 1; level <= kCampaignLevelCount; ++level)
        visit(pk::levelPointKey(level), &D::levelPoint, level - 1, 0);
    visit(pk::kMusic, &D::musicMuted, pk::kFirstMusicMuted);
    visit(pk::kFX, &D::fxMuted, pk::kFirstFXMuted);
    visit(pk::kTouch, &D::touchControl, pk::kFirstTouch);
    visit(pk::kGravity, &D::gravityControl, pk::kFirstGravity);
    visit(pk::kRun, &D::runControl, pk::kFirstRun);
    visit(pk::kDouble, &D::doubleControl, pk::kFirstDouble);
    visit(pk::kMusicValue, &D::musicVolume, pk::kFirstVolume);
    visit(pk::kFXValue, &D::fxVolume, pk::kFirstVolume);
    visit(pk::kDifficulty, &D::difficultyVolume, pk::kFirstDifficulty);
    for (int level = 1; level <= kLevelCount; ++level)
        visit(pk::levelScoreKey(level), &D::levelScore, level - 1, 0);
    visit(pk::kLevelUnlock, &D::levelUnlock, pk::kFirstLevelUnlock);
    for (int plane = 0; plane < kPlaneCount; ++plane)
        visit(pk::planeLevelUnlockKey(plane), &D::planeLevelUnlock, plane, pk::kFirstPlaneLevelUnlock);
    visit(pk::kPlaneUnlock, &D::unlockPlane, pk::kFirstPlaneUnlock);
    // Beside the game's own keys: none on a first run, and none in a profile written before assists.
    visit(pk::kAssist, &D::assistLevel, pk::kFirstAssist);
}

namespace {

vx::Store::Type typeOf(int) { return vx::Store::Type::Int; }
vx::Store::Type typeOf(bool) { return vx::Store::Type::Bool; }
vx::Store::Type typeOf(float) { return vx::Store::Type::Float; }

struct WriteFirstRun {
    vx::Store& store;
    template <typename T>
    void operator()(const std::string& key, T CGlobalData::*, T first) { write(key, first); }
    template <typename List>
    void operator()(const std::string& key, List CGlobalData::*, int, typename List::value_type first) {
        write(key, first);
    }
    void write(const std::string& key, int first) { store.setInt(key, first); }
    void write(const std::string& key, bool first) { store.setBool(key, first); }
    void write(const std::string& key, float first) { store.setFloat(key, first); }
};

// A key missing from an existing profile reads as its first-run value, not as zero: zero would
// switch off both steering modes and lock every level but the first.
struct ReadStored {
    vx::Store& store;
    CGlobalData& data;
    template <typename T>
    void operator()(const std::string& key, T CGlobalData::*field, T first) { read(key, data.*field, first); }
    template <typename List>
    void operator()(const std::string& key, List CGlobalData::*list, int index, typename List::value_type first) {
        read(key, (data.*list)[static_cast<std::size_t>(index)], first);
    }
    void read(const std::string& key, int& field, int first) { field = store.getInt(key, first); }
    void read(const std::string& key, bool& field, bool first) { field = store.getBool(key, first); }
    void read(const std::string& key, float& field, float first) { field = store.getFloat(key, first); }
};

// Key and type of every value but the sound options, which change nothing a battle does.
struct ListPlayValues {
    std::vector<CGlobalData::StoredValue>& out;
    template <typename T>
    void operator()(const std::string& key, T CGlobalData::*, T first) { add(key, typeOf(first)); }
    template <typename List>
    void operator()(const std::string& key, List CGlobalData::*, int, typename List::value_type first) {
        add(key, typeOf(first));
    }
    void add(const std::string& key, vx::Store::Type type) {
        if (!pk::isSoundOption(key)) out.push_back({key, type});
    }
};

}  // namespace

std::vector<CGlobalData::StoredValue> CGlobalData::playProfileValues() {
    std::vector<StoredValue> values{{pk::kExisted, vx::Store::Type::Bool}};
    ListPlayValues list{values};
    visitProfile(list);
    return values;
}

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
    ReadStored read{*store, *this};
    visitProfile(read);
    for (int level = 1; level <= kLevelCount; ++level)
        assistScore[level - 1] = std::max(store->getInt(pk::assistScoreKey(level), 0), 0);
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
    assistLevel = assist::clampLevel(assistLevel);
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
    store->setInt(pk::kAssist, assistLevel);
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
