#pragma once

#include <string>

#include "engine/Node.h"

namespace vx {

class Sprite;

// A bar over a picture that shows `percentage` (0 to 100) of it, filling horizontally from the left
// (or, radial, clockwise from the top). Anchor (0.5, 0.5); content size = the picture's. A radial
// bar sweeps the picture's stored rectangle, so it wants a picture the atlas did not trim.
class ProgressBar : public Node {
public:
    enum class Style { HorizontalFromLeft, Radial };

    static ProgressBar* create(Sprite* picture, Style style = Style::HorizontalFromLeft);
    static ProgressBar* createWithFrame(const std::string& frameName, Style style = Style::HorizontalFromLeft);
    using Node::init;  // the plain init() stays callable beside this one
    bool init(Sprite* picture, Style style);

    // Clamped to 0..100.
    void setPercentage(float percent);
    float getPercentage() const { return percent_; }
    Sprite* getPicture() const { return picture_; }

    void draw(DrawList& list, const Affine& world) const override;

private:
    Sprite* picture_ = nullptr;  // retained, not a child
    Style style_ = Style::HorizontalFromLeft;
    float percent_ = 0.0f;

public:
    ~ProgressBar() override;
};

}  // namespace vx
