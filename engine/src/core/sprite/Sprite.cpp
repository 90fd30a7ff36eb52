/*
 * Makes sprites from a cached frame, a file or nothing, and draws the current frame as one
 * textured rectangle. The create functions all end in createWithFrame(), which initialises the
 * sprite and hands it to the autorelease pool.
 */
#include "engine/Sprite.h"

#include "core/sprite/TexturedQuad.h"
#include "engine/DrawList.h"
#include "engine/FrameCache.h"
#include "engine/Texture.h"

namespace vx {

Sprite* Sprite::create(const std::string& frameOrFileName) {
    // A cached frame wins over a file of the same name.
    if (SpriteFrame* frame = FrameCache::shared().frame(frameOrFileName)) return createWithFrame(frame);
    return createWithFile(frameOrFileName);
}

Sprite* Sprite::createOrEmpty(const std::string& frameOrFileName) {
    Sprite* sprite = create(frameOrFileName);
    return sprite ? sprite : createEmpty();
}

Sprite* Sprite::createWithFrameName(const std::string& frameName) {
    SpriteFrame* frame = FrameCache::shared().frame(frameName);
    return frame ? createWithFrame(frame) : nullptr;
}

Sprite* Sprite::createWithFile(const std::string& fileName) {
    SpriteFrame* frame = FrameCache::shared().frameForFile(fileName);
    return frame ? createWithFrame(frame) : nullptr;
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    Sprite* sprite = new Sprite();
    if (!sprite->initWithFrame(frame)) {
        // The sprite is not in the autorelease pool yet, so it is deleted directly.
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createEmpty() {
    return createWithFrame(nullptr);
}

bool Sprite::init() {
    return initWithFrame(nullptr);
}

bool Sprite::initWithFrame(SpriteFrame* frame) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setDisplayFrame(frame);
    return true;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    frame_ = frame;
    // A null frame keeps the previous content size, and with it the anchor offset and bounding
    // box.
    if (frame) setContentSize(frame->size());
}

bool Sprite::setDisplayFrameByName(const std::string& frameName) {
    SpriteFrame* frame = FrameCache::shared().frame(frameName);
    // An unknown name leaves the current frame in place.
    if (!frame) return false;
    setDisplayFrame(frame);
    return true;
}

void Sprite::draw(DrawList& list, const Affine& world) const {
    // Only the sprite's own picture is skipped; visit() still goes on to its children.
    if (!frame_ || !frame_->texture()) return;
    list.addRect(frame_->texture(), frame_->isOpaque(), world, frame_->drawnRect(getContentSize(), flipX_, flipY_),
                 uvRectFor(*frame_->texture(), frame_->rect(), flipX_, flipY_), drawColor(*this));
}

}  // namespace vx
