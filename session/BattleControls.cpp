/*
 * Answers a host's questions about steering from the battle's state at the moment of the call,
 * keeping nothing in between.
 */
#include "BattleControls.h"

#include <algorithm>

#include "RunningBattle.h"
#include "battle/CGameLayer.h"
#include "data/CGlobalData.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "player/CPlayerSprite.h"

ControlMode controlModeNow() {
    const CGameLayer* battle = runningBattleLayer();
    // The null test must come first, as the result panel is reached through the battle.
    if (!battle || vx::Director::shared().isPaused() || battle->getResult().panel->isVisible()) {
        return ControlMode::Pointer;
    }
    return CGlobalData::getSingleton()->isGravityControl() ? ControlMode::Tilt : ControlMode::Steer;
}

std::optional<SteeringTarget> steeringTarget() {
    CGameLayer* battle = runningBattleLayer();
    const CPlayerSprite* plane = battle ? battle->getPlayer() : nullptr;
    if (!plane) return std::nullopt;
    return SteeringTarget{plane->getPosition(), static_cast<float>(plane->getLiveData().speed),
                          battle->getHud().bombItem->worldRect()};
}

vx::Vec2 fingerForPlaneAt(vx::Vec2 planeAt) {
    const vx::Size screen = vx::Director::shared().getVisibleSize();
    // A plane lower than the finger offset would give a negative y, so the finger stays at 0,
    // nearer the plane than usual. std::clamp needs a screen at least one point taller than the
    // HUD strip.
    return {std::clamp(planeAt.x, 0.0f, screen.width),
            std::clamp(planeAt.y - CGameLayer::kFingerOffset, 0.0f, screen.height - battle_roster::kHudStripHeight - 1.0f)};
}
