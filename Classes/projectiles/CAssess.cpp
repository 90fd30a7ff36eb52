#include "projectiles/CAssess.h"

#include <cstdio>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"

namespace {
constexpr float kPopScale = 1.5f;
constexpr float kPopTime = 0.1f;
constexpr float kSettleTime = 0.2f;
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
    prefix = language == kChineseLanguage ? "CN_" : "EN_";

    char name[64];
    std::snprintf(name, sizeof name, "%s%s%02d.png", prefix.c_str(), "Assess", data.kind + 1);
    // A missing picture leaves an empty popup that still removes itself on time.
    setDisplayFrame(vx::FrameCache::shared().frame(name));
    setPosition(data.point);
    runAction(vx::sequence(vx::scaleTo(kPopTime, kPopScale), vx::scaleTo(kSettleTime, 1.0f),
                           vx::callFunc(this, &CAssess::removeCallback)));
}

void CAssess::removeCallback() {
    removeFromParent(true);
}
