#pragma once

#include <string>

#include "engine/Node.h"

namespace vx {

class SpriteFrame;

// A node showing one frame. Anchor (0.5, 0.5); content size = the frame's size.
class Sprite : public Node {
  public:
    // From a named frame of the frame cache, else from a picture file; null when neither exists.
    static Sprite* create(const std::string& frameOrFileName);
    static Sprite* createWithFrameName(const std::string& frameName);  // null when not a frame
    static Sprite* createWithFile(const std::string& fileName);        // null when no such picture
    static Sprite* createWithFrame(SpriteFrame* frame);                // null frame: an empty sprite
    static Sprite* createEmpty();
    // Like create, but an empty sprite where the picture is missing, so a screen still builds.
    static Sprite* createOrEmpty(const std::string& frameOrFileName);

    bool init() override;
    bool initWithFrame(SpriteFrame* frame);

    // Shows `frame` and takes its size (null: shows nothing, keeps the size).
    void setDisplayFrame(SpriteFrame* frame);
    // Returns false (and changes nothing) when the name is not a frame.
    bool setDisplayFrameByName(const std::string& frameName);
    SpriteFrame* getDisplayFrame() const { return frame_; }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_ == frame; }

    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void draw(DrawList& list, const Affine& world) const override;

  private:
    void drawSlices(DrawList& list, const Affine& world) const;

    SpriteFrame* frame_ = nullptr;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace vx
