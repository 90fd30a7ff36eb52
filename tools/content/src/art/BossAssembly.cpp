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
    int z;  // drawn from the lowest, in table order among equals, as the game draws them
};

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
        placed.push_back({part.picture, part.damaged, x, y, part.anchorX, part.anchorY, z});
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
                              boss_layout::kDronePivotX, boss_layout::kDronePivotY, 0});
    }
    return placed;
}

void drawAssembly(cairo_t* cr, const BossLayout& boss, double left, double top, bool damaged,
                  const Find& find) {
    // The node's content box, then every part at its place and anchor.
    cairo_rectangle(cr, left, top, boss.width, boss.height);
    setColor(cr, hex(0xFF5050, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (const Placed& p : placeParts(boss, find)) {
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
    constexpr double kMargin = 70, kTitle = 30;
    double height = kMargin;
    double width = 0;
    for (const BossLayout* boss : boss_layout::kLayouts) {
        height += kTitle + boss->height + kMargin;
        width = std::max(width, 2.0 * boss->width + 3 * kMargin);
    }
    Image sheet(static_cast<int>(width), static_cast<int>(height));
    Pen cr(sheet);
    setColor(cr, hex(0x4E6A44));
    cairo_paint(cr);
    double y = kMargin / 2;
    for (const BossLayout* boss : boss_layout::kLayouts) {
        setColor(cr, hex(0xFFF2C0));
        textPathLeft(cr, boss->title + std::string(": whole, and with every damaged part"), Font::Sans, 18,
                     kMargin, y + kTitle / 2);
        cairo_fill(cr);
        y += kTitle;
        drawAssembly(cr, *boss, kMargin, y, false, find);
        drawAssembly(cr, *boss, 2 * kMargin + boss->width, y, true, find);
        y += boss->height + kMargin;
    }
    return sheet;
}

}  // namespace vx::content
