/*
 * Shows one texture frame stretched over the node's content size, as a single rectangle or as the
 * frame's slices. The factories look a frame up in the shared FrameCache and all end in
 * createWithFrame, which runs initWithFrame. A sprite may have no frame: it is still a valid node,
 * and draw adds nothing for it.
 */
#include "engine/Sprite.h"

#include "core/sprite/TexturedQuad.h"
#include "engine/DrawList.h"
#include "engine/FrameCache.h"
#include "engine/Texture.h"

namespace vx {

Sprite* Sprite::create(const std::string& frameOrFileName) {
    // A cached frame wins over a file of the same name; null comes back only when neither yields a
    // sprite.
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
    // Autorelease comes after a successful init, so a failed sprite can be deleted directly here.
    if (!sprite->initWithFrame(frame)) {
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
    // A null frame leaves the content size as it was. A new frame overwrites any size set earlier,
    // so a custom size must be set afterwards.
    if (frame) setContentSize(frame->size());
}

bool Sprite::setDisplayFrameByName(const std::string& frameName) {
    SpriteFrame* frame = FrameCache::shared().frame(frameName);
    // An unknown name keeps the current picture and size.
    if (!frame) return false;
    setDisplayFrame(frame);
    return true;
}

void Sprite::draw(DrawList& list, const Affine& world) const {
    if (!frame_ || !frame_->texture()) return;
    if (!frame_->slices().empty() && list.slicing()) {
        drawSlices(list, world);
        return;
    }
    list.addRect(frame_->texture(), frame_->isOpaque(), world, frame_->drawnRect(getContentSize(), flipX_, flipY_),
                 uvRectFor(*frame_->texture(), frame_->rect(), flipX_, flipY_), drawColor(*this));
}

void Sprite::drawSlices(DrawList& list, const Affine& world) const {
    const Texture& texture = *frame_->texture();
    const Rect& stored = frame_->rect();
    const Rect drawn = frame_->drawnRect(getContentSize(), flipX_, flipY_);
    const float tw = texture.width() > 0 ? static_cast<float>(texture.width()) : 1.0f;
    const float th = texture.height() > 0 ? static_cast<float>(texture.height()) : 1.0f;
    // The fallback to 1 keeps the divisions in corner finite for an empty rectangle.
    const float sw = stored.size.width > 0 ? stored.size.width : 1.0f;
    const float sh = stored.size.height > 0 ? stored.size.height : 1.0f;
    // A point of the stored rectangle (its pixels, from its top left) where it is drawn, mirrored as
    // the whole would be, with its texture coordinates.
    const auto corner = [&](float x, float y) {
        const float fx = x / sw, fy = y / sh;
        // Flipping moves only the position, not the texture coordinate. With a stored width of 100
        // drawn from 0 to 200, x = 25 lands at 50, or at 150 when flipped. Stored y runs down and
        // drawn y runs up, hence the opposite signs below.
        const float lx = flipX_ ? drawn.maxX() - fx * drawn.size.width : drawn.minX() + fx * drawn.size.width;
        const float ly =
            flipY_ ? drawn.minY() + fy * drawn.size.height : drawn.maxY() - fy * drawn.size.height;
        return Vertex{{lx, ly}, (stored.minX() + x) / tw, (stored.minY() + y) / th};
    };
    const Color4 color = drawColor(*this);
    for (const FrameSlice& s : frame_->slices()) {
        const Vertex corners[4] = {corner(s.leftBottom, s.bottom), corner(s.rightBottom, s.bottom),
                                   corner(s.rightTop, s.top), corner(s.leftTop, s.top)};
        list.addCorners(&texture, frame_->isOpaque(), world, corners, color);
    }
}

}  // namespace vx
