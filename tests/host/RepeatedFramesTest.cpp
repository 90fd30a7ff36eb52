// A window draws a frame only when it would differ from the one it shows.
#include <gtest/gtest.h>

#include <functional>

#include "CaseNames.h"
#include "RepeatedFrames.h"

namespace {

// Builds a frame of two quads over the same 480 by 800 area, an opaque one and a see-through one
// on top. Every call makes a new list, so two results can count as the same frame only by their
// content, not by their address.
vx::DrawList menuLike() {
    vx::DrawList list;
    vx::Quad background;
    background.corners[1].position = {480, 0};
    background.corners[2].position = {480, 800};
    background.corners[3].position = {0, 800};
    background.opaque = true;
    list.add(background);
    vx::Quad button = background;
    button.opaque = false;
    button.color = {255, 255, 255, 150};
    list.add(button);
    return list;
}

const vx::Rect kArea{0, 0, 480, 800};

// One way in which a frame can differ from the one before. The function edits the list or the area
// in place, starting from the frame already shown.
struct Change {
    const char* name;
    std::function<void(vx::DrawList&, vx::Rect&)> apply;
};

void PrintTo(const Change& c, std::ostream* out) {
    *out << c.name;
}

class AChangedFrame : public testing::TestWithParam<Change> {};

// isRepeat both answers and remembers: the frame it is given becomes the one the next call is
// compared with. The changed frame is therefore new once and a repeat straight after.
TEST_P(AChangedFrame, IsDrawnAndThenRepeats) {
    RepeatedFrames frames;
    ASSERT_FALSE(frames.isRepeat(menuLike(), kArea)) << "the first frame is always drawn";
    // Shows that the unchanged frame does count as a repeat, so the refusal further down can only
    // come from the change.
    ASSERT_TRUE(frames.isRepeat(menuLike(), kArea));
    vx::DrawList list = menuLike();
    vx::Rect area = kArea;
    GetParam().apply(list, area);
    EXPECT_FALSE(frames.isRepeat(list, area));
    EXPECT_TRUE(frames.isRepeat(list, area));
}

INSTANTIATE_TEST_SUITE_P(Frames, AChangedFrame,
                         testing::Values(Change{"MovedHalfAPoint",
                                                [](vx::DrawList& l, vx::Rect&) {
                                                    // The quads are copied, shifted and gathered in a
                                                    // new list that then replaces the old one. The shift
                                                    // of 0.5 takes the bottom edge from 800 to 800.5,
                                                    // and even that has to count as a change.
                                                    vx::DrawList moved;
                                                    for (vx::Quad q : l.quads()) {
                                                        for (vx::Vertex& c : q.corners) c.position.y += 0.5f;
                                                        moved.add(q);
                                                    }
                                                    l = moved;
                                                }},
                                         Change{"FadedOneStep",
                                                [](vx::DrawList& l, vx::Rect&) {
                                                    // Adds a third quad whose last colour component is
                                                    // 1, the smallest step above 0. A fade that has
                                                    // barely begun must still be drawn.
                                                    vx::Quad fade;
                                                    fade.color = {0, 0, 0, 1};
                                                    l.add(fade);
                                                }},
                                         Change{"OtherFrameOfThePicture",
                                                [](vx::DrawList& l, vx::Rect&) {
                                                    vx::DrawList other;
                                                    for (vx::Quad q : l.quads()) {
                                                        // Positions and colours stay as they were, and one
                                                        // texture coordinate per quad is all that tells the
                                                        // two frames apart.
                                                        q.corners[0].u = 0.25f;
                                                        other.add(q);
                                                    }
                                                    l = other;
                                                }},
                                         Change{"OneQuadFewer",
                                                [](vx::DrawList& l, vx::Rect&) {
                                                    vx::DrawList fewer;
                                                    // Keeps the background and drops the button. The
                                                    // remaining quad equals the first one of the old
                                                    // frame, so comparing only the quads both lists have
                                                    // would miss the change.
                                                    fewer.add(l.quads()[0]);
                                                    l = fewer;
                                                }},
                                         Change{"WindowResized",
                                                [](vx::DrawList&, vx::Rect& area) {
                                                    // The list stays the same here, so the area has to
                                                    // be part of the comparison.
                                                    area = {0, 0, 648, 1080};
                                                }}),
                         vxtest::PrintedName());

TEST(RepeatedFrames, ASpoiltWindowIsDrawnAgain) {
    RepeatedFrames frames;
    // The answer is not needed. The call only makes this frame the one on show, which without
    // invalidate would make the next call a repeat.
    frames.isRepeat(menuLike(), kArea);
    frames.invalidate();
    EXPECT_FALSE(frames.isRepeat(menuLike(), kArea));
    // Invalidating costs one redraw: the frame drawn after it is remembered as usual.
    EXPECT_TRUE(frames.isRepeat(menuLike(), kArea));
}

}  // namespace
