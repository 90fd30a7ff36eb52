/*
 * Measures how much of the screen a draw list paints, in units of one full screen, and compares
 * coverOf's figures with areas worked out by hand. Rectangles go into a DrawList with a transform,
 * a colour and a mark for opaque pictures. coverOf clips them to the screen and sorts their area
 * into opaque, blended nearest and blended filtered shares.
 */
#include "UiFixture.h"
#include "engine/DrawCover.h"
#include "engine/DrawList.h"
#include "engine/Texture.h"

namespace {

using vx::Affine;
using vx::DrawList;
using vx::Rect;

const Rect kScreen(0, 0, 480, 800);
const vx::UvRect kWhole{0, 0, 1, 1};

class DrawCoverTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // A quarter of the screen each way, so drawn at its own size the picture covers 1/16 of
        // it.
        writePng("Picture.png", 120, 200);
        picture = vx::TextureCache::shared().addImage("Picture.png");
        ASSERT_NE(picture, nullptr);
    }
    const vx::Texture* picture = nullptr;
};

TEST_F(DrawCoverTest, CountsWhatShowsOnTheScreenOnce) {
    struct Case {
        const char* what;
        Affine world;
        Rect local;
        // The share left after clipping: the corner case keeps 120 x 200 of its 240 x 400, which
        // is 0.0625 of the screen.
        double screens;
    };
    // The last two numbers move the origin to the screen's centre, so rectangles centred on the
    // origin turn about that point.
    const Affine turned45{0.70710678f, 0.70710678f, -0.70710678f, 0.70710678f, 240, 400};
    const Case cases[] = {
        {"the whole screen", {}, kScreen, 1.0},
        {"half of it hangs off the left", {}, Rect(-240, 0, 480, 800), 0.5},
        {"a corner past the top right", {}, Rect(360, 600, 240, 400), 120.0 * 200 / (480 * 800)},
        {"waiting above the screen", {}, Rect(0, 900, 480, 100), 0.0},
        // A 200 x 200 square turned by 45 degrees about the centre lies wholly inside.
        {"turned, inside", turned45, Rect(-100, -100, 200, 200), 200.0 * 200 / (480 * 800)},
        // Turned 2000 wide, it covers the screen whole.
        {"turned, past every side", turned45, Rect(-1000, -1000, 2000, 2000), 1.0},
    };
    for (const Case& c : cases) {
        DrawList list;
        // Alpha 128 does not halve the result: a blended pixel counts as a whole one.
        list.addRect(picture, false, c.world, c.local, kWhole, {255, 255, 255, 128});
        EXPECT_NEAR(vx::coverOf(list, kScreen).total(), c.screens, 1e-4) << c.what;
    }
}

TEST_F(DrawCoverTest, TellsReplacedFromBlendedAndNearestFromFiltered) {
    DrawList list;
    list.addRect(picture, true, {}, kScreen, kWhole, {});                            // opaque, stretched
    list.addRect(picture, true, {}, kScreen, kWhole, {255, 255, 255, 200});          // opaque but faded
    list.addRect(picture, false, {}, Rect(0, 0, 120, 200), kWhole, {});              // one texel a pixel
    list.addRect(nullptr, false, {}, Rect(0, 0, 480, 400), kWhole, {0, 0, 0, 255});  // solid
    list.addRect(nullptr, false, {}, Rect(0, 0, 480, 400), kWhole, {0, 0, 0, 100});  // a fade
    const vx::DrawCover cover = vx::coverOf(list, kScreen);
    // Overlapping rectangles add up instead of hiding one another. The stretched picture (1) and
    // the solid half (0.5) are opaque. The faded picture (1) and the half-screen fade (0.5) are
    // blended and filtered, since alpha below 255 overrides the opaque mark.
    EXPECT_NEAR(cover.opaque, 1.5, 1e-6);
    EXPECT_NEAR(cover.blendedNearest, 1.0 / 16, 1e-6);
    EXPECT_NEAR(cover.blendedFiltered, 1.5, 1e-6);
    // On a window twice the design size the small picture is stretched: filtered.
    EXPECT_NEAR(vx::coverOf(list, kScreen, 2, 2).blendedNearest, 0.0, 1e-6);
}

}  // namespace
