#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"

namespace vx {

class Texture;

// A band of a frame's stored rectangle, in its pixels (origin its top left), cut to a trapezoid
// around what shows: a sliced frame draws its slices instead of its whole rectangle, so that its
// transparent parts cost no fill. Rows [top, bottom); the sides' columns at the top and bottom edge.
struct FrameSlice {
    float top = 0, bottom = 0;
    float leftTop = 0, rightTop = 0, leftBottom = 0, rightBottom = 0;
};

// A named rectangle of a texture (pixels, origin top left, unrotated). A trimmed frame stores only
// part of its picture, the rest being transparent: size() is the whole picture's, rect() what is
// stored, and drawnRect() where the stored part is drawn within the whole.
class SpriteFrame {
public:
  SpriteFrame(std::string name, Texture* texture, Rect rectInPixels)
      : name_(std::move(name)), texture_(texture), rect_(rectInPixels), whole_(rectInPixels.size) {}
  const std::string& name() const { return name_; }
  Texture* texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  Size size() const { return whole_; }
  // The stored rectangle lies at `offset` (from the whole picture's top left) in a `whole` picture.
  void setTrim(Vec2 offset, Size whole) {
      offset_ = offset;
      whole_ = whole;
  }
  bool isTrimmed() const { return !(whole_ == rect_.size); }
  Vec2 trimOffset() const { return offset_; }
  // Where the stored pixels go in the node's own space (origin lower left, y up), for a picture
  // shown over `content`, mirrored as asked.
  Rect drawnRect(Size content, bool flipX, bool flipY) const {
      const float sx = whole_.width > 0 ? content.width / whole_.width : 1.0f;
      const float sy = whole_.height > 0 ? content.height / whole_.height : 1.0f;
      const float left = flipX ? whole_.width - offset_.x - rect_.size.width : offset_.x;
      const float bottom = flipY ? offset_.y : whole_.height - offset_.y - rect_.size.height;
      return {left * sx, bottom * sy, rect_.size.width * sx, rect_.size.height * sy};
  }
    // Every pixel has full alpha: drawn without blending when the colour is opaque too.
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    // Empty: the whole stored rectangle is drawn.
    const std::vector<FrameSlice>& slices() const { return slices_; }
    void setSlices(std::vector<FrameSlice> slices) { slices_ = std::move(slices); }

  private:
    std::string name_;
    Texture* texture_;
    Rect rect_;
    Vec2 offset_;
    Size whole_;
    bool opaque_ = false;
    std::vector<FrameSlice> slices_;
};

// Frame lists from atlases: an XML property list whose top dictionary has `texture` (the image file
// next to the list) and `frames` (name -> {x, y, w, h}, optionally opaque: true or false, for a
// frame stored trimmed ox, oy, ow, oh: the stored rectangle's place in, and the size of, the whole,
// and slices: a string of six integers a FrameSlice, in its field order).
class FrameCache {
public:
    static FrameCache& shared();

    // Registers every frame of the list. `textureName` overrides the list's own `texture` entry
    // (resource name, e.g. "UI/UI.png"). A malformed list or a missing image fails with one stderr
    // line and adds nothing. Frames reaching outside the image are skipped (one line for the list); a
    // name another list registered first keeps its frame, since sprites may point at it. A list
    // already loaded is not read again. Returns whether frames were added.
    bool addFrames(const std::string& plistName, const std::string& textureName = "");
    // The same, silent, for callers that report failures their way: false, with the reason in
    // `whyNot`, when the list or its image cannot be used, a frame reaches outside the image
    // included (the frames inside are registered all the same).
    bool addFrames(const std::string& plistName, const std::string& textureName, std::string& whyNot);
    // Null when absent.
    SpriteFrame* frame(const std::string& name) const;
    // The frames named by `format` filled with first, first + 1, ... (one integer conversion, e.g.
    // "Explode01_%02d.png"), at most `limit` (never more than 32) of them, stopping at the first name
    // the cache lacks. Any other format gives nothing, with one stderr line.
    std::vector<SpriteFrame*> sequence(const char* format, int first = 1, int limit = 32) const;
    // A whole-picture frame for a loose file ("MainBG.jpg"), loaded on first use; null when missing.
    SpriteFrame* frameForFile(const std::string& fileName);

    bool isListLoaded(const std::string& plistName) const;
    void removeAll();
    std::size_t count() const { return frames_.size(); }

private:
    FrameCache() = default;
    // Both addFrames: the frames added, or -1 with the reason in `whyNot`; frames outside the image
    // are told in `outsideNote`.
    long registerList(const std::string& plistName, const std::string& textureName, std::string& whyNot,
                      std::string& outsideNote);
    std::unordered_map<std::string, std::unique_ptr<SpriteFrame>> frames_;
    std::unordered_map<std::string, std::unique_ptr<SpriteFrame>> fileFrames_;
    std::vector<std::string> loadedLists_;
};

}  // namespace vx
