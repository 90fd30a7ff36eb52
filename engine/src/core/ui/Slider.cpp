/*
 * A slider built from three children: a track, a progress bar over it and a thumb on top. Both
 * setters and touches end in setValue(), which clamps the value and calls layout() to move the
 * fill and the thumb together. Touch handling is registered only between onEnter() and onExit().
 * The callback runs from touches alone, so code that sets the value is not called back.
 */
#include "engine/Slider.h"

#include <algorithm>

#include "core/ui/NodeTree.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

namespace vx {

namespace {

// Disabled sliders are drawn dimmed so a muted volume reads as such.
constexpr Color3 kEnabledTint{255, 255, 255};
constexpr Color3 kDisabledTint{128, 128, 128};

Sprite* pictureOrEmpty(const std::string& name) {
    Sprite* sprite = Sprite::create(name);
    return sprite ? sprite : Sprite::createEmpty();
}

}  // namespace

Slider* Slider::create(const std::string& trackFrame, const std::string& progressFrame,
                       const std::string& thumbFrame) {
    return vx::create<Slider>(trackFrame, progressFrame, thumbFrame);
}

bool Slider::init(const std::string& trackFrame, const std::string& progressFrame,
                  const std::string& thumbFrame) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    // Missing pictures leave parts that draw nothing, never a null slider.
    track_ = pictureOrEmpty(trackFrame);
    ProgressBar* bar = ProgressBar::create(Sprite::create(progressFrame));
    progress_ = bar;
    thumb_ = pictureOrEmpty(thumbFrame);
    setContentSize(track_->getContentSize());
    addChild(track_, 0);
    addChild(bar, 1);
    addChild(thumb_, 2);
    // Needs all three parts and the content size, so it comes last.
    layout();
    return true;
}

void Slider::setMinimumValue(float v) {
    min_ = v;
    // Keeps min_ <= max_ by dragging the other end along: with a range of 0 to 1, a new minimum of
    // 5 makes both ends 5, and the value follows.
    max_ = std::max(max_, min_);
    setValue(value_);
}

void Slider::setMaximumValue(float v) {
    max_ = v;
    min_ = std::min(min_, max_);
    setValue(value_);
}

void Slider::setValue(float v) {
    value_ = v >= min_ ? std::min(v, max_) : min_;  // NaN lands on the minimum
    layout();
}

void Slider::setEnabled(bool enabled) {
    enabled_ = enabled;
    const Color3 tint = enabled ? kEnabledTint : kDisabledTint;
    thumb_->setColor(tint);
    progress_->setColor(tint);
}

void Slider::layout() {
    const Size size = getContentSize();
    const Vec2 centre{size.width / 2, size.height / 2};
    track_->setPosition(centre);
    progress_->setPosition(centre);
    // An empty range shows as an empty bar instead of dividing by zero.
    const float fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
    static_cast<ProgressBar*>(progress_)->setPercentage(fraction * 100.0f);
    // With a track 200 wide and a bar 160 wide, the span starts at (200 - 160) / 2 = 20, so a
    // half-way value puts the thumb at 20 + 80 = 100.
    thumb_->setPosition(valueSpanLeft() + fraction * valueSpanWidth(), centre.y);
}

// The value runs along the progress picture (where the fill ends the thumb sits), else the track.
float Slider::valueSpanWidth() const {
    const float bar = progress_->getContentSize().width;
    return bar > 0 ? bar : getContentSize().width;
}

float Slider::valueSpanLeft() const {
    return (getContentSize().width - valueSpanWidth()) / 2;
}

void Slider::setValueFromTouch(const Touch& touch) {
    const float span = valueSpanWidth();
    if (span <= 0) return;
    const Vec2 local = convertToNodeSpace(touch.location);
    // The inverse of the thumb placement in layout(). A finger past either end of the span holds
    // the value at that end.
    const float fraction = std::clamp((local.x - valueSpanLeft()) / span, 0.0f, 1.0f);
    const float before = value_;
    setValue(min_ + fraction * (max_ - min_));
    // Compared after clamping, so a drag that leaves the value where it was stays silent.
    if (value_ != before && callback_) callback_(this);
}

void Slider::onEnter() {
    Node::onEnter();
    InputDispatcher::shared().addTouchHandler(this, kTouchPriority, true);
}

void Slider::onExit() {
    InputDispatcher::shared().removeTouchHandler(this);
    Node::onExit();
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !isRunning() || !isShownInTree(*this)) return false;
    const Vec2 local = convertToNodeSpace(touch.location);
    const Size size = getContentSize();
    const bool onTrack = Rect(0, 0, size.width, size.height).contains(local);
    // The thumb can reach beyond the track, so its own box counts too. It is a child, so its box
    // is in the same space as local.
    if (!onTrack && !thumb_->boundingBox().contains(local)) return false;
    // A tap moves the thumb to the finger at once.
    setValueFromTouch(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    // Checked again on each move, since the slider can be disabled in the middle of a drag.
    if (enabled_) setValueFromTouch(touch);
}

void Slider::onTouchEnded(const Touch& touch) {
    if (enabled_) setValueFromTouch(touch);
}

}  // namespace vx
