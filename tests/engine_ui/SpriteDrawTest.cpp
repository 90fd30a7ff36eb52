#include "UiFixture.h"
#include "engine/DrawList.h"
#include "engine/FrameCache.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

using vx::DrawList;
using vx::FrameCache;
using vx::Sprite;
using vx::Vec2;

namespace {

class SpriteTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // A 64 x 32 atlas with a 32 x 16 frame a quarter of the way in.
        writeAtlas("a/A.plist", "A.png", 64, 32, {{"F.png", 16, 8, 32, 16}, {"G.png", 0, 0, 8, 4}});
        ASSERT_TRUE(FrameCache::shared().addFrames("a/A.plist"));
    }

    static void expectCorner(const vx::Vertex& v, Vec2 position, float u, float w) {
        EXPECT_NEAR(v.position.x, position.x, 1e-3f);
        EXPECT_NEAR(v.position.y, position.y, 1e-3f);
        EXPECT_FLOAT_EQ(v.u, u);
        EXPECT_FLOAT_EQ(v.v, w);
    }
};

TEST_F(SpriteTest, UnknownNamesGiveNullNeverACrash) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Sprite::create("Nope.png"), nullptr);
    EXPECT_EQ(Sprite::createWithFile("Nope.png"), nullptr);
    EXPECT_EQ(Sprite::create("../../etc/passwd"), nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Sprite::createWithFrameName("Nope.png"), nullptr);
    EXPECT_EQ(Sprite::createWithFrameName("A.png"), nullptr);  // a file, not a frame
}

TEST_F(SpriteTest, TakesItsFramesSizeAndFallsBackToFiles) {
    Sprite* s = Sprite::create("F.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), vx::Size(32, 16));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));

    writePng("Loose.png", 10, 6);
    Sprite* loose = Sprite::create("Loose.png");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->getContentSize(), vx::Size(10, 6));
    EXPECT_EQ(loose->getDisplayFrame()->texture(), vx::TextureCache::shared().get("Loose.png"));
}

TEST_F(SpriteTest, ChangingTheFrame) {
    Sprite* s = Sprite::createEmpty();
    DrawList list;
    s->visit(list, vx::Affine{});
    EXPECT_EQ(list.size(), 0u);

    s->setDisplayFrame(FrameCache::shared().frame("G.png"));
    EXPECT_EQ(s->getContentSize(), vx::Size(8, 4));
    EXPECT_TRUE(s->isFrameDisplayed(FrameCache::shared().frame("G.png")));
    EXPECT_FALSE(s->setDisplayFrameByName("Nope.png"));
    EXPECT_TRUE(s->isFrameDisplayed(FrameCache::shared().frame("G.png")));
    EXPECT_TRUE(s->setDisplayFrameByName("F.png"));
    EXPECT_EQ(s->getContentSize(), vx::Size(32, 16));

    s->setDisplayFrame(nullptr);  // shows nothing, keeps its size for layout
    EXPECT_EQ(s->getContentSize(), vx::Size(32, 16));
    s->visit(list, vx::Affine{});
    EXPECT_EQ(list.size(), 0u);
}

TEST_F(SpriteTest, QuadFollowsAnchorScaleAndClockwiseRotation) {
    Sprite* s = Sprite::create("F.png");
    ASSERT_NE(s, nullptr);
    s->setPosition(100, 200);
    s->setAnchorPoint({0.25f, 0.5f});
    s->setScaleX(2);
    s->setScaleY(0.5f);
    s->setRotation(90);
    s->setColor({10, 20, 30});
    s->setOpacity(128);
    DrawList list;
    s->visit(list, vx::Affine{});
    ASSERT_EQ(list.size(), 1u);
    const vx::Quad& q = list.quads()[0];
    EXPECT_EQ(q.texture, vx::TextureCache::shared().get("a/A.png"));
    EXPECT_EQ(q.color, (vx::Color4{10, 20, 30, 128}));
    // Around the anchor (8, 8 of the 32 x 16 content) the scaled box spans x -16..48, y -4..4; a
    // quarter turn clockwise takes (x, y) to (y, -x).
    expectCorner(q.corners[0], {96, 216}, 0.25f, 0.75f);   // lower left of the picture
    expectCorner(q.corners[1], {96, 152}, 0.75f, 0.75f);   // lower right
    expectCorner(q.corners[2], {104, 152}, 0.75f, 0.25f);  // upper right
    expectCorner(q.corners[3], {104, 216}, 0.25f, 0.25f);  // upper left
}

TEST_F(SpriteTest, QuadComposesTheParentsTransformAndHonoursFlips) {
    Sprite* parentPicture = Sprite::createEmpty();  // no picture of its own, just a transform
    parentPicture->setAnchorPoint({0, 0});
    parentPicture->setPosition(10, 20);
    parentPicture->setScale(2);
    Sprite* s = Sprite::create("F.png");
    s->setPosition(5, 5);
    s->setFlipX(true);
    parentPicture->addChild(s);
    DrawList list;
    parentPicture->visit(list, vx::Affine{});
    ASSERT_EQ(list.size(), 1u);
    const vx::Quad& q = list.quads()[0];
    // In the parent: x -11..21, y -3..13; doubled and moved by (10, 20).
    expectCorner(q.corners[0], {-12, 14}, 0.75f, 0.75f);
    expectCorner(q.corners[2], {52, 46}, 0.25f, 0.25f);

    s->setFlipX(false);
    s->setFlipY(true);
    list.clear();
    parentPicture->visit(list, vx::Affine{});
    expectCorner(list.quads()[0].corners[0], {-12, 14}, 0.25f, 0.25f);
}

// A frame stored trimmed: the 32 x 16 picture F.png, of which only its 20 x 10 middle (from 4, 2 of
// the picture's top left) was kept, at 40, 20 of the atlas. The sprite is the whole picture's size,
// so anchor, box and hit tests do not change; its quad covers only the kept part, where it stood,
// mirrored with the sprite.
TEST_F(SpriteTest, TrimmedFramesKeepTheWholeSizeAndDrawTheKeptPartInPlace) {
    writePng("t/T.png", 64, 32);
    writeFile("t/T.plist",
              "<plist><dict><key>texture</key><string>T.png</string><key>frames</key><dict>"
              "<key>Trimmed.png</key><dict><key>x</key><integer>40</integer><key>y</key><integer>20</integer>"
              "<key>w</key><integer>20</integer><key>h</key><integer>10</integer>"
              "<key>ox</key><integer>4</integer><key>oy</key><integer>2</integer>"
              "<key>ow</key><integer>32</integer><key>oh</key><integer>16</integer></dict>"
              "</dict></dict></plist>");
    ASSERT_TRUE(FrameCache::shared().addFrames("t/T.plist"));
    Sprite* whole = Sprite::create("F.png");
    Sprite* trimmed = Sprite::create("Trimmed.png");
    ASSERT_TRUE(whole && trimmed);
    for (Sprite* s : {whole, trimmed}) {
        s->setPosition(100, 200);
        s->setScale(2);
        s->setRotation(30);
    }
    EXPECT_EQ(trimmed->getContentSize(), whole->getContentSize());
    EXPECT_EQ(trimmed->getAnchorPoint(), whole->getAnchorPoint());
    EXPECT_EQ(trimmed->boundingBox(), whole->boundingBox());

    trimmed->setRotation(0);
    DrawList list;
    trimmed->visit(list, vx::Affine{});
    ASSERT_EQ(list.size(), 1u);
    // The whole picture spans x 68..132, y 184..216 (doubled around its centre); the kept part starts
    // 4 points in from the left and 4 up from the bottom (16 - 2 - 10), doubled.
    expectCorner(list.quads()[0].corners[0], {76, 192}, 40.0f / 64, 30.0f / 32);
    expectCorner(list.quads()[0].corners[2], {116, 212}, 60.0f / 64, 20.0f / 32);
    trimmed->setFlipX(true);
    trimmed->setFlipY(true);
    list.clear();
    trimmed->visit(list, vx::Affine{});
    // Mirrored: 8 points from the right (32 - 4 - 20) and 2 from the top.
    expectCorner(list.quads()[0].corners[0], {84, 188}, 60.0f / 64, 20.0f / 32);
    expectCorner(list.quads()[0].corners[2], {124, 208}, 40.0f / 64, 30.0f / 32);
}

}  // namespace
