// The generated content against the name list the game reads from: every name present in its atlas,
// sequences long enough, lists that the engine loads with every frame inside its texture, fonts of
// the right glyph size, sounds that decode and music that loops without a click; and the same bytes
// from a second run of the generator.

#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ContentList.h"
#include "Layout.h"
#include "engine/FrameCache.h"
#include "engine/Texture.h"

namespace fs = std::filesystem;
using namespace vx::content;

namespace {

const std::string kRoot = VX_TEST_RESOURCES;

// Loads every atlas once for the whole suite, as the loading screen and the battle do.
class GeneratedContent : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        vx::TextureCache::shared().setResourceRoot(kRoot);
        for (const AtlasSpec& atlas : kAtlases) {
            const std::string list = std::string(atlas.path) + ".plist";
            loaded()[atlas.path] = vx::FrameCache::shared().addFrames(list, std::string(atlas.path) + ".png");
        }
    }
    static std::map<std::string, bool>& loaded() {
        static std::map<std::string, bool> result;
        return result;
    }
    static vx::FrameCache& frames() { return vx::FrameCache::shared(); }
};

TEST_F(GeneratedContent, EveryAtlasLoadsWithItsFramesInsideItsTexture) {
    for (const AtlasSpec& atlas : kAtlases) {
        SCOPED_TRACE(atlas.path);
        ASSERT_TRUE(loaded()[atlas.path]);
        const vx::Texture* texture = vx::TextureCache::shared().get(std::string(atlas.path) + ".png");
        ASSERT_NE(texture, nullptr);
        EXPECT_LE(texture->width(), kMaxAtlasSide);
        EXPECT_LE(texture->height(), kMaxAtlasSide);
        for (const FrameSet& set : atlas.frames) {
            forEachName(set, [&](const std::string& name, const FrameSet&, int, int) {
                const vx::SpriteFrame* f = frames().frame(name);
                ASSERT_NE(f, nullptr) << name;
                EXPECT_EQ(f->texture(), texture) << name << " belongs to another atlas";
                const vx::Rect r = f->rect();
                EXPECT_GT(r.size.width, 0) << name;
                EXPECT_GT(r.size.height, 0) << name;
                EXPECT_GE(r.origin.x, 0) << name;
                EXPECT_GE(r.origin.y, 0) << name;
                EXPECT_LE(r.origin.x + r.size.width, texture->width()) << name;
                EXPECT_LE(r.origin.y + r.size.height, texture->height()) << name;
            });
        }
    }
}

TEST_F(GeneratedContent, NumberedSequencesAreLongEnoughForTheirUsers) {
    for (const AtlasSpec& atlas : kAtlases) {
        for (const FrameSet& set : atlas.frames) {
            if (set.first == 0) continue;
            for (const char* prefix : kLanguagePrefixes) {
                std::string format = set.pattern;
                if (set.perLanguage) format.replace(format.find("%s"), 2, prefix);
                const auto found = frames().sequence(format.c_str(), set.first, 32);
                EXPECT_GE(static_cast<int>(found.size()), set.minCount) << format << " from " << set.first;
                if (!set.perLanguage) break;
            }
        }
    }
}

TEST_F(GeneratedContent, BankingSetsHaveAnOddCountWithLevelFlightInTheMiddle) {
    for (const char* stem : {"PC_Plane", "NPC_Plane"}) {
        for (int plane = 1; plane <= 6; ++plane) {
            char format[64];
            std::snprintf(format, sizeof format, "%s%02d_%%04d.png", stem, plane);
            const size_t count = frames().sequence(format, 1, 32).size();
            EXPECT_GE(count, 7u) << format;
            EXPECT_EQ(count % 2, 1u) << format;
        }
    }
}

// The screens place labels and buttons at spots worked out for these sizes; a picture that changes
// size moves every spot on it.
TEST_F(GeneratedContent, PicturesWithSpotsHaveTheSizesTheSpotsWereMadeFor) {
    namespace l = vx::content::layout;
    const struct {
        const char* frame;
        l::Size size;
    } cases[] = {
        {"GameBG.png", l::kHud},
        {"HP.png", l::kHpBar},
        {"Pause.png", l::kPause},
        {"SupperBomb.png", l::kBombButton},
        {"PauseBG.png", l::kPausePanel},
        {"EN_BackMain.png", l::kPauseButton},
        {"CN_Continue.png", l::kPauseButton},
        {"EN_ScoreTitle.png", l::kScoreTitle},
        {"CN_FailScoreTitle.png", l::kScoreTitle},
        {"NPCScore.png", l::kKillTable},
        {"EN_LevelStar.png", l::kRating},
        {"ScoreStar.png", l::kStar},
        {"EN_Title.png", l::kTitle},
        {"CN_NewGame.png", l::kCarouselEntry},
        {"EN_Exit.png", l::kCarouselEntry},
        {"LeftArrow.png", l::kArrow},
        {"EN_ISExit.png", l::kExitDialog},
        {"CN_Yes.png", l::kDialogButton},
        {"EN_TouchBack.png", l::kTouchBack},
        {"CN_Back.png", l::kBack},
        {"Select.png", l::kCheckBox},
        {"Volume_BG.png", l::kSliderTrack},
        {"Volume_bar.png", l::kSliderTrack},
        {"Difficulty_bar.png", l::kSliderTrack},
        {"Volume_Thumb.png", l::kSliderThumb},
        {"Lock.png", l::kLock},
        {"EN_HighScore.png", l::kHighScorePage},
        {"CN_Option.png", l::kOptionPage},
        {"EN_Help.png", l::kHelpPage},
        {"CN_Plane06.png", l::kPlaneButton},
        {"EN_Level08.png", l::kLevelButton},
        {"CN_Mission01.png", l::kMission},
        {"EN_StartGame.png", l::kCornerButton},
        {"CN_ConfigBG.png", l::kConfigPage},
        {"Property_BG.png", l::kPropertyBar},
        {"Property_Top.png", l::kPropertyBar},
        {"Add.png", l::kStepButton},
        {"Reduce.png", l::kStepButton},
        {"MainBG.png", {480, 800}},
        {"LevelMap04.png", {480, 800}},
    };
    for (const auto& c : cases) {
        const vx::SpriteFrame* f = frames().frame(c.frame);
        ASSERT_NE(f, nullptr) << c.frame;
        EXPECT_EQ(f->size(), vx::Size(static_cast<float>(c.size.w), static_cast<float>(c.size.h))) << c.frame;
    }
}

// One pixel of a frame, in the picture's points from its top left (of the whole picture, for a
// frame stored trimmed: what was trimmed away is transparent).
struct Rgba {
    int r, g, b, a;
};
Rgba pixelOf(const vx::SpriteFrame& f, int x, int yFromTop) {
    const vx::Texture* t = f.texture();
    x -= static_cast<int>(f.trimOffset().x);
    yFromTop -= static_cast<int>(f.trimOffset().y);
    if (x < 0 || yFromTop < 0 || x >= f.rect().size.width || yFromTop >= f.rect().size.height)
        return {0, 0, 0, 0};
    const size_t at = ((static_cast<size_t>(f.rect().origin.y) + yFromTop) * t->width() +
                       static_cast<size_t>(f.rect().origin.x) + x) *
                      4;
    return {t->pixels()[at], t->pixels()[at + 1], t->pixels()[at + 2], t->pixels()[at + 3]};
}

// A spot a screen puts on a picture: a box in the picture's points from its bottom left.
struct Spot {
    const char* what;
    double x, y, w, h;
};

Spot centred(const char* what, double cx, double cy, double w, double h) {
    return {what, cx - w / 2, cy - h / 2, w, h};
}

// Is this pixel part of a drawn line (a border, a rule) rather than the dark plate under it?
bool lineLike(Rgba p) {
    return (p.r + p.g + p.b) * p.a / 255 > 100;
}

// The inside of a page's border as drawn: the first points past the lines along its middle row
// and column, and the title band's foot at the top.
vx::content::layout::Frame measuredFrame(const vx::SpriteFrame& f) {
    const int w = static_cast<int>(f.size().width), h = static_cast<int>(f.size().height);
    vx::content::layout::Frame inside{0, 0, static_cast<double>(w), h - vx::content::layout::kPageBand};
    for (int x = 0; x < 14; ++x) {
        if (lineLike(pixelOf(f, x, h / 2))) inside.left = x + 1;
        if (lineLike(pixelOf(f, w - 1 - x, h / 2))) inside.right = w - 1 - x;
    }
    for (int y = 0; y < 14; ++y) {
        if (lineLike(pixelOf(f, w / 2, h - 1 - y))) inside.bottom = y + 1;
    }
    return inside;
}

// Labels, wells, boxes and buttons the screens place on a page sit a few points inside the lines
// the page draws around itself and below its title band.
TEST_F(GeneratedContent, SpotsSitWellInsideTheirPagesFrames) {
    namespace l = vx::content::layout;
    std::vector<Spot> highScores{{"total", l::kScoreLabelX, l::kTotalLabelY, 105, 19}};
    for (int n = 1; n <= 8; ++n) {
        highScores.push_back(
            {"level row", l::kScoreLabelX, l::kLevelLabelY - l::kLevelLabelStep * (n - 1), 105, 19});
    }
    std::vector<Spot> options;
    for (const double* box :
         {l::kMusicBox, l::kEffectsBox, l::kTouchBox, l::kTiltBox, l::kRunBox, l::kDoubleBox}) {
        options.push_back(centred("check box", box[0], box[1], 38, 38));
    }
    for (double y : {l::kMusicSliderY, l::kEffectsSliderY, l::kDifficultySliderY}) {
        options.push_back(centred("slider", l::kOptionPage.w / 2.0, y, l::kSliderTrack.w + l::kSliderThumb.w,
                                  l::kSliderThumb.h));
    }
    const double configX = l::kConfigPage.w / 2.0;
    std::vector<Spot> config{{"total points", l::kConfigTotalLabel[0], l::kConfigTotalLabel[1], 30, 19},
                             {"free points", l::kConfigFreeLabel[0], l::kConfigFreeLabel[1], 30, 19}};
    for (double y : l::kConfigRowY) {
        config.push_back(centred("bar", configX, y, l::kPropertyBar.w, l::kPropertyBar.h));
        config.push_back(centred("reduce", configX - l::kConfigStepX, y, l::kStepButton.w, l::kStepButton.h));
        config.push_back(centred("add", configX + l::kConfigStepX, y, l::kStepButton.w, l::kStepButton.h));
    }
    const struct {
        const char* frame;
        std::vector<Spot> spots;
    } pages[] = {
        {"EN_HighScore.png", highScores}, {"CN_HighScore.png", highScores}, {"EN_Option.png", options},
        {"CN_ConfigBG.png", config},      {"EN_ConfigBG.png", config},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.frame);
        const vx::SpriteFrame* f = frames().frame(page.frame);
        ASSERT_NE(f, nullptr);
        const l::Frame inside = measuredFrame(*f);
        EXPECT_GT(inside.left, 0) << "no border found";
        for (const Spot& s : page.spots) {
            SCOPED_TRACE(testing::Message() << s.what << " at (" << s.x << ", " << s.y << ")");
            const double m = l::kFitMargin;
            EXPECT_GE(s.x - m, inside.left);
            EXPECT_GE(s.y - m, inside.bottom);
            EXPECT_LE(s.x + s.w + m, inside.right);
            EXPECT_LE(s.y + s.h + m, inside.top);
        }
    }
}

// Words on the options and help pages keep kPageTextInset from the page's edges, and on the options
// page the item column's words keep a column gap from the steering boxes, in both languages.
TEST_F(GeneratedContent, PageWordsKeepClearOfTheEdgesAndTheColumnBefore) {
    namespace l = vx::content::layout;
    const int inset = static_cast<int>(l::kPageTextInset);
    for (const char* name : {"EN_Option.png", "CN_Option.png", "EN_Help.png", "CN_Help.png"}) {
        SCOPED_TRACE(name);
        const vx::SpriteFrame* f = frames().frame(name);
        ASSERT_NE(f, nullptr);
        const l::Frame inside = measuredFrame(*f);
        const int w = static_cast<int>(f->size().width), h = static_cast<int>(f->size().height);
        // Rows below the title band and above the inner line's rounded corners.
        const int top = static_cast<int>(l::kPageBand) + 2, bottom = h - 22;
        int sides = 0, foot = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = static_cast<int>(inside.left); x < inset; ++x) sides += lineLike(pixelOf(*f, x, y));
            for (int x = w - inset + 1; x < static_cast<int>(inside.right); ++x)
                sides += lineLike(pixelOf(*f, x, y));
        }
        for (int y = h - inset + 1; y < h - static_cast<int>(inside.bottom); ++y) {
            for (int x = 22; x < w - 22; ++x) foot += lineLike(pixelOf(*f, x, y));
        }
        EXPECT_EQ(sides, 0) << "word pixels within " << inset << " points of a side";
        EXPECT_EQ(foot, 0) << "word pixels within " << inset << " points of the foot";
        if (name[3] != 'O') continue;
        int gap = 0;
        for (const double* box : {l::kTouchBox, l::kTiltBox}) {
            const int right = static_cast<int>(box[0]) + 19 + 1, cy = h - static_cast<int>(box[1]);
            for (int y = cy - 12; y <= cy + 12; ++y) {
                for (int x = right + 1; x < right + static_cast<int>(l::kColumnGap); ++x)
                    gap += lineLike(pixelOf(*f, x, y));
            }
        }
        EXPECT_EQ(gap, 0) << "item words within a column gap of the steering boxes";
    }
}

// The kill table's labels (77 x 14 from their bottom left, four columns 110 apart) sit between its
// rules, and each unit's picture keeps inside its own column: the gutters between the columns and
// the strip past the last one show only the sheet.
TEST_F(GeneratedContent, KillTableIconsKeepToTheirColumns) {
    namespace l = vx::content::layout;
    const vx::SpriteFrame* f = frames().frame("NPCScore.png");
    ASSERT_NE(f, nullptr);
    const int h = l::kKillTable.h;
    const double rows[3] = {225, 100, 8};
    for (double y : rows) {
        EXPECT_GE(y - l::kFitMargin, l::kKillTableFrame.bottom);
        EXPECT_LE(y + 14 + l::kFitMargin, l::kKillTableFrame.top);
    }
    EXPECT_LE(330 + 77 + l::kFitMargin, l::kKillTable.w);
    int strays = 0;
    for (int col = 0; col < 4; ++col) {
        const int from = col * 110 + 77 + 1, to = std::min(col * 110 + 110, l::kKillTable.w);
        for (int x = from; x < to; ++x) {
            // Between the rules.
            for (int y = h - static_cast<int>(l::kKillTableFrame.top); y < h; ++y) {
                strays += lineLike(pixelOf(*f, x, y));
            }
        }
    }
    EXPECT_EQ(strays, 0) << "picture pixels outside their columns";
}

// The side entries of the main menu's carousel are drawn at 0.6 of their size, partly under the
// arrows: left of the centre at x 48, right of it at 432, both 10.8 lower than the centre (y 80);
// the arrows at x 94 and 380. Whatever an entry's words are, none of them may fall under an arrow.
TEST_F(GeneratedContent, CarouselWordsClearTheArrowsOnEitherSide) {
    namespace l = vx::content::layout;
    const vx::SpriteFrame* leftArrow = frames().frame("LeftArrow.png");
    const vx::SpriteFrame* rightArrow = frames().frame("RightArrow.png");
    ASSERT_TRUE(leftArrow && rightArrow);
    const double ew = l::kCarouselEntry.w, eh = l::kCarouselEntry.h, aw = l::kArrow.w, ah = l::kArrow.h;
    const double scale = 0.6, sideY = 80 - 0.15 * eh;
    // Is screen point (sx, sy) on an arrow's ink, or within 2 points of it?
    auto underArrow = [&](double sx, double sy) {
        for (const auto& [arrow, ax] : {std::pair{leftArrow, 94.0}, std::pair{rightArrow, 380.0}}) {
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const int px = static_cast<int>(std::floor(sx - (ax - aw / 2))) + dx;
                    const int py = static_cast<int>(std::floor((80 + ah / 2) - sy)) + dy;
                    if (px < 0 || py < 0 || px >= aw || py >= ah) continue;
                    if (pixelOf(*arrow, px, py).a > 24) return true;
                }
            }
        }
        return false;
    };
    for (const char* lang : {"EN_", "CN_"}) {
        SCOPED_TRACE(lang);
        std::vector<const vx::SpriteFrame*> entries;
        for (const char* name : {"NewGame.png", "HighScores.png", "Options.png", "Helps.png", "Exit.png"}) {
            entries.push_back(frames().frame(std::string(lang) + name));
            ASSERT_NE(entries.back(), nullptr) << name;
        }
        int words = 0, covered = 0;
        for (int y = 0; y < eh; ++y) {
            for (int x = 0; x < ew; ++x) {
                // The plates are alike: where the entries differ, there are words.
                const Rgba first = pixelOf(*entries[0], x, y);
                bool differ = false;
                for (const vx::SpriteFrame* e : entries) {
                    const Rgba p = pixelOf(*e, x, y);
                    differ |=
                        std::abs(p.r - first.r) + std::abs(p.g - first.g) + std::abs(p.b - first.b) > 60;
                }
                if (!differ) continue;
                ++words;
                const double ox = (x + 0.5 - ew / 2) * scale, oy = (eh / 2 - y - 0.5) * scale;
                covered += underArrow(48 + ox, sideY + oy) || underArrow(432 + ox, sideY + oy);
            }
        }
        EXPECT_GT(words, 500);
        EXPECT_EQ(covered, 0) << "word pixels under an arrow";
    }
}

// The battle stacks two copies of the map and moves the lower one on top when it has left the
// screen, so the top row must continue the bottom row as smoothly as any row continues the next.
TEST_F(GeneratedContent, MapsTileVerticallyWithoutASeam) {
    for (const char* name : {"LevelMap01.png", "LevelMap02.png", "LevelMap03.png", "LevelMap04.png"}) {
        const vx::SpriteFrame* f = frames().frame(name);
        ASSERT_NE(f, nullptr) << name;
        const vx::Texture* t = f->texture();
        const int x0 = static_cast<int>(f->rect().origin.x), y0 = static_cast<int>(f->rect().origin.y);
        const int w = static_cast<int>(f->rect().size.width), h = static_cast<int>(f->rect().size.height);
        auto rowDifference = [&](int a, int b) {
            double sum = 0;
            for (int x = 0; x < w; ++x) {
                for (int c = 0; c < 3; ++c) {
                    const auto pa =
                        t->pixels()[((static_cast<size_t>(y0 + a)) * t->width() + x0 + x) * 4 + c];
                    const auto pb =
                        t->pixels()[((static_cast<size_t>(y0 + b)) * t->width() + x0 + x) * 4 + c];
                    sum += std::abs(static_cast<int>(pa) - static_cast<int>(pb));
                }
            }
            return sum / (w * 3);
        };
        // The seam may be no sharper than the sharpest one percent of the map's own row-to-row steps
        // (field borders, shores, tree edges).
        std::vector<double> steps;
        for (int y = 1; y < h; ++y) steps.push_back(rowDifference(y - 1, y));
        std::sort(steps.begin(), steps.end());
        EXPECT_LE(rowDifference(h - 1, 0), steps[steps.size() * 99 / 100]) << name;
    }
}

TEST(ContentNames, EveryNameIsListedOnce) {
    std::set<std::string> seen;
    for (const AtlasSpec& atlas : kAtlases) {
        for (const FrameSet& set : atlas.frames) {
            forEachName(set, [&](const std::string& name, const FrameSet&, int, int) {
                EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
            });
        }
    }
}

TEST(ContentFiles, LooseFilesHaveTheirSizesAndFontsTheirGlyphGrid) {
    vx::TextureCache::shared().setResourceRoot(kRoot);
    for (const LooseFile& file : kLooseFiles) {
        SCOPED_TRACE(file.path);
        const vx::Texture* t = vx::TextureCache::shared().addImage(file.path);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), file.width);
        EXPECT_EQ(t->height(), file.height);
    }
    // Eleven glyphs "/0123456789": 11 x 14 and 15 x 19 points each.
    EXPECT_EQ(std::string(kNumberGlyphs).size(), 11u);
    const struct {
        const char* path;
        int glyphW, glyphH;
    } fonts[] = {{"font/Number_20.png", 11, 14}, {"font/Number_32.png", 15, 19}};
    for (const auto& font : fonts) {
        const vx::Texture* t = vx::TextureCache::shared().addImage(font.path);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), font.glyphW * 11) << font.path;
        EXPECT_EQ(t->height(), font.glyphH) << font.path;
        // Every glyph cell has ink.
        for (int g = 0; g < 11; ++g) {
            int ink = 0;
            for (int y = 0; y < t->height(); ++y) {
                for (int x = g * font.glyphW; x < (g + 1) * font.glyphW; ++x) {
                    ink += t->pixels()[(static_cast<size_t>(y) * t->width() + x) * 4 + 3] > 128;
                }
            }
            EXPECT_GT(ink, 6) << font.path << " glyph " << kNumberGlyphs[g];
        }
    }
}

struct Decoded {
    double seconds = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved
};

Decoded decode(const std::string& path) {
    Decoded out;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return out;
    out.seconds = ov_time_total(&file, -1);
    out.channels = ov_info(&file, -1)->channels;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n <= 0) break;
        for (long i = 0; i < n; ++i) {
            for (int c = 0; c < out.channels; ++c) out.samples.push_back(pcm[c][i]);
        }
    }
    ov_clear(&file);
    return out;
}

TEST(ContentSounds, EverySoundDecodesWithinItsLengthAndIsAudible) {
    for (const SoundSpec& sound : kSounds) {
        SCOPED_TRACE(sound.path);
        const Decoded d = decode(kRoot + "/" + sound.path);
        ASSERT_GT(d.channels, 0) << "not an Ogg Vorbis file";
        EXPECT_GE(d.seconds, sound.minSeconds);
        EXPECT_LE(d.seconds, sound.maxSeconds);
        float peak = 0;
        for (float s : d.samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.2f);
        EXPECT_LE(peak, 1.0f);
    }
}

// A sound off centre wastes headroom on one side and thumps when it starts or stops; the music
// plays for minutes on end, so it is held to a tighter bound than the short effects.
TEST(ContentSounds, EverySoundIsCentredOnZero) {
    for (const SoundSpec& sound : kSounds) {
        SCOPED_TRACE(sound.path);
        const Decoded d = decode(kRoot + "/" + sound.path);
        ASSERT_GT(d.channels, 0);
        const size_t frames = d.samples.size() / static_cast<size_t>(d.channels);
        for (int c = 0; c < d.channels; ++c) {
            double sum = 0;
            for (size_t i = 0; i < frames; ++i) sum += d.samples[i * d.channels + c];
            EXPECT_LE(std::fabs(sum / frames), sound.music ? 0.001 : 0.005) << "channel " << c;
        }
    }
}

TEST(ContentSounds, MusicJoinsItsOwnStartWithoutAClick) {
    for (const SoundSpec& sound : kSounds) {
        if (!sound.music) continue;
        SCOPED_TRACE(sound.path);
        const Decoded d = decode(kRoot + "/" + sound.path);
        ASSERT_GT(d.samples.size(), 1000u);
        const size_t frames = d.samples.size() / static_cast<size_t>(d.channels);
        // The step across the loop point against the ordinary sample-to-sample steps: a click stands out.
        std::vector<float> steps;
        for (size_t i = 1; i < frames; ++i) {
            steps.push_back(std::fabs(d.samples[i * d.channels] - d.samples[(i - 1) * d.channels]));
        }
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 995 / 1000, steps.end());
        const float ordinary = steps[steps.size() * 995 / 1000];
        for (int c = 0; c < d.channels; ++c) {
            const float seam = std::fabs(d.samples[c] - d.samples[(frames - 1) * d.channels + c]);
            EXPECT_LE(seam, ordinary) << "channel " << c;
        }
    }
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ContentGenerator, SecondRunWritesTheSameBytes) {
    const fs::path again = fs::temp_directory_path() / ("vantorix-content-" + std::to_string(::getpid()));
    fs::remove_all(again);
    const std::string command =
        std::string(VX_TEST_BIN_DIR) + "/vantorix_content " + again.string() + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(again)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), again);
        EXPECT_EQ(readAll(entry.path()), readAll(fs::path(kRoot) / relative)) << relative;
        ++compared;
    }
    EXPECT_GT(compared, 40);
    fs::remove_all(again);
}

}  // namespace
