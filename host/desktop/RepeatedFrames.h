#pragma once

#include <vector>

#include "engine/DrawList.h"
#include "engine/Geometry.h"

// A window goes on showing what was presented last. A frame that would draw exactly the same quads
// into the same area is not drawn again: an idle menu then costs next to nothing, where a software
// GL would fill the whole window sixty times a second for the same picture.
class RepeatedFrames {
  public:
    // True when `list` in `viewport` is what was presented last and nothing has spoilt the window
    // since; otherwise remembers it as the frame about to be presented.
    bool isRepeat(const vx::DrawList& list, const vx::Rect& viewport);
    // The window's contents can no longer be trusted (exposed, resized, device lost): draw again.
    void invalidate() { valid_ = false; }

  private:
    std::vector<vx::DrawVertex> shownVertices_;
    std::vector<vx::DrawList::Picture> shownPictures_;
    vx::Rect viewport_;
    bool valid_ = false;
};
