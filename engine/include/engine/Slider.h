#pragma once

#include <functional>
#include <string>

#include "engine/Input.h"
#include "engine/Node.h"

namespace vx {

class Sprite;

// A horizontal slider: a track, a progress picture filled up to the value and a thumb. Anchor
// (0.5, 0.5); content size = the track's. A touch that begins on the track or thumb while enabled
// claims it; the touch and its moves set the value from the finger's x. The callback fires whenever the
// value changes through a touch (not through setValue). Disabled sliders are drawn dimmed.
class Slider : public Node, public TouchHandler {
public:
    using Callback = std::function<void(Slider*)>;

    static Slider* create(const std::string& trackFrame, const std::string& progressFrame,
                          const std::string& thumbFrame);
    using Node::init;  // the plain init() stays callable beside this one
    bool init(const std::string& trackFrame, const std::string& progressFrame, const std::string& thumbFrame);

    void setMinimumValue(float v);
    void setMaximumValue(float v);
    float getMinimumValue() const { return min_; }
    float getMaximumValue() const { return max_; }
    // Clamped to [min, max]; moves the thumb.
    void setValue(float v);
    float getValue() const { return value_; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setOnValueChanged(Callback callback) { callback_ = std::move(callback); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    // Sliders are asked for touches just after menus.
    static constexpr int kTouchPriority = kMenuTouchPriority + 1;

private:
    void layout();
    void setValueFromTouch(const Touch& touch);
    float valueSpanLeft() const;
    float valueSpanWidth() const;
    Sprite* track_ = nullptr;
    Node* progress_ = nullptr;  // a ProgressBar
    Sprite* thumb_ = nullptr;
    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
    bool enabled_ = true;
    Callback callback_;
};

}  // namespace vx
