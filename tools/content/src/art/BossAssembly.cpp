#include "art/BossAssembly.h"

#include <algorithm>
#include <vector>

#include "bosses/BossLayout.h"
#include "core/Draw.h"

namespace vx::content {

namespace {

using Find = std::function<const Image*(const std::string&)>;

// A picture placed on the sheet: its centre of turning in the boss node's own points (from its
// bottom-left corner) and its anchor.
struct Placed {
    const char* picture;
    const char* damaged;
    double x, y;
    double anchorX, anchorY;
    int z;     // drawn from the lowest, in table order among equals, as the game draws them
    int part;  // index in the boss's table; -1 for a drone
};

// What a column of the sheet shows: the parts showing their damaged pictures, the turret boss seven
// hides once it is shot away, and whether the drones are wrecks.
struct Condition {
    unsigned damaged = 0;
    unsigned hidden = 0;
    bool dronesWrecked = false;
    std::string caption;
};

// The machine whole, then after each stage breaks, as the boss swaps its pictures.
std::vector<Condition> conditionsOf(const BossLayout& boss) {
    std::vector<Condition> out{{0, 0, false, "whole"}};
    unsigned damaged = 0;
    for (std::size_t i = 0; i < boss.stages.size(); ++i) {
        damaged |= boss.stages[i].damages;
        const bool last = i + 1 == boss.stages.size();
        out.push_back(
            {damaged, 0, false, last ? "final break" : "stage " + std::to_string(i + 1) + " broken"});
    }
    if (&boss == &boss_layout::kSeven) {
        // Its second stage is the drones': the turret is gone, then every drone.
        out.resize(1);
        out.push_back({0, partSet({1}), false, "turret shot away"});
        out.push_back({0, partSet({1}), true, "every drone down"});
    }
    return out;
}

// Where the boss puts each part, as the game computes it, the pods of boss two spread as they fly.
std::vector<Placed> placeParts(const BossLayout& layout, const Find& find) {
    std::vector<Placed> placed;
    double baseWidth = layout.width, baseHeight = layout.height;
    for (std::size_t i = 0; i < layout.parts.size(); ++i) {
        const BossPart& part = layout.parts[i];
        const bool ofBase = part.frame == PartFrame::kBase || part.frame == PartFrame::kOnBase;
        double x = (ofBase ? baseWidth : layout.width) * part.x;
        double y = (ofBase ? baseHeight : layout.height) * part.y;
        const Image* picture = find(part.picture);
        if (part.frame == PartFrame::kOnLowerEdge && picture) y = picture->height() * 0.5;
        if (part.frame == PartFrame::kOnBase) {  // the base sits at the boss's centre
            x += (layout.width - baseWidth) * 0.5;
            y += (layout.height - baseHeight) * 0.5;
        }
        if (i == 0 && picture) {
            baseWidth = picture->width();
            baseHeight = picture->height();
        }
        if (i == 0 && layout.hiddenBase) continue;
        const int z = part.frame == PartFrame::kOnBase ? layout.parts[0].z : part.z;
        placed.push_back(
            {part.picture, part.damaged, x, y, part.anchorX, part.anchorY, z, static_cast<int>(i)});
    }
    if (&layout == &boss_layout::kTwo) {
        placed[2].x -= boss_layout::kTwoPodSpread;
        placed[3].x += boss_layout::kTwoPodSpread;
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.z < b.z; });
    if (&layout == &boss_layout::kSeven) {
        for (const boss_layout::DroneSpot& d : boss_layout::kSevenDrones)
            placed.push_back({boss_layout::kDronePicture, boss_layout::kDroneWreck,
                              layout.width * (0.5 + d.dx), layout.height * (0.5 + d.dy),
                              boss_layout::kDronePivotX, boss_layout::kDronePivotY, 0, -1});
    }
    return placed;
}

void drawAssembly(cairo_t* cr, const BossLayout& boss, double left, double top, const Condition& condition,
                  const Find& find) {
    // The node's content box, then every part at its place and anchor.
    cairo_rectangle(cr, left, top, boss.width, boss.height);
    setColor(cr, hex(0xFF5050, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (const Placed& p : placeParts(boss, find)) {
        if (p.part >= 0 && (condition.hidden >> p.part & 1u)) continue;
        const bool damaged = p.part < 0 ? condition.dronesWrecked : (condition.damaged >> p.part & 1u) != 0;
        const Image* picture = nullptr;
        if (damaged && p.damaged) picture = find(p.damaged);
        if (!picture) picture = find(p.picture);
        if (!picture) continue;
        const double x = left + p.x - p.anchorX * picture->width();
        const double y = top + (boss.height - p.y) - (1 - p.anchorY) * picture->height();
        cairo_set_source_surface(cr, picture->surface(), x, y);
        cairo_paint(cr);
    }
}

}  // namespace

Image paintBossAssemblies(const Find& find) {
    constexpr double kMargin = 70, kTitle = 30, kCaption = 26;
    double height = kMargin;
    double width = 0;
    for (const BossLayout* boss : boss_layout::kLayouts) {
        height += kTitle + boss->height + kCaption + kMargin;
        const double columns = static_cast<double>(conditionsOf(*boss).size());
        width = std::max(width, columns * boss->width + (columns + 1) * kMargin);
    }
    Image sheet(static_cast<int>(width), static_cast<int>(height));
    Pen cr(sheet);
    setColor(cr, hex(0x4E6A44));
    cairo_paint(cr);
    double y = kMargin / 2;
    for (const BossLayout* boss : boss_layout::kLayouts) {
        setColor(cr, hex(0xFFF2C0));
        textPathLeft(cr, boss->title + std::string(": whole, then as each stage breaks"), Font::Sans, 18,
                     kMargin, y + kTitle / 2);
        cairo_fill(cr);
        y += kTitle;
        double left = kMargin;
        for (const Condition& condition : conditionsOf(*boss)) {
            drawAssembly(cr, *boss, left, y, condition, find);
            setColor(cr, hex(0xE8EDF2));
            textPathCentred(cr, condition.caption, Font::Sans, 14, left + boss->width / 2,
                            y + boss->height + kCaption / 2 + 4);
            cairo_fill(cr);
            left += boss->width + kMargin;
        }
        y += boss->height + kCaption + kMargin;
    }
    return sheet;
}

}  // namespace vx::content
