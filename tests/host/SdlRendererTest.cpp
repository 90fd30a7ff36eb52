// The SDL renderer on an off-screen software target: batching, pixels, bars and re-uploads.
#include "engine/sdl/SdlRenderer.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Texture.h"

namespace {

namespace fs = std::filesystem;
using Rgba = std::array<int, 4>;

constexpr int kTargetW = 120, kTargetH = 200;  // a quarter of the design area, in pixels

class SdlRendererTest : public testing::Test {
  protected:
    void SetUp() override {
        vx::Director::shared().reset();
        root_ = fs::temp_directory_path() / ("vantorix-render-" + std::to_string(::getpid()));
        fs::create_directories(root_);
        writePicture("red.png", {255, 0, 0, 255});
        writePicture("white.png", {255, 255, 255, 255});
        vx::TextureCache::shared().setResourceRoot(root_.string());
        vx::TextureCache::shared().removeAll();
        target_ = std::make_unique<vx::OffscreenTarget>(kTargetW, kTargetH);
        ASSERT_TRUE(target_->isValid());
        renderer_ = std::make_unique<vx::SdlRenderer>(target_->renderer());
    }
    void TearDown() override {
        renderer_.reset();
        target_.reset();
        vx::TextureCache::shared().removeAll();
        vx::TextureCache::shared().setResourceRoot(VX_TEST_RESOURCES);
        fs::remove_all(root_);
    }

    void writePicture(const std::string& name, Rgba color) {
        std::vector<unsigned char> pixels;
        for (int i = 0; i < 8 * 8; ++i) {
            for (int c : color) pixels.push_back(static_cast<unsigned char>(c));
        }
        ASSERT_TRUE(stbi_write_png((root_ / name).c_str(), 8, 8, 4, pixels.data(), 8 * 4));
    }

    vx::Texture* texture(const std::string& name) { return vx::TextureCache::shared().addImage(name); }

    // A quad over the design rectangle [x0, x1] x [y0, y1], the whole texture on it.
    static vx::Quad quad(const vx::Texture* texture, float x0, float y0, float x1, float y1,
                         vx::Color4 color = {255, 255, 255, 255}) {
        vx::Quad q;
        q.texture = texture;
        q.color = color;
        q.corners[0] = {{x0, y0}, 0, 1};
        q.corners[1] = {{x1, y0}, 1, 1};
        q.corners[2] = {{x1, y1}, 1, 0};
        q.corners[3] = {{x0, y1}, 0, 0};
        return q;
    }

    Rgba pixel(int x, int y) const {
        unsigned char out[4] = {};
        const SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(target_->renderer(), &one, SDL_PIXELFORMAT_RGBA32, out, 4);
        return {out[0], out[1], out[2], out[3]};
    }

    void render(const vx::DrawList& list, vx::Rect viewport = {0, 0, kTargetW, kTargetH}) {
        renderer_->render(list, viewport);
    }

    fs::path root_;
    std::unique_ptr<vx::OffscreenTarget> target_;
    std::unique_ptr<vx::SdlRenderer> renderer_;
};

TEST_F(SdlRendererTest, ConsecutiveQuadsOfOneTextureShareADrawCall) {
    renderer_->setDrawRectanglesAsCopies(false);  // batching is the triangle path's
    vx::Texture* red = texture("red.png");
    vx::Texture* white = texture("white.png");
    ASSERT_TRUE(red && white);
    vx::DrawList list;
    const vx::Texture* order[] = {red, red, red, white, red, nullptr, nullptr};
    for (const vx::Texture* t : order) list.add(quad(t, 0, 0, 10, 10));
    render(list);
    EXPECT_EQ(renderer_->lastDrawCalls(), 4u);  // red x3, white, red, two solid rectangles
    EXPECT_EQ(renderer_->uploadedTextureCount(), 2u);

    vx::DrawList empty;
    render(empty);
    EXPECT_EQ(renderer_->lastDrawCalls(), 0u);
}

// A large picture far into a wide atlas: SDL's software triangles sampled the wrong texels for one
// half of it, so the software target draws such rectangles as copies.
TEST_F(SdlRendererTest, LargePicturesFarIntoAWideAtlasKeepTheirTexels) {
    constexpr int kAtlasW = 2048, kAtlasH = 1024, kPictureX = 1454;
    std::vector<unsigned char> pixels;
    for (int y = 0; y < kAtlasH; ++y)
        for (int x = 0; x < kAtlasW; ++x) {
            const bool inside = x >= kPictureX;
            pixels.insert(pixels.end(), {static_cast<unsigned char>(inside ? 255 : 0), 0,
                                         static_cast<unsigned char>(inside ? 0 : 255), 255});
        }
    ASSERT_TRUE(
        stbi_write_png((root_ / "atlas.png").c_str(), kAtlasW, kAtlasH, 4, pixels.data(), kAtlasW * 4));
    vx::OffscreenTarget full(480, 800);
    ASSERT_TRUE(full.isValid());
    vx::SdlRenderer renderer(full.renderer());
    vx::Quad q = quad(texture("atlas.png"), 0, 0, 480, 600);
    const float u0 = kPictureX / float(kAtlasW), u1 = (kPictureX + 480) / float(kAtlasW);
    const float v0 = 2 / float(kAtlasH), v1 = 602 / float(kAtlasH);
    q.corners[0].u = q.corners[3].u = u0;
    q.corners[1].u = q.corners[2].u = u1;
    q.corners[0].v = q.corners[1].v = v1;
    q.corners[2].v = q.corners[3].v = v0;
    vx::DrawList list;
    list.add(q);
    renderer.render(list, {0, 0, 480, 800});
    for (const auto& [x, y] : {std::pair{60, 260}, {420, 780}, {470, 300}, {240, 500}}) {
        unsigned char out[4] = {};
        const SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(full.renderer(), &one, SDL_PIXELFORMAT_RGBA32, out, 4);
        EXPECT_EQ((Rgba{out[0], out[1], out[2], out[3]}), (Rgba{255, 0, 0, 255})) << x << "," << y;
    }
}

// Copies must turn the way the quad does: a picture turned a quarter clockwise shows its left half on top.
TEST_F(SdlRendererTest, QuarterTurnedPicturesShowTheirLeftHalfOnTop) {
    std::vector<unsigned char> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels.insert(pixels.end(), {255, static_cast<unsigned char>(x < 4 ? 0 : 255),
                                         static_cast<unsigned char>(x < 4 ? 0 : 255), 255});
    ASSERT_TRUE(stbi_write_png((root_ / "halves.png").c_str(), 8, 8, 4, pixels.data(), 8 * 4));
    vx::Quad q = quad(texture("halves.png"), 0, 0, 0, 0);
    // The square 40..440 x 200..600 turned 90 degrees clockwise about its centre.
    q.corners[0].position = {40, 600};
    q.corners[1].position = {40, 200};
    q.corners[2].position = {440, 200};
    q.corners[3].position = {440, 600};
    vx::DrawList list;
    list.add(q);
    render(list);
    EXPECT_EQ(pixel(60, 60), (Rgba{255, 0, 0, 255}));       // design y 560: the picture's left half
    EXPECT_EQ(pixel(60, 140), (Rgba{255, 255, 255, 255}));  // design y 240: its right half
}

TEST_F(SdlRendererTest, DrawsTexturesSolidsAndTintsWhereTheDesignPointsSay) {
    vx::DrawList list;
    list.add(quad(texture("red.png"), 0, 0, 240, 800));                        // left half
    list.add(quad(nullptr, 240, 400, 480, 800, {0, 0, 255, 255}));             // top right: solid
    list.add(quad(texture("white.png"), 240, 0, 480, 400, {0, 255, 0, 128}));  // bottom right
    render(list);
    EXPECT_EQ(pixel(30, 100), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(90, 50), (Rgba{0, 0, 255, 255}));  // y up in design points, down in pixels
    const Rgba tinted = pixel(90, 150);                // green at half opacity over black
    EXPECT_EQ(tinted[0], 0);
    EXPECT_NEAR(tinted[1], 128, 2);
    EXPECT_EQ(tinted[2], 0);
}

TEST_F(SdlRendererTest, SolidRectanglesAndOpaquePicturesBlendByTheirOpacity) {
    // A fade's black at half strength over an opaque picture, and the opaque picture itself faded.
    vx::DrawList list;
    list.add(quad(texture("red.png"), 0, 0, 480, 800));
    list.add(quad(nullptr, 0, 0, 480, 400, {0, 0, 0, 128}));
    list.add(quad(texture("white.png"), 0, 400, 240, 800, {255, 255, 255, 64}));
    render(list);
    EXPECT_NEAR(pixel(60, 150)[0], 127, 2);  // red darkened by half
    const Rgba faded = pixel(30, 50);        // a quarter of white over red
    EXPECT_EQ(faded[0], 255);
    EXPECT_NEAR(faded[1], 64, 2);
    EXPECT_EQ(pixel(90, 50), (Rgba{255, 0, 0, 255}));
}

// A frame the atlas marks opaque replaces what lies below even in a texture that is not opaque as a
// whole (here the test's picture is translucent, so the difference shows); the same picture
// unmarked, or faded, blends. Quads that cannot show are left out before any fill.
TEST_F(SdlRendererTest, OpaqueFramesSkipBlendingAndInvisibleQuadsAreLeftOut) {
    for (const bool copies : {true, false}) {
        SCOPED_TRACE(copies ? "copies" : "triangles");
        renderer_->setDrawRectanglesAsCopies(copies);
        writePicture("glass.png", {0, 0, 255, 128});
        vx::TextureCache::shared().removeAll();
        vx::DrawList list;
        list.add(quad(texture("red.png"), 0, 0, 480, 800));
        vx::Quad marked = quad(texture("glass.png"), 0, 0, 240, 800);
        marked.opaque = true;
        list.add(marked);
        list.add(quad(texture("glass.png"), 240, 0, 480, 800));
        list.add(quad(texture("white.png"), 0, 0, 480, 800, {255, 255, 255, 0}));  // a fade at zero
        list.add(quad(texture("white.png"), -300, 900, -100, 1000));               // waiting above
        render(list);
        EXPECT_EQ(pixel(30, 100)[0], 0) << "replaced, no red below shows";
        EXPECT_EQ(pixel(30, 100)[2], 255);
        EXPECT_NEAR(pixel(90, 100)[0], 127, 2) << "blended with the red";
        EXPECT_EQ(renderer_->lastSkippedQuads(), 2u);
    }
}

TEST_F(SdlRendererTest, NothingSpillsIntoTheBars) {
    // A centred area 60 pixels wide; a solid quad far larger than the design area.
    vx::DrawList list;
    list.add(quad(nullptr, -100, -100, 580, 900, {255, 255, 255, 255}));
    render(list, {30, 50, 60, 100});
    EXPECT_EQ(pixel(10, 100), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixel(110, 100), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixel(60, 20), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixel(60, 100), (Rgba{255, 255, 255, 255}));
}

TEST_F(SdlRendererTest, UploadsAgainWhenTheTextureIsReloaded) {
    vx::Texture* picture = texture("red.png");
    vx::DrawList list;
    list.add(quad(picture, 0, 0, 480, 800));
    render(list);
    EXPECT_EQ(pixel(60, 100), (Rgba{255, 0, 0, 255}));

    // The file changes and the cache reloads it (a lost graphics context): the new pixels show.
    writePicture("red.png", {0, 255, 0, 255});
    render(list);
    EXPECT_EQ(pixel(60, 100), (Rgba{255, 0, 0, 255}));  // not reloaded yet: the upload stands
    vx::TextureCache::shared().reloadAll();
    render(list);
    EXPECT_EQ(pixel(60, 100), (Rgba{0, 255, 0, 255}));

    // The device dropped everything: the next frame uploads from the cache again.
    renderer_->forgetTextures();
    EXPECT_EQ(renderer_->uploadedTextureCount(), 0u);
    render(list);
    EXPECT_EQ(pixel(60, 100), (Rgba{0, 255, 0, 255}));
}

TEST_F(SdlRendererTest, ScreenshotsAreWholePngsOrAClearError) {
    vx::DrawList list;
    list.add(quad(texture("red.png"), 0, 0, 480, 800));
    render(list);
    std::string error;
    const fs::path shot = root_ / "shot.png";
    ASSERT_TRUE(vx::saveRenderTargetPng(target_->renderer(), shot.string(), &error)) << error;
    vx::Texture* back = vx::TextureCache::shared().addImage("shot.png");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), kTargetW);
    EXPECT_EQ(back->height(), kTargetH);
    EXPECT_EQ(back->pixels()[0], 255);

    EXPECT_FALSE(
        vx::saveRenderTargetPng(target_->renderer(), (root_ / "no/such/dir/x.png").string(), &error));
    EXPECT_NE(error.find("no/such/dir/x.png"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(root_ / "no/such/dir/x.png.part"));
}

}  // namespace
