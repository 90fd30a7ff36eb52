// Steering by finger or by tilt, and the double tap that uses the held item.
#include <algorithm>

#include "battle/CGameLayer.h"
#include "data/CGlobalData.h"
#include "engine/Director.h"
#include "player/CPlayerSprite.h"

bool CGameLayer::onTouchBegan(const vx::Touch& touch) {
    // While the pause panel or the result panel holds the director, the finger only works the menu.
    if (vx::Director::shared().isPaused()) return true;

    const CGlobalData* data = CGlobalData::getSingleton();
    if (data->isDoubleControl() && battleClock - lastTouchClock < kDoubleTapTime && player) {
        player->usingHoldItem();
    }
    lastTouchClock = battleClock;
    steerTowards(touch.location);
    return true;
}

void CGameLayer::onTouchMoved(const vx::Touch& touch) {
    if (vx::Director::shared().isPaused()) return;
    steerTowards(touch.location);
}

void CGameLayer::steerTowards(const vx::Vec2& location) {
    // The top strip is the HUD's; the plane flies a little above the finger so it stays visible.
    if (player && location.y < winSize.height - battle_roster::kHudStripHeight) {
        player->setTargetPoint(touchTarget(location));
    }
}

vx::Vec2 CGameLayer::touchTarget(const vx::Vec2& location) const {
    // A finger near the top or a side must never take the plane under the HUD or off the screen.
    const vx::Size body = player->getBodySize();
    const float halfWidth = body.width * 0.5f, halfHeight = body.height * 0.5f;
    return {
        std::clamp(location.x, halfWidth, winSize.width - halfWidth),
        std::clamp(location.y + kFingerOffset, halfHeight, winSize.height - battle_roster::kHudStripHeight - halfHeight)};
}

void CGameLayer::onAcceleration(const vx::Acceleration& reading) {
    if (player && CGlobalData::getSingleton()->isGravityControl()) {
        player->setGravityOffset({static_cast<float>(reading.x), static_cast<float>(reading.y)});
    }
    vx::Layer::onAcceleration(reading);
}
