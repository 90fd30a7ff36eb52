#include "engine/ProgressBar.h"

#include <algorithm>

#include "core/ui/ProgressFill.h"
#include "engine/DrawList.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace vx {

ProgressBar* ProgressBar::create(Sprite* picture, Style style) {
    return vx::create<ProgressBar>(picture, style);
}

ProgressBar* ProgressBar::createWithFrame(const std::string& frameName, Style style) {
    return create(Sprite::create(frameName), style);
}

bool ProgressBar::init(Sprite* picture, Style style) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    style_ = style;
    // A missing picture still gives a working bar, one that draws nothing.
    if (picture) {
        picture->retain();
        picture_ = picture;
        setContentSize(picture->getContentSize());
    }
    return true;
}

ProgressBar::~ProgressBar() {
    if (picture_) picture_->release();
}

void ProgressBar::setPercentage(float percent) {
    // NaN compares false both ways; treat it as empty rather than let it reach the quads.
    percent_ = percent > 0.0f ? std::min(percent, 100.0f) : 0.0f;
}

void ProgressBar::draw(DrawList& list, const Affine& world) const {
    if (!picture_) return;
    const SpriteFrame* frame = picture_->getDisplayFrame();
    if (!frame || !frame->texture()) return;
    const Color4 color = tinted(drawColor(*this), drawColor(*picture_));
    const UvRect uv = uvRectFor(*frame->texture(), frame->rect(), picture_->isFlipX(), picture_->isFlipY());
    const float fraction = percent_ / 100.0f;
    if (style_ == Style::Radial) {
        addRadialFill(list, frame->texture(), world, getContentSize(), uv, fraction, color);
    } else if (!frame->isTrimmed()) {
        addHorizontalFill(list, frame->texture(), world, getContentSize(), uv, fraction, color);
    } else {
        // A picture stored trimmed: the bar's fill line crosses the part that was kept.
        const Rect kept = frame->drawnRect(getContentSize(), picture_->isFlipX(), picture_->isFlipY());
        const float right = std::min(kept.maxX(), getContentSize().width * fraction);
        if (right <= kept.minX()) return;
        UvRect part = uv;
        part.right = uv.left + (uv.right - uv.left) * (right - kept.minX()) / kept.size.width;
        list.addRect(frame->texture(), false, world,
                     Rect(kept.minX(), kept.minY(), right - kept.minX(), kept.size.height), part, color);
    }
}

}  // namespace vx
