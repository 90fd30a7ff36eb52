#include <algorithm>
#include <array>

#include "enemies/CEnemySprite.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "battlekit/FrameAnimation.h"

// The twenty entry paths. A straight path is one move; a circling path keeps the node at its start
// and turns it about an anchor outside the picture, so the plane flies an arc around the start.

namespace {

constexpr float kPathTime = 3.0f;
constexpr float kOffLeft = -100.0f;
constexpr float kOffRight = 580.0f;
constexpr float kOffBottom = -100.0f;
constexpr float kSlowCrossFireInterval = 1.1f;
constexpr float kMineFireInterval = 50.0f;
constexpr float kHeavyDiveFireInterval = 0.8f;
constexpr float kHeavyDiveScale = 1.5f;
constexpr float kMineFrameTime = 0.111f;

enum class Move { kNone, kDive, kCrossRight, kCrossLeft, kDiagonalRight, kDiagonalLeft, kTurn };

struct FlightPath {
    int bank;  // frames to step from level flight: + one way, - the other
    vx::Vec2 anchor;
    float rotation;  // at the start
    Move move;
    float endRotation;  // circling paths
};

constexpr vx::Vec2 kCentred{0.5f, 0.5f};

// Attitudes 0 to 14; 15 and above are handled on their own.
constexpr std::array<FlightPath, 15> kPaths = {{
    {0, kCentred, 0.0f, Move::kDive, 0.0f},
    {0, kCentred, 270.0f, Move::kCrossRight, 0.0f},
    {0, kCentred, 90.0f, Move::kCrossLeft, 0.0f},
    {3, kCentred, -30.0f, Move::kDiagonalRight, 0.0f},
    {-3, kCentred, 30.0f, Move::kDiagonalLeft, 0.0f},
    {-3, {-3.5f, 0.5f}, -90.0f, Move::kTurn, 90.0f},
    {3, {4.5f, 0.5f}, 90.0f, Move::kTurn, -90.0f},
    {3, {4.5f, 0.5f}, -90.0f, Move::kTurn, -270.0f},
    {-3, {-3.5f, 0.5f}, 90.0f, Move::kTurn, 270.0f},
    {3, {2.5f, 0.5f}, 0.0f, Move::kTurn, -180.0f},
    {-3, {-1.5f, 0.5f}, 0.0f, Move::kTurn, 180.0f},
    {-2, {-5.5f, 0.5f}, -90.0f, Move::kTurn, 0.0f},
    {2, {6.5f, 0.5f}, 90.0f, Move::kTurn, 0.0f},
    {2, {5.5f, 0.5f}, 0.0f, Move::kTurn, -90.0f},
    {-2, {-4.5f, 0.5f}, 0.0f, Move::kTurn, 90.0f},
}};

// Time to cover (y + 100) points at the kind's speed; a kind without speed (no table row) would
// never arrive, so it takes one second per hundred points.
float timeToBottom(float y, float speed) {
    const float distance = std::max(0.0f, y - kOffBottom);
    return distance / (speed > 0.0f ? speed : 100.0f);
}

vx::ActionPtr straightMove(Move move, vx::Vec2 start) {
    switch (move) {
        case Move::kDive:
            return vx::moveTo(kPathTime, {start.x, kOffBottom});
        case Move::kCrossRight:
            return vx::moveTo(kPathTime, {kOffRight, start.y});
        case Move::kCrossLeft:
            return vx::moveTo(kPathTime, {kOffLeft, start.y});
        case Move::kDiagonalRight:
            return vx::moveTo(kPathTime, {kOffRight, kOffBottom});
        case Move::kDiagonalLeft:
            return vx::moveTo(kPathTime, {kOffLeft, kOffBottom});
        default:
            return nullptr;
    }
}

}  // namespace

void CEnemySprite::startPath() {
    const vx::Vec2 start = flyData.position;
    const int attitude = flyData.attitude;
    vx::ActionPtr path;
    if (attitude >= 0 && attitude < static_cast<int>(kPaths.size())) {
        const FlightPath& route = kPaths[static_cast<std::size_t>(attitude)];
        if (route.bank != 0) bank(route.bank);
        setAnchorPoint(route.anchor);
        setRotation(route.rotation);
        // By the exact angle rather than to it: these turns are half circles, whose "shorter way"
        // would be a coin toss.
        path = route.move == Move::kTurn ? vx::rotateBy(kPathTime, route.endRotation - route.rotation)
                                         : straightMove(route.move, start);
    } else if (attitude == ATTITUDE_SLOW_CROSS) {
        path = vx::moveTo(timeToBottom(start.y, enemyData.speed), {kOffLeft, start.y});
        fireInterval = kSlowCrossFireInterval;
        fireTimer = 0.0f;
    } else if (attitude == ATTITUDE_MINE) {
        mineAnimation();
        path = vx::moveTo(timeToBottom(start.y, enemyData.speed), {start.x, kOffBottom});
        fireInterval = kMineFireInterval;
    } else if (attitude == ATTITUDE_HEAVY_DIVE) {
        setScale(kHeavyDiveScale);
        path = vx::moveTo(timeToBottom(start.y, enemyData.speed), {start.x, kOffBottom});
        fireInterval = kHeavyDiveFireInterval;
    }
    // 15, 16 (hovering) and unknown values start no path and never leave by themselves.
    if (path) runAction(vx::sequence(std::move(path), vx::callFunc(this, &CEnemySprite::finishCallback)));
}

void CEnemySprite::mineAnimation() {
    vx::Sprite* frame = visibleFrame();
    if (!frame) return;
    if (vx::ActionPtr loop = loopedFrameAnimation("NPC_Plane09_%04d.png", kMineFrameTime))
        frame->runAction(std::move(loop));
}

void CEnemySprite::finishCallback() {
    // Left the screen along its path: no score, no popup, no drop.
    removeFromParent(true);
}
