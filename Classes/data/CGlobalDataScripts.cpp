// The level scripts: the air timetable of plane groups and special units, and the ground timetable.
#include <cmath>

#include "data/CGlobalData.h"
#include "engine/Random.h"

namespace {

// Two constant timetables become fresh spawn records on each request. The air side turns every row
// into one record per plane, drawing a path for ordinary groups and keeping the fixed path and
// position of special units. The ground side draws unit kinds and lets paired rows share one. Both
// builders refill a member vector and return a copy, so a later call leaves a caller's list alone.
// Nothing sorts the records: row order is output order, so the rows must stay in time order.
constexpr int kRandomPath = -1;
// A group of five starting at 4 spawns at 4, 4.5, 5, 5.5 and 6. Several groups already end on the
// very second of the next row, so a larger spacing would put records out of time order.
constexpr float kGroupSpacing = 0.5f;  // seconds between the planes of one group
// This bounds the draw in getLevelPlaneData, so it must agree with the cases of
// getPosByFlyAttitude; a drawn path without a case would start its group at (0, 0).
constexpr int kRandomPathCount = 15;   // paths 0 to 14 have a start position
// Must agree with the eight kinds fillTables puts in armyTable; a drawn kind beyond them would
// find no row there.
constexpr int kArmyKindCount = 8;

// The path is an int rather than a FLYING_ATTITUDE so that -1 can mark a group whose path is still
// to be drawn.
struct AirGroup {
    float start;
    ENEMY_KINDS kind;
    int planes;
    int path;           // kRandomPath, or the fixed path of a special unit
    vx::Vec2 position;  // special units only
};

constexpr vx::Vec2 kHeliLeft{160.0f, 800.0f};
constexpr vx::Vec2 kHeliRight{320.0f, 800.0f};
constexpr vx::Vec2 kMineLayerStart{530.0f, 600.0f};
constexpr vx::Vec2 kGunshipStart{240.0f, 900.0f};

// The position stays empty because getLevelPlaneData looks one up once the path is drawn.
constexpr AirGroup group(float start, ENEMY_KINDS kind, int planes) {
    return {start, kind, planes, kRandomPath, {}};
}
// Helicopters carry their own position, since getPosByFlyAttitude has no case for their path; the
// same holds for the mine layer and the gunship.
constexpr AirGroup heli(float start, ENEMY_KINDS kind, vx::Vec2 at) {
    return {start, kind, 1, ATTITUDE_HELICOPTER, at};
}
constexpr AirGroup mineLayer(float start) {
    return {start, ENEMY_MINE_LAYER, 1, ATTITUDE_SLOW_CROSS, kMineLayerStart};
}
constexpr AirGroup gunship(float start) {
    return {start, ENEMY_GUNSHIP, 1, ATTITUDE_HEAVY_DIVE, kGunshipStart};
}

// Listed in spawn order: where a group's last plane and a special unit share a second, the group
// comes first.
constexpr AirGroup kAirScript[] = {
    group(4, ENEMY_FIGHTER_1, 5),
    group(7, ENEMY_FIGHTER_1, 5),
    heli(10, ENEMY_HELICOPTER_2, kHeliLeft),
    group(11, ENEMY_FIGHTER_2, 3),
    group(13, ENEMY_FIGHTER_2, 3),
    mineLayer(14),
    group(15, ENEMY_FIGHTER_3, 4),
    group(17.5f, ENEMY_FIGHTER_3, 4),
    gunship(20),
    group(21, ENEMY_FIGHTER_4, 5),
    group(24, ENEMY_FIGHTER_4, 5),
    heli(26, ENEMY_HELICOPTER_1, kHeliRight),
    group(27, ENEMY_FIGHTER_1, 5),
    group(30, ENEMY_FIGHTER_1, 5),
    heli(33, ENEMY_HELICOPTER_2, kHeliLeft),
    group(34, ENEMY_FIGHTER_2, 4),
    group(36.5f, ENEMY_FIGHTER_2, 4),
    mineLayer(38),
    group(39, ENEMY_FIGHTER_3, 5),
    gunship(41),
    group(42, ENEMY_FIGHTER_3, 5),
    heli(45, ENEMY_HELICOPTER_1, kHeliLeft),
    group(46, ENEMY_FIGHTER_4, 5),
    group(49, ENEMY_FIGHTER_4, 5),
    heli(52, ENEMY_HELICOPTER_1, kHeliRight),
    group(53, ENEMY_FIGHTER_2, 3),
    group(55, ENEMY_FIGHTER_2, 3),
    heli(56, ENEMY_HELICOPTER_2, kHeliRight),
    group(57, ENEMY_FIGHTER_3, 4),
    group(59.5f, ENEMY_FIGHTER_3, 4),
    mineLayer(61),
    group(62, ENEMY_FIGHTER_1, 5),
    group(65, ENEMY_FIGHTER_1, 5),
    heli(68, ENEMY_HELICOPTER_1, kHeliLeft),
    group(69, ENEMY_FIGHTER_4, 5),
    group(72, ENEMY_FIGHTER_4, 5),
    heli(75, ENEMY_HELICOPTER_2, kHeliLeft),
    group(76, ENEMY_FIGHTER_3, 5),
    group(79, ENEMY_FIGHTER_2, 5),
    heli(81, ENEMY_HELICOPTER_2, kHeliRight),
    group(82, ENEMY_FIGHTER_3, 5),
    mineLayer(84),
    group(85, ENEMY_FIGHTER_3, 5),
    group(88, ENEMY_FIGHTER_2, 3),
    gunship(89),
    group(90, ENEMY_FIGHTER_2, 3),
    group(92, ENEMY_FIGHTER_4, 5),
    heli(94, ENEMY_HELICOPTER_1, kHeliRight),
    group(95, ENEMY_FIGHTER_4, 5),
    group(98, ENEMY_FIGHTER_2, 5),
    heli(100, ENEMY_HELICOPTER_1, kHeliRight),
    group(101, ENEMY_FIGHTER_3, 5),
    gunship(103),
    group(104, ENEMY_FIGHTER_4, 5),
    group(107, ENEMY_FIGHTER_3, 5),
    group(110, ENEMY_FIGHTER_3, 5),
    gunship(113),
    group(114, ENEMY_FIGHTER_4, 5),
};

// A pair of ground records at consecutive seconds shares one drawn kind.
struct GroundRow {
    float time;
    vx::Vec2 position;
    // Must be false in the first row, which has no earlier draw to reuse.
    bool sameKindAsPrevious;
};

constexpr vx::Vec2 kGroundCentre{240.0f, 730.0f};
constexpr vx::Vec2 kGroundRight{360.0f, 730.0f};
constexpr vx::Vec2 kGroundMiddleRight{320.0f, 730.0f};

// Nine of the sixteen rows draw a kind and seven repeat the one before, so inserting a row between
// a pair changes what the second one copies.
constexpr GroundRow kGroundScript[] = {
    {10, kGroundCentre, false}, {11, kGroundRight, true},        {20, kGroundRight, false},
    {21, kGroundCentre, true},  {30, kGroundMiddleRight, false}, {40, kGroundMiddleRight, false},
    {50, kGroundCentre, false}, {51, kGroundRight, true},        {60, kGroundCentre, false},
    {61, kGroundRight, true},   {70, kGroundCentre, false},      {71, kGroundRight, true},
    {90, kGroundCentre, false}, {91, kGroundRight, true},        {100, kGroundCentre, false},
    {101, kGroundRight, true},
};

constexpr int kLevelWithoutGround = 4;

}  // namespace

std::vector<FLY_DATA> CGlobalData::getLevelPlaneData(int /*levelID: every level flies the same timetable*/) {
    planeScript.clear();
    for (const AirGroup& g : kAirScript) {
        FLY_DATA record;
        record.kind = g.kind;
        if (g.path == kRandomPath) {
            // One path and one start per group, so the whole train follows the same line.
            record.attitude = static_cast<FLYING_ATTITUDE>(vx::Random::below(kRandomPathCount));
            // Looked up once per group, outside the plane loop: ATTITUDE_DIVE draws a new x on
            // each call, which would scatter the planes.
            record.position = getPosByFlyAttitude(record.attitude);
        } else {
            record.attitude = static_cast<FLYING_ATTITUDE>(g.path);
            record.position = g.position;
        }
        // Only the time differs between the records of a group: four planes from 17.5 get 17.5,
        // 18, 18.5 and 19. Special units have a count of 1 and pass through once.
        for (int plane = 0; plane < g.planes; ++plane) {
            record.time = g.start + kGroupSpacing * static_cast<float>(plane);
            planeScript.push_back(record);
        }
    }
    return planeScript;
}

std::vector<LAND_DATA> CGlobalData::getLevelLandData(int levelID) {
    landScript.clear();
    ARMY_KINDS kind = ARMY_TANK_1;
    // Drawn for every level, level 4 included, so the random sequence is the same whatever the level.
    for (const GroundRow& row : kGroundScript) {
        // The kind lives outside the loop so that a paired row, such as 11 after 10, keeps the
        // last draw.
        if (!row.sameKindAsPrevious) kind = static_cast<ARMY_KINDS>(vx::Random::below(kArmyKindCount));
        LAND_DATA record;
        record.position = row.position;
        record.time = row.time;
        record.kind = kind;
        landScript.push_back(record);
    }
    // Emptied only after the nine draws have been made.
    if (levelID == kLevelWithoutGround) landScript.clear();
    return landScript;
}

vx::Vec2 CGlobalData::getPosByFlyAttitude(FLYING_ATTITUDE attitude) {
    switch (attitude) {
        // The one path with a random start: a draw of 0.25 gives x = 180. Each call uses up a
        // random number, so calling again neither repeats the position nor leaves the sequence
        // unchanged.
        case ATTITUDE_DIVE: {
            // In float, 120 + 240 r can round up to 360 for the very largest draws; keep it below.
            const float x = static_cast<float>(120.0 + 240.0 * vx::Random::uniform());
            return {std::min(x, std::nextafter(360.0f, 0.0f)), 730.0f};
        }
        // Left and right starts mirror each other about x = 240, here -100 and 580; move both when
        // changing one.
        case ATTITUDE_CROSS_RIGHT:
            return {-100.0f, 565.0f};
        case ATTITUDE_CROSS_LEFT:
            return {580.0f, 565.0f};
        case ATTITUDE_DIAGONAL_RIGHT:
            return {0.0f, 730.0f};
        case ATTITUDE_DIAGONAL_LEFT:
            return {480.0f, 730.0f};
        case ATTITUDE_ARC_LEFT_1:
        case ATTITUDE_ARC_LEFT_2:
            return {-100.0f, 365.0f};
        case ATTITUDE_ARC_RIGHT_1:
        case ATTITUDE_ARC_RIGHT_2:
            return {580.0f, 365.0f};
        case ATTITUDE_ARC_TOP_1:
        case ATTITUDE_ARC_TOP_2:
            return {240.0f, 730.0f};
        case ATTITUDE_ARC_BOTTOM_LEFT:
            return {-100.0f, 0.0f};
        case ATTITUDE_ARC_BOTTOM_RIGHT:
            return {580.0f, 0.0f};
        case ATTITUDE_ARC_TOP_RIGHT:
            return {580.0f, 730.0f};
        case ATTITUDE_ARC_TOP_LEFT:
            return {-100.0f, 730.0f};
        // The special units' paths end here too, which is why their rows hold explicit positions.
        default:
            return {0.0f, 0.0f};
    }
}
