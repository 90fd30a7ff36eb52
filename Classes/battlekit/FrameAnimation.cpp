/*
 * Turns numbered picture names into animations, played once or looped, and into hidden child
 * sprites, with the frame cache deciding where each run of numbers ends.
 */
#include "battlekit/FrameAnimation.h"

#include <cstdio>

#include "engine/FrameCache.h"
#include "engine/Sprite.h"

namespace {
constexpr int kMaxNumberedFrames = 32;
}

vx::Animation numberedAnimation(const char* format, float delayPerFrame, bool restoreFirst) {
    vx::Animation animation;
    animation.frames = vx::FrameCache::shared().sequence(format, 1, kMaxNumberedFrames);
    animation.delayPerFrame = delayPerFrame;
    animation.restoreOriginalFrame = restoreFirst;
    return animation;
}

vx::ActionPtr frameAnimation(const char* format, float delayPerFrame, bool restoreFirst) {
    return vx::animate(numberedAnimation(format, delayPerFrame, restoreFirst));
}

vx::ActionPtr loopedFrameAnimation(const char* format, float delayPerFrame) {
    vx::Animation animation = numberedAnimation(format, delayPerFrame, true);
    if (animation.frames.empty()) return nullptr;
    return vx::repeatForever(vx::animate(animation));
}

// The owner holds the sprites as children; the returned list only points at them, in frame order,
// and is empty when the first name is missing.
std::vector<vx::Sprite*> addBodyFrames(vx::Node* owner, const char* stem, int picture, vx::Vec2 centre) {
    std::vector<vx::Sprite*> frames;
    char name[64];
    for (int i = 1; i <= kMaxNumberedFrames; ++i) {
        std::snprintf(name, sizeof name, "%s%02d_%04d.png", stem, picture, i);
        vx::SpriteFrame* frame = vx::FrameCache::shared().frame(name);
        // A gap ends the run: with 0003 missing, 0004 is not looked up and two sprites come back.
        if (!frame) break;
        vx::Sprite* sprite = vx::Sprite::createWithFrame(frame);
        // Frames start hidden, so the caller has to show the one it wants.
        sprite->setVisible(false);
        sprite->setPosition(centre);
        owner->addChild(sprite);
        frames.push_back(sprite);
    }
    return frames;
}
