#pragma once

#include <memory>
#include <string>

#include "CommandLine.h"
#include "engine/DrawList.h"

// Where headless screenshots are drawn: the software renderer on a surface (the default), or the
// ES 2 renderer in an off-screen EGL context, so the two can be compared picture for picture.
class HeadlessFrames {
  public:
    virtual ~HeadlessFrames() = default;
    // Null, with the reason in `error`, when no such target can be made.
    static std::unique_ptr<HeadlessFrames> open(RendererChoice choice, int width, int height, std::string* error);

    virtual void draw(const vx::DrawList& list, const vx::Rect& viewport) = 0;
    // What the list should hold for this target's renderer (see vx::DrawList::setSlicing).
    virtual bool takesSlices() const = 0;
    virtual bool save(const std::string& path, std::string* error) = 0;
};
