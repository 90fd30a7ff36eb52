#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"

// One frame of a fixture atlas, in pixels from the top left.
struct FrameSpec {
    std::string name;
    int x, y, w, h;
};

// A full-screen layer claiming every touch, as the battle layer does, to see what reaches the layers.
struct ClaimingLayer : vx::Layer {
    int touches = 0;
    bool onTouchBegan(const vx::Touch&) override {
        ++touches;
        return true;
    }
};

// The text of a frame list naming `texture` and `frames`.
std::string plistText(const std::string& texture, const std::vector<FrameSpec>& frames);

// Number of lines in captured stderr output.
int lineCount(const std::string& text);

// A fresh resource folder the texture cache reads from, filled on demand with small pictures and
// atlases. Afterwards the director, input, frame cache and texture cache are left empty again.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    const std::string& root() const { return root_; }
    // A w x h picture of one colour at `name` below the root.
    void writePng(const std::string& name, int w, int h, vx::Color4 fill = {255, 255, 255, 255});
    void writeFile(const std::string& name, const std::string& bytes);
    void removeFile(const std::string& name);
    // `plist` with its picture (named in the list relative to the list's folder) of w x h.
    void writeAtlas(const std::string& plist, const std::string& texture, int w, int h,
                    const std::vector<FrameSpec>& frames);

  private:
    std::string root_;
    std::string previousRoot_;
};
