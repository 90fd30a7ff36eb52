/*
 * Checks number labels, progress bars and sliders by the quads they draw and the way they answer
 * touches. The base fixture writes the pictures and registers the frames that bars and sliders
 * look up by name, and its helpers turn a node into a draw list and measure quads. The touch
 * fixture puts a slider on a touch-claiming layer in a running scene, sends touches through the
 * shared dispatcher and collects the values the slider reports.
 */
#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/FrameCache.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/NumberLabel.h"
#include "engine/ProgressBar.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"

using vx::DrawList;
using vx::InputDispatcher;
using vx::NumberLabel;
using vx::ProgressBar;
using vx::Slider;

namespace {

class WidgetsTest : public UiTest {
  protected:
    void SetUp() override {
        // Must come first: it creates the folder that the pictures below are written to.
        UiTest::SetUp();
        // "/0123456789": eleven 11 x 14 glyphs in a row.
        writePng("font/Number_20.png", 121, 14);
        // The texture is wider than each frame, so a test can tell a frame's share of the texture
        // from the whole: HP.png ends at u = 100 / 256.
        writeAtlas("ui/UI.plist", "UI.png", 256, 64,
                   {{"HP.png", 0, 0, 100, 10},
                    {"Track.png", 0, 16, 200, 20},
                    {"Bar.png", 0, 40, 180, 10},
                    {"Thumb.png", 200, 16, 20, 30}});
        ASSERT_TRUE(vx::FrameCache::shared().addFrames("ui/UI.plist"));
    }

    // Visits from a default transform, so a node without a parent lands at its own position and
    // the tests can compare plain coordinates.
    static DrawList drawn(const vx::Node& node) {
        DrawList list;
        node.visit(list, vx::Affine{});
        return list;
    }

    // Area of a quad's outline (its corners in order; a repeated corner makes it a triangle).
    static float area(const vx::Quad& q) {
        // Shoelace formula: the cross products of neighbouring corners add up to twice the signed
        // area, and fabs drops the winding direction. A 100 x 10 rectangle sums to 2000 and gives
        // 1000; a repeated corner adds nothing.
        float twice = 0;
        for (int i = 0; i < 4; ++i) {
            const vx::Vec2 a = q.corners[i].position, b = q.corners[(i + 1) % 4].position;
            twice += a.x * b.y - b.x * a.y;
        }
        return std::fabs(twice) / 2;
    }
};

// Width is characters times glyph width, 4 * 11 = 44 and then 7 * 11 = 77. Empty text has no width
// but keeps the glyph height.
TEST_F(WidgetsTest, NumberLabelSizeFollowsItsText) {
    NumberLabel* label = NumberLabel::create("0012", "font/Number_20.png", 11, 14, '/');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getAnchorPoint(), vx::Vec2(0, 0));
    EXPECT_EQ(label->getContentSize(), vx::Size(44, 14));
    label->setString("0000000");
    EXPECT_EQ(label->getString(), "0000000");
    EXPECT_EQ(label->getContentSize(), vx::Size(77, 14));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), vx::Size(0, 14));
}

TEST_F(WidgetsTest, NumberLabelDrawsOneGlyphPerMappedCharacter) {
    NumberLabel* label = NumberLabel::create("1/3:", "font/Number_20.png", 11, 14, '/');
    label->setPosition(100, 50);
    const DrawList list = drawn(*label);
    ASSERT_EQ(list.size(), 3u);  // ':' comes after '9', past the end of the map, and keeps its place empty
    const vx::Quad& three = list.quads()[2];
    EXPECT_FLOAT_EQ(three.corners[0].position.x, 100 + 2 * 11);
    EXPECT_FLOAT_EQ(three.corners[2].position.y, 50 + 14);
    // '3' is character 51 and the map starts at '/', 47, so its index is 4 and its left edge lies
    // 4 * 11 = 44 pixels into the 121.
    EXPECT_FLOAT_EQ(three.corners[0].u, 44.0f / 121);  // '3' is the fifth glyph
    EXPECT_FLOAT_EQ(three.corners[1].u, 55.0f / 121);
    EXPECT_FLOAT_EQ(list.quads()[1].corners[0].u, 0.0f);  // '/' is the first
}

TEST_F(WidgetsTest, NumberLabelWithoutItsPictureKeepsWorking) {
    testing::internal::CaptureStderr();
    NumberLabel* label = NumberLabel::create("12", "font/Missing.png", 11, 14, '/');
    // Reading the output also ends the capture, so the one line counted comes from create alone,
    // not from the later setString or drawing.
    EXPECT_EQ(lineCount(testing::internal::GetCapturedStderr()), 1);
    ASSERT_NE(label, nullptr);
    label->setString("123");
    EXPECT_EQ(label->getContentSize(), vx::Size(33, 14));
    EXPECT_EQ(drawn(*label).size(), 0u);
    // A zero glyph width is refused outright, unlike a missing picture, which still gives a label
    // with a size.
    EXPECT_EQ(NumberLabel::create("1", "font/Number_20.png", 0, 14, '/'), nullptr);
}

TEST_F(WidgetsTest, HorizontalBarShowsItsPercentageFromTheLeft) {
    ProgressBar* bar = ProgressBar::createWithFrame("HP.png");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), vx::Size(100, 10));
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition(20, 100);
    // The picture is 100 wide, so the shown percentage is also the width in pixels. Values outside
    // 0 to 100 are clamped, and NaN, which compares false with everything, has to come out as 0.
    const struct {
        float set, shown, width;
    } cases[] = {{100, 100, 100}, {37.5f, 37.5f, 37.5f},
                 {150, 100, 100}, {0, 0, 0},
                 {-5, 0, 0},      {std::numeric_limits<float>::quiet_NaN(), 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        bar->setPercentage(c.set);
        EXPECT_FLOAT_EQ(bar->getPercentage(), c.shown);
        const DrawList list = drawn(*bar);
        // An empty bar adds no quad at all, not one of zero width.
        if (c.width == 0) {
            EXPECT_EQ(list.size(), 0u);
            continue;
        }
        ASSERT_EQ(list.size(), 1u);
        const vx::Quad& q = list.quads()[0];
        EXPECT_FLOAT_EQ(q.corners[0].position.x, 20);
        EXPECT_FLOAT_EQ(q.corners[1].position.x, 20 + c.width);
        // The anchor is at half the height, so the top edge is 100 + 10 / 2.
        EXPECT_FLOAT_EQ(q.corners[2].position.y, 105);
        EXPECT_FLOAT_EQ(q.corners[0].u, 0);
        EXPECT_FLOAT_EQ(q.corners[1].u, c.width / 256);  // only the shown part of the picture
    }
}

TEST_F(WidgetsTest, RadialBarSweepsClockwiseFromTheTop) {
    ProgressBar* bar = ProgressBar::createWithFrame("HP.png", ProgressBar::Style::Radial);
    bar->setAnchorPoint({0, 0});
    const float full = 100 * 10;
    // One quad for each quarter turn begun: 62.5 percent is two full quarters and half of a third,
    // so 3. The sweep follows the picture's proportions, not true angles. At 12.5 percent it
    // reaches the top right corner, a triangle of 50 * 5 / 2 = 125 out of 1000; a true 45 degrees
    // would stop at x = 55 and cover far less.
    const struct {
        float percent;
        std::size_t quads;
        float covered;  // of the picture's area, exact at whole eighths of a turn
    } cases[] = {{12.5f, 1, 0.125f}, {25, 1, 0.25f}, {50, 2, 0.5f}, {62.5f, 3, 0.625f}, {100, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        bar->setPercentage(c.percent);
        const DrawList list = drawn(*bar);
        ASSERT_EQ(list.size(), c.quads);
        float sum = 0;
        for (const vx::Quad& q : list.quads()) sum += area(q);
        EXPECT_NEAR(sum / full, c.covered, 1e-4f);
    }
    bar->setPercentage(10);
    const DrawList first = drawn(*bar);
    ASSERT_EQ(first.size(), 1u);
    const vx::Quad& q = first.quads()[0];
    // The picture spans 0..100 by 0..10 with its centre at (50, 5), so the middle of the top edge
    // is (50, 10).
    EXPECT_EQ(q.corners[1].position, vx::Vec2(50, 10));  // starts at twelve o'clock
    EXPECT_GT(q.corners[2].position.x, 50);              // and moves right first
}

TEST_F(WidgetsTest, BarWithoutAPictureDrawsNothing) {
    // The capture only keeps the expected message out of the test output; its text is not checked.
    testing::internal::CaptureStderr();
    ProgressBar* bar = ProgressBar::createWithFrame("Missing.png");
    testing::internal::GetCapturedStderr();
    ASSERT_NE(bar, nullptr);
    bar->setPercentage(50);
    EXPECT_EQ(drawn(*bar).size(), 0u);
}

TEST_F(WidgetsTest, SliderValueStaysInItsRange) {
    Slider* slider = Slider::create("Track.png", "Bar.png", "Thumb.png");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getContentSize(), vx::Size(200, 20));
    // A new slider runs from 0 to 1. Values beyond either end stop there, and NaN becomes the
    // minimum.
    const struct {
        float set, value;
    } cases[] = {{0.25f, 0.25f}, {1.5f, 1}, {-1, 0}, {1, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->getValue(), c.value) << c.set;
    }
    slider->setMaximumValue(10);
    slider->setValue(5);
    EXPECT_FLOAT_EQ(slider->getValue(), 5);
    // The range is 0..10 here, so a minimum of 20 pulls the maximum up to 20 and the value with
    // it. Below, a maximum of 4 pulls the minimum and the value down in the same way.
    slider->setMinimumValue(20);  // the range never inverts
    EXPECT_FLOAT_EQ(slider->getMaximumValue(), 20);
    EXPECT_FLOAT_EQ(slider->getValue(), 20);
    slider->setMaximumValue(4);
    EXPECT_FLOAT_EQ(slider->getMinimumValue(), 4);
    EXPECT_FLOAT_EQ(slider->getValue(), 4);
}

class SliderTouchTest : public WidgetsTest {
  protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        scene = vx::Scene::create();
        vx::Director::shared().runWithScene(scene);
        layer = vx::create<ClaimingLayer>();
        // The layer must take touches itself, so that its counter shows which ones the slider let
        // through.
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        slider = Slider::create("Track.png", "Bar.png", "Thumb.png");
        slider->setPosition(240, 400);  // the track spans x 140..340; the value runs along x 150..330
        // Reported values are collected in order, so a test can check both what was reported and
        // how often.
        slider->setOnValueChanged([this](Slider* s) { values.push_back(s->getValue()); });
        layer->addChild(slider);
    }
    vx::Scene* scene = nullptr;
    ClaimingLayer* layer = nullptr;
    Slider* slider = nullptr;
    std::vector<float> values;
    InputDispatcher& input = InputDispatcher::shared();
};

// A touch at x gives (x - 150) / 180, clamped: 240 gives 0.5, 600 gives 1 and 60 gives 0. Once
// claimed, the touch keeps driving the slider outside the track, and its end position counts as
// well.
TEST_F(SliderTouchTest, TouchSetsTheValueAndReportsOnlyChanges) {
    input.touchBegan(1, {240, 400});
    EXPECT_EQ(layer->touches, 0);  // the slider claimed and swallowed it
    input.touchMoved(1, {600, 400});
    input.touchMoved(1, {700, 400});  // still at the maximum: no change, no call
    input.touchEnded(1, {60, 400});
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f, 0.0f}));
    slider->setValue(0.75f);  // set by the program: no call
    EXPECT_EQ(values.size(), 3u);
    EXPECT_FLOAT_EQ(slider->getValue(), 0.75f);
}

TEST_F(SliderTouchTest, ThumbFollowsTheValue) {
    slider->setValue(0.25f);
    // Drawn from the scene down, so the positions include every parent and can be compared with
    // touch coordinates.
    const DrawList list = drawn(*scene);
    ASSERT_EQ(list.size(), 3u);  // track, bar, thumb
    const vx::Quad& thumb = list.quads()[2];
    // At 0.25 the thumb's centre is at 150 + 45 = 195, and the bar below is cut to the same 45
    // pixels.
    EXPECT_FLOAT_EQ((thumb.corners[0].position.x + thumb.corners[1].position.x) / 2, 150 + 0.25f * 180);
    const vx::Quad& bar = list.quads()[1];
    EXPECT_FLOAT_EQ(bar.corners[1].position.x - bar.corners[0].position.x, 0.25f * 180);
}

TEST_F(SliderTouchTest, CallbackMaySnapTheValueBack) {
    slider->setValue(0.3f);
    // The callback changes the slider that is calling it. This does not recurse, since setValue
    // makes no call, and the value it sets must outlast the touch that asked for 1.
    slider->setOnValueChanged([](Slider* s) { s->setValue(0.3f); });
    input.touchBegan(1, {330, 400});
    input.touchEnded(1, {330, 400});
    EXPECT_FLOAT_EQ(slider->getValue(), 0.3f);
}

// In each case the touch must reach the layer exactly once and the slider must report nothing.
// Hiding the layer stops the slider on it but not the layer's own claim, so that case also counts
// one touch.
TEST_F(SliderTouchTest, DisabledHiddenOrMissedSliderLeavesTheTouchToOthers) {
    const struct {
        const char* what;
        std::function<void()> arrange;
        vx::Vec2 at;
    } cases[] = {
        {"beside the track", [] {}, {240, 440}},
        {"disabled", [this] { slider->setEnabled(false); }, {240, 400}},
        {"hidden parent", [this] { layer->setVisible(false); }, {240, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the previous case arranged, so that each case tests a single reason.
        slider->setEnabled(true);
        layer->setVisible(true);
        layer->touches = 0;
        c.arrange();
        input.touchBegan(1, c.at);
        // Ends the touch so that the next case can begin a new one with the same id.
        input.touchEnded(1, c.at);
        EXPECT_EQ(layer->touches, 1);
        EXPECT_TRUE(values.empty());
    }
}

}  // namespace
