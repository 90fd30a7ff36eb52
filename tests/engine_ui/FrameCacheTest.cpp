/*
 * Loads frame lists written on the spot into the shared FrameCache and checks which frames come
 * out, which lists are refused and what is said on stderr. A list names its image and its frames;
 * addFrames reads both and registers the frames by name, after which frame() and sequence() look
 * them up. A broken list has to leave the cache as it was, while a single frame that doesn't fit
 * or whose name is taken is dropped with a message and the others stay.
 */
#include "UiFixture.h"
#include "engine/FrameCache.h"
#include "engine/Texture.h"

using vx::FrameCache;
using vx::SpriteFrame;

namespace {

class FrameCacheTest : public UiTest {
  protected:
    FrameCache& frames = FrameCache::shared();

    // Loads `plistBody` as "ui/A.plist" (with a 64 x 32 "ui/A.png") and returns what the cache says.
    bool loadList(const std::string& plistBody, std::string* err = nullptr) {
        // The image is written on every call, so a refused list is refused for its own text and
        // not for a missing A.png.
        writePng("ui/A.png", 64, 32);
        writeFile("ui/A.plist", plistBody);
        // GoogleTest allows one stderr capture at a time, so each capture has to be read back
        // before the next one starts.
        testing::internal::CaptureStderr();
        const bool ok = frames.addFrames("ui/A.plist");
        const std::string text = testing::internal::GetCapturedStderr();
        if (err) *err = text;
        return ok;
    }
};

TEST_F(FrameCacheTest, RegistersFramesAgainstTheImageNextToTheList) {
    writeAtlas("ui/A.plist", "A.png", 64, 32, {{"Pause.png", 0, 0, 16, 8}, {"Bomb.png", 16, 4, 48, 28}});
    ASSERT_TRUE(frames.addFrames("ui/A.plist"));
    EXPECT_TRUE(frames.isListLoaded("ui/A.plist"));
    EXPECT_EQ(frames.count(), 2u);
    SpriteFrame* bomb = frames.frame("Bomb.png");
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->rect(), vx::Rect(16, 4, 48, 28));
    EXPECT_EQ(bomb->size(), vx::Size(48, 28));
    // The list says just "A.png": the name is taken from the list's own folder, not from the
    // resource root.
    EXPECT_EQ(bomb->texture(), vx::TextureCache::shared().get("ui/A.png"));
    EXPECT_EQ(frames.frame("Nothing.png"), nullptr);
}

// The optional opaque mark: lists without it (every older list) load as before, unmarked.
TEST_F(FrameCacheTest, FramesMarkedOpaqueSaySoAndUnmarkedOnesDoNot) {
    // The frames built here differ only in name and in `extra`, so the mark alone can account for
    // different answers.
    const auto frame = [](const char* name, const char* extra) {
        return std::string("<key>") + name +
               "</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
               "<key>w</key><integer>8</integer><key>h</key><integer>8</integer>" +
               extra + "</dict>";
    };
    ASSERT_TRUE(loadList("<plist><dict><key>texture</key><string>A.png</string><key>frames</key><dict>" +
                         frame("Map.png", "<key>opaque</key><true/>") +
                         frame("Glass.png", "<key>opaque</key><false/>") + frame("Old.png", "") +
                         "</dict></dict></plist>"));
    EXPECT_TRUE(frames.frame("Map.png")->isOpaque());
    EXPECT_FALSE(frames.frame("Glass.png")->isOpaque());
    EXPECT_FALSE(frames.frame("Old.png")->isOpaque());
    EXPECT_EQ(frames.frame("Old.png")->rect(), vx::Rect(0, 0, 8, 8));
}

TEST_F(FrameCacheTest, TextureArgumentOverridesTheListsOwnEntry) {
    writePng("other/B.png", 64, 64);
    writeFile("ui/A.plist", plistText("A.png", {{"F.png", 0, 0, 8, 8}}));  // A.png does not exist
    ASSERT_TRUE(frames.addFrames("ui/A.plist", "other/B.png"));
    // Unlike the list's own entry, the argument is a path from the resource root: "other/B.png",
    // not "ui/other/B.png".
    EXPECT_EQ(frames.frame("F.png")->texture(), vx::TextureCache::shared().get("other/B.png"));
}

TEST_F(FrameCacheTest, LoadingAListTwiceReadsItOnce) {
    writeAtlas("ui/A.plist", "A.png", 64, 32, {{"F.png", 0, 0, 8, 8}});
    ASSERT_TRUE(frames.addFrames("ui/A.plist"));
    SpriteFrame* first = frames.frame("F.png");
    removeFile("ui/A.plist");  // a second read would fail
    EXPECT_TRUE(frames.addFrames("ui/A.plist"));
    // The same pointer comes back, so the second call did not rebuild the frames under those who
    // already hold them.
    EXPECT_EQ(frames.frame("F.png"), first);
}

TEST_F(FrameCacheTest, MalformedListsFailWithOneLineAndAddNothing) {
    // Has no height on purpose: the cases below add their own, and "missing h" uses it as it is.
    const std::string good =
        "<key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
        "<key>w</key><integer>8</integer>";
    // An 8 x 8 frame with these slices.
    const auto slicedFrame = [&good](const std::string& slices) {
        // A slice is six numbers. The first two are its top and bottom, so 4 to 9 runs below a
        // frame 8 high, and the next two are a left and a right, so 6 then 2 cross.
        return "<plist><dict><key>texture</key><string>A.png</string><key>frames</key><dict>"
               "<key>F.png</key><dict>" +
               good + "<key>h</key><integer>8</integer><key>slices</key><string>" + slices +
               "</string></dict></dict></dict></plist>";
    };
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"not XML", "this is not a property list"},
        {"truncated", plistText("A.png", {{"F.png", 0, 0, 8, 8}}).substr(0, 120)},
        {"wrong root", "<array><dict/></array>"},
        {"no texture", "<plist><dict><key>frames</key><dict/></dict></plist>"},
        {"no frames", "<plist><dict><key>texture</key><string>A.png</string></dict></plist>"},
        {"frames not a dict",
         "<plist><dict><key>texture</key><string>A.png</string><key>frames</key><string>x</string></dict></"
         "plist>"},
        {"missing h",
         "<plist><dict><key>texture</key><string>A.png</string><key>frames</key><dict>"
         "<key>F.png</key><dict>" +
             good + "</dict></dict></dict></plist>"},
        {"non-integer",
         "<plist><dict><key>texture</key><string>A.png</string><key>frames</key><dict>"
         "<key>F.png</key><dict>" +
             good +
             "<key>h</key><integer>8px</integer>"
             "</dict></dict></dict></plist>"},
        {"negative size", plistText("A.png", {{"F.png", 0, 0, -8, 8}})},
        {"empty size", plistText("A.png", {{"F.png", 0, 0, 0, 8}})},
        {"duplicate frame", plistText("A.png", {{"F.png", 0, 0, 8, 8}, {"F.png", 8, 0, 8, 8}})},
        {"key without value", "<plist><dict><key>texture</key></dict></plist>"},
        {"part of a trim",
         "<plist><dict><key>texture</key><string>A.png</string><key>frames</key><dict>"
         "<key>F.png</key><dict>" +
             good +
             "<key>h</key><integer>8</integer><key>ox</key><integer>1</integer>"
             "</dict></dict></dict></plist>"},
        {"trim outside the whole picture",
         "<plist><dict><key>texture</key><string>A.png</string><key>frames</key><dict>"
         "<key>F.png</key><dict>" +
             good +
             "<key>h</key><integer>8</integer><key>ox</key><integer>4</integer><key>oy</key><integer>0</"
             "integer>"
             "<key>ow</key><integer>10</integer><key>oh</key><integer>8</integer></dict></dict></dict></"
             "plist>"},
        // The name is echoed: its line break and its length must not reach the message (found by fuzzing).
        {"line break in a name",
         "<plist><dict><key>tex\nture" + std::string(1000, 'e') + "</key></dict></plist>"},
        {"opaque not a truth value",
         "<plist><dict><key>texture</key><string>A.png</string><key>frames</key><dict>"
         "<key>F.png</key><dict>" +
             good +
             "<key>h</key><integer>8</integer><key>opaque</key><string>yes</string>"
             "</dict></dict></dict></plist>"},
        {"slices not six numbers a slice", slicedFrame("0 4 0 8 0")},
        {"slices not numbers", slicedFrame("0 4 0 8 0 eight")},
        {"slices not a string",
         "<plist><dict><key>texture</key><string>A.png</string><key>frames</key><dict>"
         "<key>F.png</key><dict>" +
             good +
             "<key>h</key><integer>8</integer><key>slices</key><integer>0</integer>"
             "</dict></dict></dict></plist>"},
        {"a slice below the frame", slicedFrame("0 4 0 8 0 8 4 9 0 8 0 8")},
        {"a slice wider than the frame", slicedFrame("0 4 0 9 0 8")},
        {"a slice whose sides cross", slicedFrame("0 4 6 2 0 8")},
        {"an empty slice", slicedFrame("4 4 0 8 0 8")},
        {"too many slices", slicedFrame([] {
             // One such slice fits the 8 x 8 frame, so it is their number, 65, that breaks the
             // limit.
             std::string many;
             for (int i = 0; i < 65; ++i) many += "0 1 0 8 0 8 ";
             return many;
         }())},
    };
    // The cases share one cache, so each depends on the one before having left nothing. A list
    // wrongly kept as loaded would make the next addFrames succeed without reading the new text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err;
        EXPECT_FALSE(loadList(c.body, &err));
        // Exactly one line is allowed, even for the case whose key contains a line break and a
        // thousand letters.
        EXPECT_EQ(lineCount(err), 1) << err;
        EXPECT_NE(err.find("ui/A.plist"), std::string::npos) << err;
        // Zero also where part of the list was good: in the duplicate case the first F.png is
        // valid by itself and still must not stay behind.
        EXPECT_EQ(frames.count(), 0u);
        EXPECT_FALSE(frames.isListLoaded("ui/A.plist"));
    }
}

TEST_F(FrameCacheTest, MissingListOrImageFailsWithOneLine) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(frames.addFrames("ui/None.plist"));
    EXPECT_EQ(lineCount(testing::internal::GetCapturedStderr()), 1);

    // The list itself is sound here. Only its image is missing, and the message must give the path
    // that was tried, folder included.
    writeFile("ui/A.plist", plistText("Gone.png", {{"F.png", 0, 0, 8, 8}}));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(frames.addFrames("ui/A.plist"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_NE(err.find("ui/Gone.png"), std::string::npos) << err;
    EXPECT_EQ(frames.count(), 0u);
    EXPECT_FALSE(frames.isListLoaded("ui/A.plist"));
}

TEST_F(FrameCacheTest, ListCannotNameAnImageOutsideTheResourceFolder) {
    writePng("secret.png", 8, 8);
    std::string err;
    // From ui/ the first step up reaches the resource folder and the second leaves it. The whole
    // list is refused, not just its frame.
    EXPECT_FALSE(loadList(plistText("../../secret.png", {{"F.png", 0, 0, 8, 8}}), &err));
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_EQ(frames.count(), 0u);
}

TEST_F(FrameCacheTest, FramesOutsideTheImageAreSkippedAndTheRestKept) {
    std::string err;
    // The image is 64 x 32. Edge ends at 56 + 8 = 64 and 24 + 8 = 32, exactly on the border, while
    // Wide ends at 68 and Tall at 38. Huge ends at 2147485000, above the largest 32-bit int, so a
    // sum in that type would overflow and could pass for a frame inside the image.
    EXPECT_TRUE(loadList(plistText("A.png", {{"Edge.png", 56, 24, 8, 8},  // touches the corner: inside
                                             {"Wide.png", 60, 0, 8, 8},   // past the right edge
                                             {"Tall.png", 0, 30, 8, 8},   // past the bottom
                                             {"Huge.png", 2147483000, 0, 2000, 8}}),
                         &err));
    // Three frames are skipped but they share one message, and the call still counts as a success.
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_NE(frames.frame("Edge.png"), nullptr);
    EXPECT_EQ(frames.frame("Wide.png"), nullptr);
    EXPECT_EQ(frames.frame("Tall.png"), nullptr);
    EXPECT_EQ(frames.frame("Huge.png"), nullptr);
}

TEST_F(FrameCacheTest, NameRegisteredByAnEarlierAtlasKeepsItsFrame) {
    // The two frames named Same.png differ in place and size, so the rectangle checked at the end
    // tells which of them was kept.
    writeAtlas("a/A.plist", "A.png", 16, 16, {{"Same.png", 0, 0, 4, 4}});
    writeAtlas("b/B.plist", "B.png", 16, 16, {{"Same.png", 8, 8, 8, 8}, {"Other.png", 0, 0, 2, 2}});
    ASSERT_TRUE(frames.addFrames("a/A.plist"));
    SpriteFrame* before = frames.frame("Same.png");
    testing::internal::CaptureStderr();
    // A clash of names is reported but is no failure: the new list loads and its other frame is
    // registered.
    EXPECT_TRUE(frames.addFrames("b/B.plist"));
    EXPECT_EQ(lineCount(testing::internal::GetCapturedStderr()), 1);
    // The earlier frame keeps both its address and its contents, so pointers handed out before the
    // second load still show the same picture.
    EXPECT_EQ(frames.frame("Same.png"), before);
    EXPECT_EQ(before->rect(), vx::Rect(0, 0, 4, 4));
    EXPECT_NE(frames.frame("Other.png"), nullptr);
}

// Adds numbered frames to the fixture, for tests of sequence(), which fills a printf-style pattern
// with rising numbers and collects the frames found under those names.
class SequenceTest : public FrameCacheTest {
  protected:
    // Frames "Boom_01.png" .. for each number in `numbers`.
    void addNumbered(const std::vector<int>& numbers) {
        std::vector<FrameSpec> specs;
        char name[32];
        for (int n : numbers) {
            std::snprintf(name, sizeof name, "Boom_%02d.png", n);
            // All frames share one rectangle, because sequences are found by name alone.
            specs.push_back({name, 0, 0, 4, 4});
        }
        // The image is 8 x 8, so the 4 x 4 frames lie inside and none is dropped on loading.
        writeAtlas("fx/Fx.plist", "Fx.png", 8, 8, specs);
        ASSERT_TRUE(frames.addFrames("fx/Fx.plist"));
    }
    // Compares by name, so a failed check prints readable names and not addresses.
    std::vector<std::string> names(const std::vector<SpriteFrame*>& seq) {
        std::vector<std::string> out;
        for (SpriteFrame* f : seq) out.push_back(f->name());
        return out;
    }
};

TEST_F(SequenceTest, StopsAtTheFirstMissingNumber) {
    // Number 4 is left out: a run from 1 ends at 3 although 5 and 6 exist, a run from 5 finds
    // both, and a run from 4 ends before it begins.
    addNumbered({1, 2, 3, 5, 6});
    EXPECT_EQ(names(frames.sequence("Boom_%02d.png")),
              (std::vector<std::string>{"Boom_01.png", "Boom_02.png", "Boom_03.png"}));
    EXPECT_EQ(names(frames.sequence("Boom_%02d.png", 5)),
              (std::vector<std::string>{"Boom_05.png", "Boom_06.png"}));
    EXPECT_TRUE(frames.sequence("Boom_%02d.png", 4).empty());
    EXPECT_TRUE(frames.sequence("Boom_%d.png").empty());  // "Boom_1.png" is not "Boom_01.png"
}

TEST_F(SequenceTest, NeverLongerThan32) {
    std::vector<int> numbers;
    // Forty frames exist, so a run from 1 is ended by the cap of 32 and not by a missing number.
    for (int n = 1; n <= 40; ++n) numbers.push_back(n);
    addNumbered(numbers);
    const auto seq = frames.sequence("Boom_%02d.png");
    ASSERT_EQ(seq.size(), 32u);
    EXPECT_EQ(seq.back()->name(), "Boom_32.png");
    // The third argument can lower the cap but not raise it: 100 still gives 32, while 3 gives 3.
    EXPECT_EQ(frames.sequence("Boom_%02d.png", 1, 100).size(), 32u);
    EXPECT_EQ(frames.sequence("Boom_%02d.png", 1, 3).size(), 3u);
    // The cap counts frames, not numbers: from 30 the run goes past 32 up to 40, which makes 11.
    EXPECT_EQ(frames.sequence("Boom_%02d.png", 30).size(), 11u);
}

TEST_F(SequenceTest, FormatsWithoutExactlyOneIntegerAreRefused) {
    addNumbered({1, 2});
    // One int is all a pattern gets. %s would take it for a pointer, a second %d or the * would
    // read an argument that was never passed, and %ld expects a long. Such patterns have to be
    // turned down before they are used for printing.
    for (const char* format :
         {"Boom_%s.png", "Boom_%02d_%d.png", "Boom.png", "Boom_%02ld.png", "Boom_%*d.png",
          // A width or precision the printer cannot take (found by fuzzing).
          "Boom_%09999999999d.png", "Boom_%.4444d.png"}) {
        SCOPED_TRACE(format);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(frames.sequence(format).empty());
        // The line on stderr sets a refused pattern apart from a sequence that is merely empty,
        // since both return an empty list.
        EXPECT_EQ(lineCount(testing::internal::GetCapturedStderr()), 1);
    }
    EXPECT_EQ(frames.sequence("100%%_Boom_%02d.png").size(), 0u);  // literal percent is fine, just absent
}

TEST_F(FrameCacheTest, LoosePictureFrameCoversTheWholeFile) {
    writePng("MainBG.png", 12, 20);
    // Needs no list: the frame is made from the picture file itself and takes the file's full
    // size.
    SpriteFrame* f = frames.frameForFile("MainBG.png");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->rect(), vx::Rect(0, 0, 12, 20));
    // A second request returns the same frame instead of making another.
    EXPECT_EQ(frames.frameForFile("MainBG.png"), f);
    EXPECT_EQ(frames.frame("MainBG.png"), nullptr);  // not an atlas frame
    testing::internal::CaptureStderr();
    // A missing file gives null and one message, so callers have to check the result.
    EXPECT_EQ(frames.frameForFile("Nope.png"), nullptr);
    EXPECT_EQ(lineCount(testing::internal::GetCapturedStderr()), 1);
}

}  // namespace
