/*
 * Chooses where the plane should fly by trying a few dozen goals and taking the cheapest. decide
 * narrows down the threats, picks one target and one pickup, and lists the goals. pathDanger then
 * plays each goal ahead against the moving threats it finds in near_, and the style's weights add
 * the cost of aim, height and pickups. The noise is seeded anew from style and frame, so the same
 * view, style and frame give the same decision.
 */
#include "ReactivePilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pilot {

namespace {

constexpr int kHorizon = 32;  // frames looked ahead
constexpr int kEvery = 2;     // frames between looks
// The finger stays on the screen: the plane flies 75 points above it.
constexpr float kLeft = 18, kRight = 462, kLow = 80, kHigh = 560;

float distance(vx::Vec2 a, vx::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

vx::Vec2 clampToPlay(vx::Vec2 p) {
    return {std::clamp(p.x, kLeft, kRight), std::clamp(p.y, kLow, kHigh)};
}

// Where the plane is after `frames` flying towards `goal` at `step` points a frame.
vx::Vec2 flown(vx::Vec2 from, vx::Vec2 goal, float step, int frames) {
    const float d = distance(from, goal);
    // At 5 points a frame, 12 frames reach 60 points; with the goal 100 away, k is 0.6. A goal
    // within reach is returned itself, so the plane does not overshoot.
    const float reach = step * static_cast<float>(frames);
    if (d <= reach || d == 0) return goal;
    const float k = reach / d;
    return {from.x + (goal.x - from.x) * k, from.y + (goal.y - from.y) * k};
}

}  // namespace

Style Style::variant(uint32_t n) {
    Style s;
    if (n == 0) return s;
    // A small hash of the number spreads the knobs over their useful ranges.
    uint32_t h = n * 2654435761u;
    // Each pick goes on from the h that the last one left, so adding or reordering picks changes
    // the knobs after it. The division by 999 lets both low and high occur.
    auto pick = [&h](float low, float high) {
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return low + (high - low) * static_cast<float>(h % 1000) / 999.0f;
    };
    s.margin = pick(5, 16);
    s.restY = pick(90, 300);
    s.aimWeight = pick(0.3f, 1.6f);
    s.itemWeight = pick(0.0f, 1.2f);
    s.sway = pick(0, 120);
    s.noise = n;
    return s;
}

uint32_t ReactivePilot::nextNoise() {
    rng_ = rng_ * 1664525u + 1013904223u;
    return rng_ >> 8;
}

// Scores the way to one goal by moving plane and threats ahead kEvery frames at a time. An overlap
// adds up to kHit and ends that threat's share, while a near miss adds a little at each look. It
// needs near_ filled from this same view.
float ReactivePilot::pathDanger(const BattleView& view, vx::Vec2 goal) const {
    float danger = 0;
    const float hx = view.planeHalf.x + style_.margin, hy = view.planeHalf.y + style_.margin;
    for (const Threat* t : near_) {
        for (int f = kEvery; f <= kHorizon; f += kEvery) {
            const vx::Vec2 p = flown(view.plane, goal, view.planeStep, f);
            const float fx = t->step.x * static_cast<float>(f), fy = t->step.y * static_cast<float>(f);
            const float x0 = t->box.x0 + fx, x1 = t->box.x1 + fx, y0 = t->box.y0 + fy, y1 = t->box.y1 + fy;
            // How far apart the two boxes stay; negative when they overlap.
            const float gapX = std::max(x0 - (p.x + hx), (p.x - hx) - x1);
            const float gapY = std::max(y0 - (p.y + hy), (p.y - hy) - y1);
            // Boxes overlap only if they do so on both axes, so the larger gap counts: -4 across
            // and 6 up leaves them 6 apart.
            const float gap = std::max(gapX, gapY);
            // Early trouble weighs more: 1 at frame 2, 0.5 at frame 18 and 0.0625 at frame 32.
            const float soon = static_cast<float>(kHorizon + kEvery - f) / kHorizon;
            if (gap < 0) {
                danger += kHit * soon;
                break;
            }
            if (gap < 20) danger += (20 - gap) * soon;
        }
    }
    return danger;
}

ReactivePilot::Decision ReactivePilot::decide(const BattleView& view, long frame) {
    rng_ = style_.noise * 977u + static_cast<uint32_t>(frame) * 131u;
    Decision best;
    best.planeTarget = view.plane;
    if (!view.planeActive) return best;

    // Threats that could reach the plane's neighbourhood within the horizon.
    near_.clear();
    const float reach = view.planeStep * kHorizon + 60;
    for (const Threat& t : view.threats) {
        const vx::Vec2 c = t.box.centre();
        // The sum of both parts is at least the true distance, so a threat's travel is overrated
        // rather than underrated.
        const float travel = (std::fabs(t.step.x) + std::fabs(t.step.y)) * kHorizon;
        const float size = (t.box.x1 - t.box.x0) + (t.box.y1 - t.box.y0);
        // These pointers lead into view.threats and hold only while that list is unchanged.
        if (distance(c, view.plane) < reach + travel + size) near_.push_back(&t);
    }

    // The target to line up under: the lowest one above the plane, else the nearest across.
    const Target* aim = nullptr;
    for (const Target& t : view.targets) {
        const vx::Vec2 c = t.box.centre();
        if (c.y > 790 || c.x < 0 || c.x > 480) continue;
        const bool above = c.y > view.plane.y + 20;
        if (!aim) {
            aim = &t;
            continue;
        }
        const vx::Vec2 a = aim->box.centre();
        const bool aimAbove = a.y > view.plane.y + 20;
        // For a plane at y = 100, a target at y = 300 beats one at 500, and either beats one at
        // 110, which is less than 20 points above.
        if (above != aimAbove ? above : (above ? c.y < a.y : std::fabs(c.x - view.plane.x) < std::fabs(a.x - view.plane.x)))
            aim = &t;
    }
    // A pickup worth fetching: the nearest one.
    const Pickup* item = nullptr;
    for (const Pickup& p : view.items) {
        if (!item || distance(p.at, view.plane) < distance(item->at, view.plane)) item = &p;
    }

    const float swayX = style_.sway * std::sin(static_cast<float>(frame) / 90.0f);
    std::vector<vx::Vec2> goals;
    goals.push_back(view.plane);
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 8;
        // Gives three rings of 16 directions, 22.5 degrees apart, as far out as the plane flies in
        // 5, 12 and 24 frames.
        for (float r : {view.planeStep * 5, view.planeStep * 12, view.planeStep * 24}) {
            goals.push_back(clampToPlay({view.plane.x + r * std::cos(a), view.plane.y + r * std::sin(a)}));
        }
    }
    if (aim) {
        const float x = aim->box.centre().x;
        goals.push_back(clampToPlay({x, view.plane.y}));
        goals.push_back(clampToPlay({x, style_.restY}));
    }
    if (item) goals.push_back(clampToPlay({item->at.x + item->step.x * 8, item->at.y + item->step.y * 8}));
    goals.push_back(clampToPlay({240 + swayX, style_.restY}));

    float bestCost = std::numeric_limits<float>::max();
    for (const vx::Vec2& goal : goals) {
        const float danger = pathDanger(view, goal);
        // Aim, height and pickup are judged by where the plane is after 12 frames, so a far goal
        // earns nothing for what it reaches later.
        const vx::Vec2 end = flown(view.plane, goal, view.planeStep, 12);
        float cost = danger;
        if (aim) {
            cost += std::fabs(end.x - aim->box.centre().x) * style_.aimWeight;
        } else {
            cost += std::fabs(end.x - (240 + swayX)) * 0.2f;
        }
        cost += std::fabs(end.y - style_.restY) * 0.25f;
        if (item) cost += distance(end, item->at) * style_.itemWeight;
        // Staying off the edges keeps room to move.
        cost += std::max(0.0f, 40 - std::min(end.x - kLeft, kRight - end.x)) * 0.5f;
        // Adds at most 0.99, which mostly settles near ties, differently for each style.noise.
        cost += static_cast<float>(nextNoise() % 100) * 0.01f;
        if (cost < bestCost) {
            bestCost = cost;
            best.planeTarget = goal;
            best.danger = danger;
        }
    }
    const bool full = view.bombGauge >= 100;
    // With a full gauge, one overlap foreseen within 18 frames on the chosen path is enough, as it
    // adds at least half of kHit. So is a boss fight with something to hit, or more than 30
    // threats in near_.
    best.bomb = full && (best.danger >= kHit * 0.5f || (view.bossUp && !view.targets.empty()) || near_.size() > 30);
    return best;
}

}  // namespace pilot
