/*
 * Builds the whole explosion chain as one action sequence before any of it plays, so the sprite
 * that runs it needs no further control.
 */
#include "bosses/ExplosionChain.h"

#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/Random.h"
#include "battlekit/FrameAnimation.h"

namespace {
constexpr float kMoveTime = 0.1f;
constexpr float kFrameTime = 0.066f;
}  // namespace

vx::Rect explosionArea(const vx::Node& part) {
    const vx::Vec2 p = part.getPosition();
    const vx::Size s = part.getContentSize();
    return {p.x - s.width * 0.5f, p.y - s.height * 0.5f, s.width, s.height};
}

vx::ActionPtr explosionChain(const vx::Rect& area, int plays, std::function<void()> done) {
    std::vector<vx::ActionPtr> steps;
    for (int play = 0; play < plays; ++play) {
        // The first play stays where the sprite already is. Each later one draws two numbers, x
        // before y, so 11 plays take 20 draws from the shared random source.
        if (play > 0) {
            const float r1 = static_cast<float>(vx::Random::uniform());
            const float r2 = static_cast<float>(vx::Random::uniform());
            const vx::Vec2 point{area.minX() + r1 * area.size.width,
                                 area.minY() + r2 * area.size.height * 0.5f};
            steps.push_back(vx::moveTo(kMoveTime, point));
        }
        steps.push_back(frameAnimation("Explode03_%02d.png", kFrameTime));
    }
    // Placed last, so it runs once the final explosion has ended.
    if (done) steps.push_back(vx::callFunc(std::move(done)));
    return vx::sequence(std::move(steps));
}
