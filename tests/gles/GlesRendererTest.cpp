// The ES 2 renderer off-screen on EGL against the software renderer: the same draw lists, the same
// pixels within a tolerance; batching, the map tiles' seam, context loss and read-back.
#include <cmath>
#include <functional>

#include "GlesFixture.h"
#include "engine/FrameCache.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/gles/DriverWarmUp.h"

namespace {

using Filter = vx::GlesRenderer::Filter;

// A picture with detail in every corner, so a wrong turn, flip or texel shows.
std::array<int, 4> patterned(int x, int y) {
    const bool check = (x % 32 < 8) != (y % 32 < 8);  // a corner mark in each quadrant
    return {x < 32 ? 230 : 40, y < 32 ? 200 : 60, check ? 220 : 90, 255};
}

// The quad over a w x h rectangle centred on (cx, cy), turned clockwise by `degrees`.
vx::Quad turned(const vx::Texture* texture, float cx, float cy, float w, float h, float degrees,
                vx::Color4 colour = {255, 255, 255, 255}) {
    vx::Quad q;
    q.texture = texture;
    q.color = colour;
    const float r = -degrees * vx::kPi / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    const float local[4][2] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        q.corners[i].position = {cx + local[i][0] * c - local[i][1] * s,
                                 cy + local[i][0] * s + local[i][1] * c};
        q.corners[i].u = uv[i][0];
        q.corners[i].v = uv[i][1];
    }
    return q;
}

class GlesRendererTest : public GlesFixture {
  public:
    using GlesFixture::quad;
    using GlesFixture::showPixels;
    using GlesFixture::texture;
    using GlesFixture::writePicture;
};

struct Scene {
    const char* name;
    std::function<void(GlesRendererTest&, vx::DrawList&)> build;
};

TEST_F(GlesRendererTest, DrawsWhatTheSoftwareRendererDraws) {
    writePicture("pattern.png", 64, 64, patterned);
    writePicture("ground.png", 48, 80, [](int x, int y) {
        return std::array<int, 4>{x * 5, y * 3, 120, 255};
    });
    // Scales below are chosen so that no pixel centre falls exactly on a texel edge: there each
    // renderer may pick either texel, and that says nothing about either.
    // A translucent round spot: straight alpha over what is beneath.
    writePicture("spot.png", 32, 32, [](int x, int y) {
        const float d = std::hypot(x - 15.5f, y - 15.5f);
        return std::array<int, 4>{255, 240, 180, d < 14 ? static_cast<int>(255 - d * 12) : 0};
    });
    const std::vector<Scene> scenes = {
        {"turned, scaled, tinted and faded sprites",
         [](GlesRendererTest& test, vx::DrawList& list) {
             auto* t = test.texture("pattern.png");
             list.add(GlesRendererTest::quad(test.texture("ground.png"), 0, 0, 480, 800));
             list.add(turned(t, 120, 640, 64, 64, 30));
             list.add(turned(t, 360, 640, 150, 90, 0));                           // scaled, stretched
             list.add(turned(t, 120, 400, 128, 128, 135, {255, 128, 64, 255}));   // tinted
             list.add(turned(t, 360, 400, 128, 128, -60, {255, 255, 255, 110}));  // faded
             list.add(turned(t, 240, 160, -100, 100, 90, {128, 255, 255, 200}));  // mirrored, turned, both
             auto* spot = test.texture("spot.png");
             for (int i = 0; i < 12; ++i) list.add(turned(spot, 40.0f + i * 36, 260, 50, 50, 0));
         }},
        {"a quarter-turned picture far into a 2048 atlas",
         [](GlesRendererTest& test, vx::DrawList& list) {
             test.writePicture("atlas.png", 2048, 2048, [](int x, int y) {
                 if (x < 1454 || y < 1500 || x >= 1454 + 300 || y >= 1500 + 400)
                     return std::array<int, 4>{0, 0, 255, 255};
                 return patterned((x - 1454) * 64 / 300, (y - 1500) * 64 / 400);
             });
             vx::Quad q = turned(test.texture("atlas.png"), 240, 400, 300, 400, 90);
             GlesRendererTest::showPixels(q, 1454, 1500, 300, 400);
             list.add(q);
         }},
        {"a translucent picture marked opaque replaces what is beneath; invisible quads leave no trace",
         [](GlesRendererTest& test, vx::DrawList& list) {
             list.add(GlesRendererTest::quad(test.texture("ground.png"), 0, 0, 480, 800));
             vx::Quad marked = GlesRendererTest::quad(test.texture("spot.png"), 40, 200, 440, 600);
             marked.opaque = true;
             list.add(marked);
             list.add(
                 GlesRendererTest::quad(test.texture("pattern.png"), 0, 0, 480, 800, {255, 255, 255, 0}));
             list.add(GlesRendererTest::quad(test.texture("pattern.png"), -300, 900, -100, 1000));
         }},
        {"a fade half-way and solid bars",
         [](GlesRendererTest& test, vx::DrawList& list) {
             list.add(GlesRendererTest::quad(test.texture("ground.png"), 0, 0, 480, 800));
             list.add(GlesRendererTest::quad(nullptr, 0, 0, 480, 800, {0, 0, 0, 128}));
             list.add(GlesRendererTest::quad(nullptr, 40, 700, 440, 740, {255, 60, 60, 255}));
             list.add(GlesRendererTest::quad(nullptr, -100, -100, 100, 100, {60, 255, 60, 90}));
         }},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        vx::DrawList list;
        scene.build(*this, list);
        const FrameAgreement agreement =
            compareFrames(gles(list), software(list), kChannelTolerance, kPixelSlack);
        EXPECT_GE(agreement.share, kRequiredShare) << agreement.describe();
        std::printf("%s: %s\n", scene.name, agreement.describe().c_str());
    }
}

// The battle map is two 480 x 800 pictures, one above the other, scrolling by fractions of a point.
// At window scales that are not whole numbers a dark line showed where they meet: linear filtering
// reached past the picture's edge into the atlas's transparent padding. Drawn here from the
// generated atlas itself, by every renderer a player can have.
TEST_F(GlesRendererTest, MapTilesMeetWithoutASeamAtAnyScale) {
    vx::TextureCache::shared().setResourceRoot(VX_TEST_RESOURCES);
    vx::FrameCache::shared().removeAll();
    ASSERT_TRUE(vx::FrameCache::shared().addFrames("level/Level01.plist"));
    const vx::SpriteFrame* tile = vx::FrameCache::shared().frame("LevelMap01.png");
    ASSERT_NE(tile, nullptr);
    struct Case {
        const char* renderer;
        int width, height;
        float scroll;  // the lower tile's centre is 400 - scroll
    };
    const Case cases[] = {
        {"gles linear", 517, 862, 123.37f},        {"gles linear", 731, 1218, 411.8f},
        {"gles linear", 333, 555, 77.7f},          {"gles nearest", 517, 862, 123.37f},
        {"software", 517, 862, 123.37f},           {"software", 333, 555, 77.7f},
        {"software linear", 731, 1218, 411.8f},    {"accelerated linear", 517, 862, 123.37f},
        {"accelerated linear", 731, 1218, 411.8f}, {"accelerated nearest", 333, 555, 77.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.renderer) + " at " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        // Over two different backgrounds: wherever the tiles do not cover fully, the frames differ.
        Frame frames[2];
        const vx::Color4 backgrounds[2] = {{255, 0, 255, 255}, {0, 255, 0, 255}};
        for (int b = 0; b < 2; ++b) {
            vx::DrawList list;
            list.add(quad(nullptr, 0, 0, 480, 800, backgrounds[b]));
            for (int i = 0; i < 2; ++i) {
                const float centre = 400.0f - c.scroll + 800.0f * i;
                vx::Quad q = quad(tile->texture(), 0, centre - 400, 480, centre + 400);
                const vx::Rect r = tile->rect();
                showPixels(q, r.origin.x, r.origin.y, r.size.width, r.size.height);
                list.add(q);
            }
            const std::string kind = c.renderer;
            const bool linear = kind.find("linear") != std::string::npos;
            if (kind.rfind("gles", 0) == 0) {
                frames[b] = gles(list, c.width, c.height, {}, linear ? Filter::Linear : Filter::Nearest);
            } else if (kind.rfind("software", 0) == 0) {
                frames[b] = software(list, c.width, c.height, {}, linear);
            } else {
                frames[b] = accelerated(list, c.width, c.height, linear);
            }
            ASSERT_EQ(frames[b].rgba.size(), static_cast<std::size_t>(c.width) * c.height * 4);
        }
        const FrameAgreement agreement = compareFrames(frames[0], frames[1], 2, 0);
        EXPECT_EQ(agreement.exactShare, 1.0)
            << "the background shows at " << agreement.worstX << "," << agreement.worstY
            << " (the seam is near row " << static_cast<int>(c.height * c.scroll / 800.0f) << ")";
    }
}

// Upright pictures shown one texel a pixel are sampled nearest (exact, and cheaper to fill on a
// software GL); scaled ones stay filtered, also when both come from one texture in one frame.
TEST_F(GlesRendererTest, OneTexelAPixelIsExactAndScaledPicturesStayFiltered) {
    writePicture("edge.png", 2, 1, [](int x, int) {
        return std::array<int, 4>{x * 255, x * 255, x * 255, 255};
    });
    const vx::Texture* edge = texture("edge.png");
    ASSERT_NE(edge, nullptr);
    constexpr int kW = 120, kH = 200;  // a quarter of the design area: four points are one pixel
    // The red channel of a pixel row from x0 to x1: black, white or a mix of the two.
    const auto row = [](const Frame& f, int x0, int x1, int y) {
        std::string reds;
        for (int x = x0; x < x1; ++x) {
            const int red = f.rgba[(static_cast<std::size_t>(y) * f.width + x) * 4];
            reds += red == 0 ? '0' : red == 255 ? 'F' : '~';
        }
        return reds;
    };
    for (const char* renderer : {"gles", "accelerated"}) {
        for (bool scaledFirst : {true, false}) {
            SCOPED_TRACE(std::string(renderer) +
                         (scaledFirst ? ", scaled picture first" : ", exact picture first"));
            vx::DrawList list;
            const vx::Quad scaled = quad(edge, 8, 0, 168, 32);            // 40 x 8 pixels at (2, 192)
            const vx::Quad exact = quad(edge, 160.4f, 200, 168.4f, 204);  // 2 x 1 pixels at (40.1, 149)
            list.add(scaledFirst ? scaled : exact);
            list.add(scaledFirst ? exact : scaled);
            const Frame f = std::string(renderer) == "gles" ? gles(list, kW, kH, {}, Filter::Linear)
                                                            : accelerated(list, kW, kH, true);
            ASSERT_EQ(f.rgba.size(), static_cast<std::size_t>(kW) * kH * 4);
            const std::string filtered = row(f, 2, 42, 195);
            EXPECT_NE(filtered.find('~'), std::string::npos) << "a scaled picture is filtered: " << filtered;
            // Filtered, the second pixel would mix both texels: the quad is a tenth of a pixel off the grid.
            EXPECT_EQ(row(f, 40, 42, 149), "0F") << "one texel a pixel shows each texel as it is";
        }
    }
}

TEST_F(GlesRendererTest, OneDrawCallPerRunOfATextureAndLongRunsSplit) {
    writePicture("a.png", 8, 8, patterned);
    writePicture("b.png", 8, 8, patterned);
    vx::Texture* a = texture("a.png");
    vx::Texture* b = texture("b.png");
    vx::DrawList list;
    const vx::Texture* order[] = {a, a, a, b, a, nullptr, nullptr, a};
    for (const vx::Texture* t : order) list.add(quad(t, 0, 0, 10, 10));
    vx::GlesRenderer renderer(kWidth, kHeight);
    ASSERT_TRUE(renderer.isValid()) << renderer.error();
    renderer.render(list, {0, 0, kWidth, kHeight});
    EXPECT_EQ(renderer.lastDrawCalls(), 5u);  // a x3, b, a, two solids, a
    EXPECT_EQ(renderer.uploadedTextureCount(), 2u);

    // More quads than 16-bit indices reach in one draw: split, and every one of them drawn.
    vx::DrawList many;
    for (int i = 0; i < 20000; ++i)
        many.add(quad(a, (i % 480) * 1.0f, (i / 480) * 10.0f, (i % 480) + 1.0f, (i / 480) * 10.0f + 10));
    renderer.render(many, {0, 0, kWidth, kHeight});
    EXPECT_EQ(renderer.lastDrawCalls(), 2u);
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(renderer.readPixels(rgba));
    const std::size_t topRow =
        static_cast<std::size_t>(kHeight - 1 - 41 * 10 - 5) * kWidth;  // quad 19999's row
    EXPECT_NE(rgba[(topRow + 319) * 4 + 3], 0);
    EXPECT_EQ(rgba[(topRow + 479) * 4 + 0], 0);  // past the last quad: still black
}

// The decoded pixels go once the GPU has its copy; another renderer that needs them later gets them
// decoded from the file again.
TEST_F(GlesRendererTest, DropsTheDecodedPixelsOnceUploaded) {
    writePicture("ground.png", 48, 80, [](int x, int y) {
        return std::array<int, 4>{x * 5, y * 3, 120, 255};
    });
    vx::DrawList list;
    list.add(quad(texture("ground.png"), 0, 0, 480, 800));
    vx::TextureCache& cache = vx::TextureCache::shared();
    EXPECT_EQ(cache.decodedBytes(), 48u * 80 * 4);
    const Frame first = gles(list);
    EXPECT_EQ(cache.decodedBytes(), 0u);
    EXPECT_EQ(texture("ground.png")->width(), 48);
    const FrameAgreement agreement = compareFrames(software(list), first, 0, 0);
    EXPECT_EQ(agreement.exactShare, 1.0) << agreement.describe();

    cache.setKeepPixelsAfterUpload(true);
    cache.reloadAll();
    gles(list);
    EXPECT_EQ(cache.decodedBytes(), 48u * 80 * 4);
    cache.setKeepPixelsAfterUpload(false);

    // With the renderer as the cache's uploader, a picture goes to the GPU as it is loaded.
    vx::GlesRenderer renderer(kWidth, kHeight);
    cache.setUploader([&renderer](const vx::Texture& t) { renderer.upload(t); });
    writePicture("late.png", 16, 16, patterned);
    ASSERT_NE(texture("late.png"), nullptr);
    EXPECT_EQ(renderer.uploadedTextureCount(), 1u);
    cache.reloadAll();
    EXPECT_EQ(cache.decodedBytes(), 0u);
    EXPECT_EQ(renderer.uploadedTextureCount(), 2u);
    cache.setUploader({});
}

// A window's start-up sets the GL driver up on a side thread first; contexts made during and after
// that (the off-screen ones share its display) draw as ever.
TEST_F(GlesRendererTest, ContextsBesideAndAfterTheDriverWarmUpDrawTheSame) {
    writePicture("pattern.png", 64, 64, patterned);
    vx::DrawList list;
    list.add(turned(texture("pattern.png"), 240, 400, 300, 300, 20, {255, 255, 255, 255}));
    const Frame plain = gles(list);
    Frame beside;
    {
        vx::DriverWarmUp warmUp;
        warmUp.wait();
        beside = gles(list);
    }
    const Frame after = gles(list);
    ASSERT_FALSE(plain.rgba.empty());
    EXPECT_EQ(compareFrames(plain, beside, 0, 0).exactShare, 1.0);
    EXPECT_EQ(compareFrames(plain, after, 0, 0).exactShare, 1.0);
}

// The phone drops the context when the app goes to the background and makes a new one on return;
// the renderer-initialisation entry then reloads every texture. The picture must come back whole.
TEST_F(GlesRendererTest, DrawsTheSamePictureAfterTheContextIsLostAndMadeAgain) {
    writePicture("pattern.png", 64, 64, patterned);
    writePicture("ground.png", 48, 80, [](int x, int y) {
        return std::array<int, 4>{x * 5, y * 3, 120, 255};
    });
    vx::DrawList list;
    list.add(quad(texture("ground.png"), 0, 0, 480, 800));
    list.add(turned(texture("pattern.png"), 240, 400, 200, 200, 30, {255, 200, 120, 220}));
    list.add(quad(nullptr, 0, 0, 480, 200, {0, 0, 0, 100}));
    vx::GlesRenderer renderer(kWidth, kHeight);
    renderer.render(list, {0, 0, kWidth, kHeight});
    Frame before{kWidth, kHeight, {}};
    ASSERT_TRUE(renderer.readPixels(before.rgba));

    context_->destroy();
    ASSERT_TRUE(context_->recreate()) << context_->error();
    ASSERT_TRUE(renderer.contextRecreated()) << renderer.error();
    EXPECT_EQ(renderer.uploadedTextureCount(), 0u);
    vx::TextureCache::shared().reloadAll();  // what the renderer-initialisation entry's later call does
    renderer.render(list, {0, 0, kWidth, kHeight});
    Frame after{kWidth, kHeight, {}};
    ASSERT_TRUE(renderer.readPixels(after.rgba));
    EXPECT_EQ(renderer.uploadedTextureCount(), 2u);
    const FrameAgreement agreement = compareFrames(before, after, 0, 0);
    EXPECT_EQ(agreement.exactShare, 1.0) << agreement.describe();
}

TEST_F(GlesRendererTest, ScreenshotsAreTheFrameAsAPngWithItsTopRowFirst) {
    vx::DrawList list;
    list.add(quad(nullptr, 0, 700, 480, 800, {255, 0, 0, 255}));  // top band red, the rest black
    vx::GlesRenderer renderer(kWidth, kHeight);
    renderer.render(list, {0, 0, kWidth, kHeight});
    std::string error;
    ASSERT_TRUE(vx::saveGlesFramePng(renderer, (root_ / "shot.png").string(), &error)) << error;
    vx::Texture* shot = texture("shot.png");
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), kWidth);
    ASSERT_EQ(shot->height(), kHeight);
    const vx::PixelBuffer& rgba = shot->pixels();
    EXPECT_EQ(rgba[0], 255);
    EXPECT_EQ(rgba[3], 255);
    EXPECT_EQ(rgba[(static_cast<std::size_t>(kHeight - 1) * kWidth) * 4], 0);

    EXPECT_FALSE(vx::saveGlesFramePng(renderer, (root_ / "no/such/dir/x.png").string(), &error));
    EXPECT_NE(error.find("no/such/dir/x.png"), std::string::npos) << error;
}

}  // namespace

namespace {

// Sliced frames (the clouds, big explosions) draw bands around what shows instead of their whole
// rectangle, so that their transparent parts cost no fill. Drawn from the generated cloud atlas,
// turned, scaled down and up, faded and mirrored, over the map as in a battle, by the renderers a
// window has: the slices must show what the whole rectangle showed.
TEST_F(GlesRendererTest, SlicedCloudsShowWhatTheirWholeRectangleShowed) {
    vx::TextureCache::shared().setResourceRoot(VX_TEST_RESOURCES);
    vx::FrameCache& frames = vx::FrameCache::shared();
    frames.removeAll();
    ASSERT_TRUE(frames.addFrames("level/Level01.plist"));
    ASSERT_TRUE(frames.addFrames("cloud/Cloud.plist"));
    const vx::SpriteFrame* map = frames.frame("LevelMap01.png");
    ASSERT_NE(map, nullptr);
    std::vector<vx::SpriteFrame*> clouds = frames.sequence("Cloud_%02d.png");
    ASSERT_GE(clouds.size(), 4u);
    for (const vx::SpriteFrame* cloud : clouds) EXPECT_FALSE(cloud->slices().empty()) << cloud->name();

    struct Look {
        float x, y, scale, degrees;
        uint8_t opacity;
        bool flipX, flipY;
    };
    const Look looks[] = {
        {110, 650, 0.31f, 0, 255, false, false},  {350, 640, 0.47f, 90, 255, true, false},
        {120, 430, 0.27f, 180, 255, false, true}, {370, 420, 0.44f, 270, 255, false, false},
        {240, 260, 1.63f, 0, 170, false, false},  {200, 300, 2.71f, 90, 170, false, false},
        {300, 500, 2.13f, 270, 170, true, true},  {240, 100, 1.91f, 180, 170, false, false},
    };
    const auto draw = [&](bool sliced, int width, int height, const std::string& renderer) {
        vx::DrawList list;
        list.setSlicing(sliced);
        vx::Quad ground = quad(map->texture(), 0, 0, 480, 800);
        showPixels(ground, map->rect().origin.x, map->rect().origin.y, map->rect().size.width,
                   map->rect().size.height);
        list.add(ground);
        for (std::size_t i = 0; i < std::size(looks); ++i) {
            const Look& l = looks[i];
            vx::Sprite* s = vx::Sprite::createWithFrame(clouds[i % clouds.size()]);
            s->setPosition(l.x, l.y);
            s->setScale(l.scale);
            s->setRotation(l.degrees);
            s->setOpacity(l.opacity);
            s->setFlipX(l.flipX);
            s->setFlipY(l.flipY);
            s->visit(list, vx::Affine{});
        }
        vx::AutoreleasePool::drain();
        if (renderer == "gles") return gles(list, width, height, {}, Filter::Linear);
        return accelerated(list, width, height, true);
    };
    struct Case {
        const char* renderer;
        int width, height;
    };
    for (const Case& c : {Case{"gles", 480, 800}, Case{"gles", 517, 862}, Case{"accelerated", 480, 800}}) {
        SCOPED_TRACE(std::string(c.renderer) + " at " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        const Frame whole = draw(false, c.width, c.height, c.renderer);
        if (whole.rgba.empty()) continue;  // no SDL GL renderer here: the accelerated case is skipped
        const Frame sliced = draw(true, c.width, c.height, c.renderer);
        const FrameAgreement agreement = compareFrames(sliced, whole, 1, 0);
        EXPECT_GE(agreement.exactShare, 0.9999) << agreement.describe();
        EXPECT_LE(agreement.worstDifference, 2) << agreement.describe();
    }
}

}  // namespace
