#include "projectiles/CAssess.h"

#include <algorithm>
#include <cstdio>

#include "battlekit/BattleRoster.h"
#include "data/PictureLanguage.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"

namespace {
constexpr float kPopScale = 1.5f;
constexpr float kPopTime = 0.1f;
constexpr float kSettleTime = 0.2f;

// The centre nearest `want` in [low, high]; the middle when the picture is wider than the room.
float within(float want, float low, float high) {
    return low <= high ? std::clamp(want, low, high) : (low + high) * 0.5f;
}
}  // namespace

CAssess* CAssess::createAssess(ASSESS_DATA data) {
    CAssess* popup = vx::create<CAssess>();
    if (!popup) return nullptr;
    popup->data = data;
    popup->createSprite();
    return popup;
}

CAssess::~CAssess() = default;

void CAssess::createSprite() {
    vx::Director& director = vx::Director::shared();
    winSize = director.getVisibleSize();
    language = director.getLanguage();
    prefix = pictureLanguagePrefix(language);

    char name[64];
    std::snprintf(name, sizeof name, "%s%s%02d.png", prefix.c_str(), "Assess", data.kind + 1);
    // A missing picture leaves an empty popup that still removes itself on time.
    setDisplayFrame(vx::FrameCache::shared().frame(name));
    setPosition(insideScreen(data.point));
    runAction(vx::sequence(vx::scaleTo(kPopTime, kPopScale), vx::scaleTo(kSettleTime, 1.0f),
                           vx::callFunc(this, &CAssess::removeCallback)));
}

vx::Vec2 CAssess::insideScreen(vx::Vec2 point) const {
    // Near an edge the popup moves inward so that even popped to full size no word is cut off, and
    // none hides under the HUD strip.
    const vx::Size half = getContentSize() * (kPopScale * 0.5f);
    const float top = winSize.height - battle_roster::kHudStripHeight;
    return {within(point.x, half.width, winSize.width - half.width),
            within(point.y, half.height, top - half.height)};
}

void CAssess::removeCallback() {
    removeFromParent(true);
}
