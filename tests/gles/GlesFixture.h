#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FrameCompare.h"
#include "engine/DrawList.h"
#include "engine/Texture.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/gles/OffscreenContext.h"

// A temporary resource folder of pictures made by the test, an off-screen ES 2 context, and the
// software renderer beside it, so one draw list can be drawn by both.
class GlesFixture : public testing::Test {
  protected:
    static constexpr int kWidth = 480, kHeight = 800;

    void SetUp() override;
    void TearDown() override;

    // Writes a picture of `width` x `height` whose pixels `colour(x, y)` gives.
    template <typename ColourAt>
    void writePicture(const std::string& name, int width, int height, ColourAt colour) {
        std::vector<unsigned char> pixels;
        pixels.reserve(static_cast<std::size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::array<int, 4> c = colour(x, y);
                for (int v : c) pixels.push_back(static_cast<unsigned char>(v));
            }
        writePng(name, width, height, pixels);
    }
    vx::Texture* texture(const std::string& name);

    // The quad over the design rectangle [x0, x1] x [y0, y1] showing pixels [px, px + pw] x [py, py + ph].
    static vx::Quad quad(const vx::Texture* texture, float x0, float y0, float x1, float y1,
                         vx::Color4 colour = {255, 255, 255, 255});
    static void showPixels(vx::Quad& q, float px, float py, float pw, float ph);

    // One frame of `list` by each renderer, on a target of `width` x `height` with the design area
    // stretched onto `viewport` (the whole target when it is empty).
    Frame gles(const vx::DrawList& list, int width = kWidth, int height = kHeight, vx::Rect viewport = {},
               vx::GlesRenderer::Filter filter = vx::GlesRenderer::Filter::Nearest);
    Frame software(const vx::DrawList& list, int width = kWidth, int height = kHeight, vx::Rect viewport = {},
                   bool linear = false);
    // The SDL renderer on SDL's accelerated OpenGL renderer, as a desktop window has it, in a hidden
    // window of SDL's off-screen video driver; an empty frame when that cannot be made.
    Frame accelerated(const vx::DrawList& list, int width, int height, bool linear);

    std::unique_ptr<vx::OffscreenContext> context_;
    std::filesystem::path root_;

  private:
    void writePng(const std::string& name, int width, int height, const std::vector<unsigned char>& pixels);
};

// Skips (one line) where no ES 2 context can be made; fails instead where one must be (CI).
#define VX_REQUIRE_CONTEXT(context)                                                                   \
    do {                                                                                              \
        if (!(context).isValid()) {                                                                   \
            if (glesRequired()) FAIL() << "no OpenGL ES 2 context: " << (context).error();            \
            GTEST_SKIP() << "no OpenGL ES 2 context: " << (context).error();                          \
        }                                                                                             \
    } while (false)

// True under CI or VX_REQUIRE_GLES=1: there the off-screen context must exist.
bool glesRequired();
