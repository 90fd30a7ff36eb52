#pragma once

#include <initializer_list>
#include <span>

#include "battlekit/BattleRoster.h"

// Where each boss puts its parts and what each of its stages takes: one table of parts and one of
// stages per boss. The boss classes build themselves from them, the content generator draws the
// assembled machines from them and the tests walk them. Plain data only: the generator includes
// this header without the engine. A boss's base picture sits at the boss's own depth.

// What a part's x and y are fractions of.
enum class PartFrame {
    kBoss,         // the boss node's content size
    kBase,         // the base picture's size (the base sits at the boss's centre)
    kOnBase,       // the base picture's size, as a child of the base
    kOnLowerEdge,  // x of the boss's width; y puts the picture's lower edge on the boss's
};

struct BossPart {
    const char* picture;
    const char* damaged;  // shown once the part's stage breaks; null for a part that never breaks
    float x, y;           // fractions of the size `frame` names
    int z = 0;
    float anchorX = 0.5f, anchorY = 0.5f;
    PartFrame frame = PartFrame::kBoss;
};

// Part indexes as a set, for the parts a stage damages when it breaks.
constexpr unsigned partSet(std::initializer_list<int> indexes) {
    unsigned set = 0;
    for (int i : indexes) set |= 1u << i;
    return set;
}

struct BossStage {
    static constexpr int kNoHitPart = -1;  // a stage fought elsewhere (boss seven's drones)

    int hitPart;       // index of the part the stage's shots must reach, or kNoHitPart
    int campaignHP;    // hit points in a campaign level
    int endlessBase;   // the endless level's base, grown each cycle; 0: the campaign value every cycle
    unsigned damages;  // partSet of the parts that show their damaged picture when the stage breaks
};

struct BossLayout {
    const char* title;
    float width, height;                // the boss node's content size
    std::span<const BossPart> parts;    // in the order the boss adds them
    std::span<const BossStage> stages;  // stage one first
    bool hiddenBase = false;            // the base only lends its colour to the flash
};

namespace boss_layout {

// Boss two's pods start on top of each other under the fuselage and spread during the entry; the
// table holds where they start.
inline constexpr BossPart kTwoParts[] = {
    {"Boss02_Base.png", nullptr, 0.5f, 0.5f, battle_depth::kBoss},
    {"Boss02_Propeller.png", nullptr, 0.5f, 0.387f, 0, 0.5f, 0.5f, PartFrame::kOnBase},
    {"Boss02_WL02_01.png", "Boss02_WL02_02.png", 0.5f, 0.271f, 33, 0.5f, 0.5f, PartFrame::kBase},
    {"Boss02_WR02_01.png", "Boss02_WR02_02.png", 0.5f, 0.271f, 33, 0.5f, 0.5f, PartFrame::kBase},
};
// How far each pod moves out from the centre line during the entry.
inline constexpr float kTwoPodSpread = 43.0f;
inline constexpr BossStage kTwoStages[] = {
    {0, 7500, 0, partSet({2, 3})},
    {0, 7500, 0, 0},
};

inline constexpr BossPart kThreeParts[] = {
    {"Boss03_Base.png", nullptr, 0.5f, 0.5f, battle_depth::kBoss},
    {"Boss03_Body01_01.png", "Boss03_Body01_02.png", 0.5f, 0.627f},
    {"Boss03_Body02_01.png", "Boss03_Body02_02.png", 0.22f, 0.66f},
    {"Boss03_Body03_01.png", "Boss03_Body03_02.png", 0.78f, 0.66f},
    {"Boss03_Body04_01.png", "Boss03_Body04_02.png", 0.5f, 0.127f},
};
inline constexpr BossStage kThreeStages[] = {
    {4, 8000, 8000, partSet({1, 4})},
    {2, 8000, 8000, partSet({2})},
    {3, 9000, 9000, partSet({3})},
};

inline constexpr BossPart kFourParts[] = {
    {"Boss04_Base.png", nullptr, 0.5f, 0.5f, battle_depth::kBoss},
    {"Boss04_Body01_01.png", "Boss04_Body01_02.png", 0.5f, 0.703f},
    {"Boss04_Body02_01.png", "Boss04_Body02_02.png", 0.5f, 0.203f},
    {"Boss04_Body03_01.png", "Boss04_Body03_02.png", 0.094f, 0.6f},  // left turret
    {"Boss04_Body03_01.png", "Boss04_Body03_02.png", 0.906f, 0.6f},  // right turret
    {"Boss04_Body03_01.png", "Boss04_Body03_02.png", 0.5f, 0.062f},  // bottom turret
};
inline constexpr BossStage kFourStages[] = {
    {2, 15000, 10000, partSet({2, 5})},
    {1, 20000, 15000, partSet({1, 3, 4})},
};

// Boss five's base and gun lie over its body.
inline constexpr int kFiveOverZ = 11;
inline constexpr BossPart kFiveParts[] = {
    {"Boss05_Base.png", nullptr, 0.5f, 0.5f, kFiveOverZ},
    {"Boss05_Body01_01.png", "Boss05_Body01_02.png", 0.5f, 0.503f},
    {"Boss05_Body02_01.png", "Boss05_Body02_02.png", 0.235f, 0.623f},
    {"Boss05_Body03_01.png", "Boss05_Body03_02.png", 0.765f, 0.623f},
    {"Boss05_Body04_01.png", "Boss05_Body04_02.png", 0.5f, 0.095f},
    {"Boss05_Gun01_01.png", nullptr, 0.5f, 0.49f, kFiveOverZ, 0.5f, 0.7f, PartFrame::kBase},
};
inline constexpr BossStage kFiveStages[] = {
    {4, 15000, 8000, partSet({1, 4})},
    {2, 15000, 8000, partSet({2})},
    {3, 9000, 9000, partSet({3})},
};

inline constexpr BossPart kSixParts[] = {
    {"Boss06_Base.png", nullptr, 0.5f, 0.5f, battle_depth::kBoss},
    {"Boss06_Body01_01.png", "Boss06_Body01_02.png", 0.5f, 0.0f, 0, 0.5f, 0.5f, PartFrame::kOnLowerEdge},
    {"Boss06_Body02_01.png", "Boss06_Body02_02.png", 0.195f, 0.633f},
    {"Boss06_Body03_01.png", "Boss06_Body03_02.png", 0.805f, 0.633f},
    {"Boss06_Body04_01.png", "Boss06_Body04_02.png", 0.355f, 0.287f},  // left plate
    {"Boss06_Body04_01.png", "Boss06_Body04_02.png", 0.645f, 0.287f},  // right plate
    {"Boss06_Gun01_01.png", "Boss06_Gun01_02.png", 0.355f, 0.487f, 0, 0.5f, 0.755f},
    {"Boss06_Gun01_01.png", "Boss06_Gun01_02.png", 0.645f, 0.487f, 0, 0.5f, 0.755f},
};
inline constexpr BossStage kSixStages[] = {
    {4, 27500, 10000, partSet({4, 5})},
    {5, 27500, 15000, partSet({2, 3, 1, 6, 7})},
};

// Boss seven's hull and turret; its five drones are bosses of their own (CDrone) placed around it.
inline constexpr BossPart kSevenParts[] = {
    {"Boss07_Base.png", nullptr, 0.5f, 0.5f},
    {"Boss07_Gun02_01.png", nullptr, 0.5f, 0.034f, 0, 0.5f, 0.5f, PartFrame::kBase},
};
// Only the turret takes hits; once it is gone the fight goes on until every drone is down. Stage
// two is the drones': its hit points are each drone's, the hull itself takes none.
inline constexpr BossStage kSevenStages[] = {
    {1, 10000, 4000, 0},
    {BossStage::kNoHitPart, 11000, 4000, 0},
};
// The drones' formation, as offsets from the hull's centre in fractions of its size, and the point of
// a drone's picture it turns about.
struct DroneSpot {
    float dx, dy;
};
inline constexpr DroneSpot kSevenDrones[] = {
    {-0.35f, 0.15f}, {-0.15f, 0.15f}, {0.15f, 0.15f}, {0.35f, 0.15f}, {0.0f, 0.165f}};
inline constexpr const char* kDronePicture = "Boss07_Gun01_01.png";
inline constexpr const char* kDroneWreck = "Boss07_Gun01_02.png";
inline constexpr float kDronePivotX = 0.5f, kDronePivotY = 0.76f;

inline constexpr BossLayout kTwo{"boss two", 70.0f, 253.0f, kTwoParts, kTwoStages};
inline constexpr BossLayout kThree{"boss three", 525.0f, 429.0f, kThreeParts, kThreeStages, true};
inline constexpr BossLayout kFour{"boss four", 404.0f, 290.0f, kFourParts, kFourStages, true};
inline constexpr BossLayout kFive{"boss five", 400.0f, 283.0f, kFiveParts, kFiveStages, true};
inline constexpr BossLayout kSix{"boss six", 400.0f, 275.0f, kSixParts, kSixStages, true};
inline constexpr BossLayout kSeven{"boss seven and its drones", 440.0f, 352.0f, kSevenParts, kSevenStages};

// Bosses two to seven in order.
inline constexpr const BossLayout* kLayouts[] = {&kTwo, &kThree, &kFour, &kFive, &kSix, &kSeven};

}  // namespace boss_layout

// The layout of boss `number` (2 to 7); null for any other number.
constexpr const BossLayout* bossLayout(int number) {
    return number >= 2 && number <= 7 ? boss_layout::kLayouts[number - 2] : nullptr;
}
