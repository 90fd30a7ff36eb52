// Main menu, plane and level selection, mission briefings, the menu pages and the fighter setup.

#include <cmath>
#include <string>

#include "Layout.h"
#include "art/Registry.h"
#include "art/Shared.h"
#include "art/UiKit.h"

namespace vx::content {

namespace {

using namespace layout;

}  // namespace

// The wings and the name: the menu's title and the loading screen share them, so the title stays
// put through the fade from one to the other.
void drawTitleEmblem(cairo_t* cr) {
    // The loop mirrors one wing about the picture's centre line. Both halves share the edge at x =
    // kTitle.w / 2, from y 40 to 84, so they must keep those inner points in common or a gap opens
    // between them.
    for (int side : {-1, 1}) {
        polygon(cr, {{kTitle.w / 2.0, 40},
                     {kTitle.w / 2.0 + side * 210, 88},
                     {kTitle.w / 2.0 + side * 200, 104},
                     {kTitle.w / 2.0, 84}});
        linear(cr, 0, 40, 0, 104, {{0, hex(0xFFC65A, 0.95)}, {1, hex(0xC0561A, 0.95)}});
        cairo_fill_preserve(cr);
        setColor(cr, hex(0x10203A));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    Lettering style;
    style.top = hex(0xFFFFFF);
    style.bottom = hex(0x8FC8FF);
    style.outline = hex(0x0A1830);
    style.outlineWidth = 4.5;
    // Drawn last, so the letters lie over the seam where the two wings meet. The name is sized for
    // the title's width less 30, which leaves 15 points a side for its outline.
    letter(cr, "VANTORIX", Font::Sans, fitText(cr, "VANTORIX", Font::Sans, 66, kTitle.w - 30), kTitle.w / 2.0,
           70, Align::Centre, style);
}

namespace {

// The emblem goes down first and the subtitle stands under it at y 138. The subtitle's size of 26
// is used as it is, not fitted, so a longer wording has to be checked against kTitle.w.
Image titleLogo(int lang) {
    Image image(kTitle.w, kTitle.h);
    Pen cr(image);
    drawTitleEmblem(cr);
    Lettering sub;
    sub.top = hex(0xFFF2C0);
    sub.bottom = hex(0xFFAA3A);
    sub.outline = hex(0x0A1830);
    sub.outlineWidth = 3;
    const Font font = fontForLanguage(lang);
    letter(cr, words::kSubtitle.in(lang), font, 26, kTitle.w / 2.0, 138, Align::Centre, sub);
    return image;
}

// A carousel entry: its words keep between kCarouselWordsLeft and kCarouselWordsRight, on two lines
// when one would be too small, so the arrows never cover them when the entry sits at a side.
// Speed stripes, the same on every entry, fill the plate's ends.
Image carouselEntry(const Words& words, int lang) {
    const double w = kCarouselEntry.w, h = kCarouselEntry.h;
    Image image(kCarouselEntry.w, kCarouselEntry.h);
    Pen cr(image);
    buttonPlate(cr, 0, 0, w, h, Tone::Normal);
    // The words and stripes centre 2.5 points above the picture's middle. rateButton and
    // stepButton take off the same 5, so lettering sits at a matching height on these plates.
    const double cy = (h - 5) / 2.0;
    for (int side : {-1, 1}) {
        for (int k = 0; k < 3; ++k) {
            // The lengths are 26, 19 and 12, and the start moves in by 7 as the length drops by 7.
            // On the left the stripes therefore all end at x 42, and on the right they all start
            // at w - 42: the edge facing the words is straight and the outer edge is stepped.
            const double len = 26 - k * 7, x = side < 0 ? 16 + k * 7 : w - 16 - k * 7 - len;
            roundedRect(cr, x, cy - 9 + k * 8, len, 3, 1.5);
            setColor(cr, withAlpha(palette::kUiAccent, 0.75 - k * 0.15));
            cairo_fill(cr);
        }
    }
    const Font font = fontForLanguage(lang);
    const double zone = kCarouselWordsRight - kCarouselWordsLeft - 4,
                 cx = (kCarouselWordsLeft + kCarouselWordsRight) / 2;
    const std::string text = words.in(lang);
    // The size the whole text would get on one line, with 24 as the wish. It decides below between
    // one line and two.
    const double single = fitText(cr, text, font, 24, zone);
    // Two lines break at the space; Chinese words have none and break after half their characters
    // (three bytes each in UTF-8).
    size_t breakAt = text.find(' '), resume = breakAt + 1;
    constexpr size_t kCjkBytes = 3;
    // The divisions run left to right in whole numbers, so the cut falls on a character boundary:
    // 12 bytes give 12 / 3 / 2 * 3 = 6, two characters a line, and 15 bytes also give 6, two and
    // then three. This holds for text made wholly of three-byte characters. Setting resume equal
    // to breakAt drops nothing between the lines and also marks this case for the test below.
    if (lang == 1 && breakAt == std::string::npos && text.size() >= 2 * kCjkBytes)
        resume = breakAt = text.size() / kCjkBytes / 2 * kCjkBytes;
    // A loss of up to two points from 24 is accepted to keep one line. Text with nowhere to break
    // stays on one line however small it comes out.
    if (single >= 22 || breakAt == std::string::npos) {
        letter(cr, text, font, single, cx, cy, Align::Centre);
        return image;
    }
    // Two characters a line leave room for larger words, which the side entries need at 0.6.
    const bool byCharacters = resume == breakAt;
    // The distance from the middle grows with the letters: lines of up to 28 stand 30 points
    // apart, lines of up to 21 stand 22 apart. Change size and distance together or the lines will
    // touch.
    const double largest = byCharacters ? 28 : 21, apart = byCharacters ? 15 : 11;
    const std::string first = text.substr(0, breakAt), second = text.substr(resume);
    // Both lines take the smaller of their two fitted sizes, so they match and the longer one
    // still fits the zone.
    const double size =
        std::min(fitText(cr, first, font, largest, zone), fitText(cr, second, font, largest, zone));
    letter(cr, first, font, size, cx, cy - apart, Align::Centre);
    letter(cr, second, font, size, cx, cy + apart, Align::Centre);
    return image;
}

// One outline serves both directions: d flips the x offsets. For the right arrow the tip is 18
// points right of the middle, the tails 14 left of it and the notch 6 left; for the left arrow
// these are mirrored.
Image arrow(bool right) {
    Image image(kArrow.w, kArrow.h);
    Pen cr(image);
    const double cx = kArrow.w / 2.0, cy = kArrow.h / 2.0, d = right ? 1 : -1;
    polygon(cr, {{cx - d * 14, cy - 24}, {cx + d * 18, cy}, {cx - d * 14, cy + 24}, {cx - d * 6, cy}});
    setColor(cr, hex(0x000000, 0.35));
    cairo_save(cr);
    cairo_translate(cr, 2, 3);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    polygon(cr, {{cx - d * 14, cy - 24}, {cx + d * 18, cy}, {cx - d * 14, cy + 24}, {cx - d * 6, cy}});
    linear(cr, 0, cy - 24, 0, cy + 24, {{0, hex(0xFFE08A)}, {1, hex(0xE07A1A)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x10203A));
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    return image;
}

// Yes and No are pictures of their own, registered in addMenus, so this one carries just the plate
// and the question and leaves the room below free. The question's size is fixed at 26.
Image exitDialog(int lang) {
    Image image(kExitDialog.w, kExitDialog.h);
    Pen cr(image);
    pagePlate(cr, kExitDialog.w, kExitDialog.h, "", lang);
    // The question fills the upper half; Yes and No sit on the lower half.
    label(cr, words::kExitQuestion.in(lang), lang, 26, kExitDialog.w / 2.0, kExitDialog.h * 0.3,
          Align::Centre);
    return image;
}

// Starts from a finished button plate and draws on top of it with a second Pen, so the star and
// the words can be placed side by side instead of centred.
Image rateButton(int lang) {
    Image image = buttonImage(kRateButton.w, kRateButton.h, "", lang, Tone::Normal);
    Pen cr(image);
    star(cr, 26, kRateButton.h / 2.0 - 2, 13, 5.5, 5, 0);
    linear(cr, 0, 10, 0, 40, {{0, hex(0xFFF2A0)}, {1, hex(0xF0A01A)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x3A2000));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    const Font font = fontForLanguage(lang);
    const std::string text = words::kRate.in(lang);
    // The star reaches x 39 (26 + 13), so the words start 7 points after it at 46. Their room of w
    // - 58 ends 12 points before the right edge. Moving the start means changing the room by the
    // same amount.
    letter(cr, text, font, fitText(cr, text, font, 20, kRateButton.w - 58), 46, (kRateButton.h - 5) / 2.0,
           Align::Left);
    return image;
}

Image checkMark() {
    Image image(kCheckBox.w, kCheckBox.h);
    Pen cr(image);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // cairo_stroke uses up the path, so the tick is built afresh for each of the two strokes.
    auto tick = [&] {
        cairo_move_to(cr, 10, 24);
        cairo_line_to(cr, 19, 34);
        cairo_line_to(cr, 37, 11);
    };
    tick();
    setColor(cr, hex(0x0A1830));
    // The dark stroke goes first and is 10 wide; the green one over it is 6 wide, which leaves a
    // dark edge of 2 points all round. In the other order the green would be hidden.
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    tick();
    linear(cr, 0, 10, 0, 36, {{0, hex(0xB8FF9A)}, {1, hex(0x2EC84A)}});
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    return image;
}

// Paints either the empty track or the coloured bar. Both have the size of kSliderTrack, so laid
// one on the other they line up. The colour is read just for the bar.
Image sliderTrack(Color fill, bool filled) {
    Image image(kSliderTrack.w, kSliderTrack.h);
    Pen cr(image);
    const double h = kSliderTrack.h;
    if (!filled) {
        slot(cr, 0.5, 0.5, kSliderTrack.w - 1, h - 1);
        // Nine ticks at the tenths of the width; the two ends are left out because the well's own
        // border stands there.
        for (int k = 1; k < 10; ++k) {
            setColor(cr, withAlpha(palette::kUiEdge, 0.25));
            cairo_rectangle(cr, k * kSliderTrack.w / 10.0, h * 0.3, 1, h * 0.4);
            cairo_fill(cr);
        }
        return image;
    }
    // The bar is set in by 3 points on all sides, so a rim of the well stays visible around it. A
    // corner radius of half its height makes the ends round.
    roundedRect(cr, 3, 3, kSliderTrack.w - 6, h - 6, (h - 6) / 2);
    linear(cr, 0, 3, 0, h - 3, {{0, lighter(fill, 0.4)}, {0.5, fill}, {1, darker(fill, 0.3)}});
    cairo_fill(cr);
    roundedRect(cr, 6, 5, kSliderTrack.w - 12, (h - 6) * 0.35, 3);
    setColor(cr, hex(0xFFFFFF, 0.3));
    cairo_fill(cr);
    return image;
}

Image sliderThumb() {
    Image image(kSliderThumb.w, kSliderThumb.h);
    Pen cr(image);
    // The middle is taken from the width and used for y as well, so the picture has to be square.
    // The shadow reaches 19 points below the middle (2 + 17), so it needs at least 38 points a
    // side to stay whole.
    const double c = kSliderThumb.w / 2.0;
    cairo_arc(cr, c + 1, c + 2, 17, 0, 2 * M_PI);
    setColor(cr, hex(0x000000, 0.35));
    cairo_fill(cr);
    cairo_arc(cr, c, c, 17, 0, 2 * M_PI);
    // The inner circle sits 6 points up and left of the middle, which puts the bright spot there
    // and makes the disc look like a ball lit from the upper left.
    radial2(cr, c - 6, c - 6, 1, c, c, 17, {{0, hex(0xFFFFFF)}, {0.5, hex(0xC8D4E0)}, {1, hex(0x6A7A8A)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x10203A));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, 7, 0, 2 * M_PI);
    setColor(cr, palette::kUiAccent);
    cairo_fill(cr);
    return image;
}

Image lock() {
    Image image(kLock.w, kLock.h);
    Pen cr(image);
    const double cx = kLock.w / 2.0;
    // With y running down, going from 0 to pi by falling angles passes over the top, which gives
    // the shackle's arch. Plain cairo_arc with the same angles would draw the lower half.
    cairo_arc_negative(cr, cx, 19, 11, 0, M_PI);
    setColor(cr, hex(0x0A1830));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_arc_negative(cr, cx, 19, 11, 0, M_PI);
    setColor(cr, hex(0xC8D0D8));
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    // The body starts at y 19, the height of the arch's ends, and is painted after the shackle so
    // that it hides them.
    roundedRect(cr, 4, 19, kLock.w - 8, kLock.h - 22, 5);
    linear(cr, 0, 19, 0, kLock.h, {{0, hex(0xFFD86A)}, {1, hex(0xC0801A)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x3A2000));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The round hole and the slot under it are two subpaths of one fill. Both run the same way
    // round, so under cairo's default winding rule their overlap is filled, not cut out.
    cairo_arc(cr, cx, 30, 4, 0, 2 * M_PI);
    cairo_rectangle(cr, cx - 1.8, 30, 3.6, 9);
    setColor(cr, hex(0x3A2000));
    cairo_fill(cr);
    return image;
}

// plane counts from 1, since the name and weapon tables are read at plane - 1; 0 would read before
// their start.
Image planeButton(int plane, int lang) {
    Image image(kPlaneButton.w, kPlaneButton.h);
    Pen cr(image);
    buttonPlate(cr, 0, 0, kPlaneButton.w, kPlaneButton.h, Tone::Normal);
    // A round hangar pad where the plane's animation is shown (centred at x 75).
    cairo_arc(cr, 75, kPlaneButton.h / 2.0 - 2, 38, 0, 2 * M_PI);
    radial(cr, 75, kPlaneButton.h / 2.0 - 2, 4, 38, {{0, hex(0x3C6A98, 0.9)}, {1, hex(0x0A1626, 0.9)}});
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(palette::kUiEdge, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const Font font = fontForLanguage(lang);
    const std::string name = kPlaneNames[plane - 1].in(lang);
    // The pad covers x 37 to 113, so the lettering begins clear of it. The name is fitted to 230
    // points and ends by x 368; the weapon line below keeps its fixed size of 17.
    letter(cr, name, font, fitText(cr, name, font, 30, 230), 138, 34, Align::Left);
    label(cr, kPlaneWeapons[plane - 1].in(lang), lang, 17, 140, 66, Align::Left, hex(0xFFE2A0),
          hex(0xFFB040));
    return image;
}

// A small emblem of each map's ground for the level buttons.
void mapThumb(cairo_t* cr, int map, double cx, double cy, double r) {
    // The picture is fitted into a box much larger than the circle, so the circle shows a patch of
    // ground and not the whole map. With r = 24 the box is 144 by 240, centred 28.8 points below
    // the circle's middle, and the patch comes from a little above the picture's centre.
    const Image& picture = mapPicture(map);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    drawFitted(cr, picture, cx, cy + r * 1.2, r * 6, r * 10);
    cairo_restore(cr);
    // The clip used up the first circle, so it is drawn again for the ring. The restore has to
    // come before it, or the clip would cut away the outer half of the line.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColor(cr, withAlpha(palette::kUiEdge, 0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

int mapOfLevel(int level) {
    // Levels 1 to 4 take maps 1 to 4, and 5 to 7 start again with maps 1 to 3. Level 8, the
    // endless one, is named apart, so its map stays 4 even if the formula for the others changes.
    return level == 8 ? 4 : (level - 1) % 4 + 1;
}

// Levels count from 1, and 8 is the endless battle: it gets the accent plate and its own title,
// and no second line. kLevelNames is therefore read here for levels 1 to 7.
Image levelButton(int level, int lang) {
    Image image(kLevelButton.w, kLevelButton.h);
    Pen cr(image);
    buttonPlate(cr, 0, 0, kLevelButton.w, kLevelButton.h, level == 8 ? Tone::Accent : Tone::Normal);
    mapThumb(cr, mapOfLevel(level), 40, kLevelButton.h / 2.0 - 2, 24);
    const Font font = fontForLanguage(lang);
    // Chinese puts the number between two characters, "第3关", where English puts it last, "LEVEL
    // 3", so the heading is built per language instead of adding the number to a fixed word.
    const std::string head =
        level == 8 ? std::string(words::kEndless.in(lang))
                   : (lang == 1 ? "第" + std::to_string(level) + "关" : "LEVEL " + std::to_string(level));
    letter(cr, head, font, 24, 78, 24, Align::Left);
    if (level != 8)
        label(cr, kLevelNames[level - 1].in(lang), lang, 16, 80, 50, Align::Left, hex(0xFFE2A0),
              hex(0xFFB040));
    return image;
}

// Level 8 skips kLevelNames here too, but the briefing at the bottom is read for it, so kBriefings
// needs an entry with two lines for all eight levels.
Image mission(int level, int lang) {
    Image image(kMission.w, kMission.h);
    Pen cr(image);
    const std::string head = level == 8 ? std::string(words::kEndless.in(lang))
                                        : std::string(words::kMission.in(lang)) + " " + std::to_string(level);
    pagePlate(cr, kMission.w, kMission.h, head, lang);
    if (level != 8)
        label(cr, kLevelNames[level - 1].in(lang), lang, 22, kMission.w / 2.0, 80, Align::Centre,
              hex(0xFFE2A0), hex(0xFFB040));
    // Reconnaissance photo of the battle ground.
    const double px = 30, py = 104, pw = kMission.w - 60, ph = 230;
    cairo_save(cr);
    roundedRect(cr, px, py, pw, ph, 8);
    cairo_clip(cr);
    const Image& map = mapPicture(mapOfLevel(level));
    // The shift comes before the scaling, so 120 counts in page points. The map is scaled to the
    // photo's width and shown from 120 to 350 points below its top; a map less than 350 tall at
    // that scale would leave the foot of the photo bare.
    cairo_translate(cr, px, py - 120);
    cairo_scale(cr, pw / map.width(), pw / map.width());
    cairo_set_source_surface(cr, map.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    // The restore above dropped the map's scaling along with the clip, so the rounded clip is set
    // again. The grid is then drawn in page points and its lines keep their width of 1 whatever
    // the map's size.
    cairo_save(cr);
    roundedRect(cr, px, py, pw, ph, 8);
    cairo_clip(cr);
    // Grid and target marks.
    setColor(cr, hex(0xFFFFFF, 0.18));
    cairo_set_line_width(cr, 1);
    for (double x = px; x < px + pw; x += 34) {
        cairo_move_to(cr, x, py);
        cairo_line_to(cr, x, py + ph);
    }
    for (double y = py; y < py + ph; y += 34) {
        cairo_move_to(cr, px, y);
        cairo_line_to(cr, px + pw, y);
    }
    // All grid lines are gathered into one path and stroked once, so the crossings are no brighter
    // than the lines. Separate strokes with this see-through white would add up there.
    cairo_stroke(cr);
    cairo_restore(cr);
    roundedRect(cr, px, py, pw, ph, 8);
    setColor(cr, withAlpha(palette::kUiEdge, 0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The target is decoration: it stands at the same place in the photo for all levels and is not
    // taken from the map.
    const double tx = px + pw * 0.62, ty = py + ph * 0.38;
    setColor(cr, hex(0xFF4A3A, 0.95));
    cairo_set_line_width(cr, 2.5);
    cairo_arc(cr, tx, ty, 16, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 2;
        // Four short lines a quarter turn apart run from 10 to 24 points from the middle. They
        // cross the ring at 16 and leave the centre open.
        cairo_move_to(cr, tx + std::cos(a) * 10, ty + std::sin(a) * 10);
        cairo_line_to(cr, tx + std::cos(a) * 24, ty + std::sin(a) * 24);
    }
    cairo_stroke(cr);
    for (int line = 0; line < 2; ++line) {
        const std::string text = kBriefings[level - 1][line].in(lang);
        // The two lines are fitted one by one, so a long one may come out smaller than the other.
        const double size = fitText(cr, text, fontForLanguage(lang), 19, kMission.w - 40);
        label(cr, text, lang, size, kMission.w / 2.0, 372 + line * 36, Align::Centre);
    }
    return image;
}

Image highScorePage(int lang) {
    Image image(kHighScorePage.w, kHighScorePage.h);
    Pen cr(image);
    const double h = kHighScorePage.h;
    // The lowest row's label sits 8 points above the page's bottom edge: no inner line for it to
    // cross, and wells that hug their labels.
    pagePlate(cr, kHighScorePage.w, h, words::kHighScores.in(lang), lang, false);
    // labelY is the bottom of the score label, measured up from the page's foot; adding 9.5 gives
    // the centre line that the name and both wells share. One call draws the whole row.
    auto row = [&](const std::string& text, double labelY, bool big) {
        const double cy = fromBottom(h, labelY + 9.5);
        // The name must stop 14 points before the first score label. The well starts 6 points
        // before that label, so at least 8 points stay free between name and well.
        const double room = kAssistScoreLabelX - 14 - kHighScoreNameX;
        const double size = fitText(cr, text, fontForLanguage(lang), big ? 22 : 18, room);
        label(cr, text, lang, size, kHighScoreNameX, cy, Align::Left, big ? hex(0xFFF2C0) : hex(0xFFFFFF),
              big ? hex(0xFFAA3A) : hex(0xC8DCF0));
        // A score label is 105 points wide and its well adds 6 at both ends. The column heads
        // below are centred with half of that width, 52.5, so the two figures go together.
        slot(cr, kAssistScoreLabelX - 6, cy - 12.5, 105 + 12, 25);
        slot(cr, kScoreLabelX - 6, cy - 12.5, 105 + 12, 25);
    };
    row(words::kTotal.in(lang), kTotalLabelY, true);
    cairo_rectangle(cr, 30, fromBottom(h, 395), kHighScorePage.w - 60, 2);
    setColor(cr, withAlpha(palette::kUiAccent, 0.7));
    cairo_fill(cr);
    // Column heads: assisted battles' bests kept apart from the game's own.
    const double headY = fromBottom(h, 372);
    label(cr, words::kAssisted.in(lang), lang, 14, kAssistScoreLabelX + 52.5, headY, Align::Centre,
          hex(0xD8FFC8), hex(0x7AE07A));
    label(cr, words::kBest.in(lang), lang, 14, kScoreLabelX + 52.5, headY, Align::Centre, hex(0xFFF2C0),
          hex(0xFFAA3A));
    for (int n = 1; n <= 8; ++n) {
        const std::string name =
            n == 8 ? std::string(words::kEndless.in(lang))
                   : (lang == 1 ? "第" + std::to_string(n) + "关" : "LEVEL " + std::to_string(n));
        // Heights count from the foot of the page, so subtracting a step moves a row down: level 1
        // is at kLevelLabelY and the endless row seven steps lower.
        row(name, kLevelLabelY - kLevelLabelStep * (n - 1), false);
    }
    return image;
}

// Draws just the box, 38 points a side; the tick is a picture of its own, made by checkMark.
// optionPage repeats the half side as kBoxHalf, so change both together.
void emptyBox(cairo_t* cr, double cx, double cy) {
    roundedRect(cr, cx - 19, cy - 19, 38, 38, 7);
    linear(cr, 0, cy - 19, 0, cy + 19, {{0, hex(0x02070D)}, {1, hex(0x132436)}});
    cairo_fill_preserve(cr);
    setColor(cr, palette::kUiEdge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A label left of its box ends 32 points before the box's centre; the labels of a group share one
// size, the largest at which the longest fits between its left limit and its box.
double sharedLabelSize(cairo_t* cr, int lang, double size,
                       std::initializer_list<std::pair<const Words*, double>> rows) {
    const Font font = fontForLanguage(lang);
    // The size found so far is the limit for the next row, so it can only fall: rows that allow
    // 19, 16 and 19 give 16. With no rows the given size comes back unchanged.
    for (const auto& [words, room] : rows)
        size = std::min(size, fitText(cr, words->in(lang), font, size, room));
    return size;
}

Image optionPage(int lang) {
    Image image(kOptionPage.w, kOptionPage.h);
    Pen cr(image);
    const double h = kOptionPage.h;
    pagePlate(cr, kOptionPage.w, h, words::kOptions.in(lang), lang);
    // A spot holds x from the left edge and y from the page's foot; the helpers here turn y round
    // with fromBottom. Passing such a y straight to a drawing call would mirror the page.
    auto box = [&](const double spot[2]) { emptyBox(cr, spot[0], fromBottom(h, spot[1])); };
    constexpr double kLabelEnd = 32, kBoxHalf = 19;
    // The width a label may take: for a box at x 200 and a left limit of 40 it is 200 - 32 - 40 =
    // 128. It uses the same kLabelEnd as leftOf, so what is measured is what gets drawn. The label
    // ends 13 points clear of the box.
    auto room = [&](const double spot[2], double leftLimit) { return spot[0] - kLabelEnd - leftLimit; };
    auto leftOf = [&](const double spot[2], const Words& w, double size) {
        label(cr, w.in(lang), lang, size, spot[0] - kLabelEnd, fromBottom(h, spot[1]), Align::Right);
    };
    auto rightOf = [&](const double spot[2], const Words& w) {
        label(cr, w.in(lang), lang, 16, spot[0] + 30, fromBottom(h, spot[1]), Align::Left, hex(0xFFE2A0),
              hex(0xFFB040));
    };
    // The size is settled before either label is drawn, because it depends on both.
    const double soundSize = sharedLabelSize(cr, lang, 19,
                                             {{&words::kMusic, room(kMusicBox, kPageTextInset)},
                                              {&words::kEffects, room(kEffectsBox, kPageTextInset)}});
    box(kMusicBox);
    leftOf(kMusicBox, words::kMusic, soundSize);
    rightOf(kMusicBox, words::kMute);
    box(kEffectsBox);
    leftOf(kEffectsBox, words::kEffects, soundSize);
    rightOf(kEffectsBox, words::kMute);
    label(cr, words::kDifficulty.in(lang), lang, 19, kOptionPage.w / 2.0,
          fromBottom(h, kDifficultySliderY + 40), Align::Centre);
    // The end labels stand 30 points below the slider's line and the heading 40 above it. They
    // follow kDifficultySliderY, but their x positions are fixed numbers and do not follow the
    // page's width.
    label(cr, words::kEasy.in(lang), lang, 14, 90, fromBottom(h, kDifficultySliderY - 30), Align::Left,
          hex(0xB8FF9A), hex(0x5AD05A));
    label(cr, words::kHard.in(lang), lang, 14, 390, fromBottom(h, kDifficultySliderY - 30), Align::Right,
          hex(0xFFB0A0), hex(0xFF5A3A));
    cairo_rectangle(cr, 30, fromBottom(h, 200), kOptionPage.w - 60, 2);
    setColor(cr, withAlpha(palette::kUiAccent, 0.7));
    cairo_fill(cr);
    // Two columns of choices: the item column's words start a column gap right of the steering boxes.
    const double itemLeft = kTouchBox[0] + kBoxHalf + kColumnGap;
    // All four choices share one size across both columns; the one with the tightest fit sets it.
    // The left column is limited by the page's inset, the right one by itemLeft.
    const double choiceSize = sharedLabelSize(cr, lang, 19,
                                              {{&words::kTouch, room(kTouchBox, kPageTextInset)},
                                               {&words::kTilt, room(kTiltBox, kPageTextInset)},
                                               {&words::kAtOnce, room(kRunBox, itemLeft)},
                                               {&words::kDoubleTap, room(kDoubleBox, itemLeft)}});
    label(cr, words::kControl.in(lang), lang, 19, 150, fromBottom(h, 168), Align::Centre, hex(0xFFF2C0),
          hex(0xFFAA3A));
    label(cr, words::kItemUse.in(lang), lang, 19, 340, fromBottom(h, 168), Align::Centre, hex(0xFFF2C0),
          hex(0xFFAA3A));
    box(kTouchBox);
    leftOf(kTouchBox, words::kTouch, choiceSize);
    box(kTiltBox);
    leftOf(kTiltBox, words::kTilt, choiceSize);
    box(kRunBox);
    leftOf(kRunBox, words::kAtOnce, choiceSize);
    box(kDoubleBox);
    leftOf(kDoubleBox, words::kDoubleTap, choiceSize);
    return image;
}

// The mark of an item that can be held for a double tap: a gold disc with "2×" on it.
void doubleTapMark(cairo_t* cr, double cx, double cy) {
    cairo_arc(cr, cx, cy, 10, 0, 2 * M_PI);
    linear(cr, 0, cy - 10, 0, cy + 10, {{0, hex(0xFFF2B0)}, {1, hex(0xE8A020)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x3A2000));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // This lays down the outline of the letters; the colour and fill that follow paint them. The
    // disc's own path is already gone by then, since cairo_stroke cleared it.
    textPathCentred(cr, "2\u00d7", Font::Sans, 10, cx, cy);
    setColor(cr, hex(0x2A1800));
    cairo_fill(cr);
}

// Three blocks from top to bottom: the text lines from y 84, the item table from 240 and the notes
// on held items from 492. The text lines are fitted one by one, while the item names and the notes
// each share a size across their block.
Image helpPage(int lang) {
    Image image(kHelpPage.w, kHelpPage.h);
    Pen cr(image);
    pagePlate(cr, kHelpPage.w, kHelpPage.h, words::kHelp.in(lang), lang);
    const Font font = fontForLanguage(lang);
    // The lettering's outline reaches a point or two past the glyphs.
    const double textLeft = kPageTextInset + 2, textRight = kHelpPage.w - kPageTextInset - 2;
    static const Words kLines[] = {
        {"Drag anywhere to fly: your plane follows", "在屏幕上拖动手指，战机随之移动，"},
        {"just above your finger and fires by itself.", "机炮会自动开火。"},
        {"Hits fill the bomb gauge. When it is full,", "击中敌人会填充炸弹槽，槽满后"},
        {"press the bomb button for ten super bombs.", "按下炸弹按钮发射十枚超级炸弹。"},
        {"Shot-down enemies may drop items:", "击落敌机可能掉落道具："},
    };
    double y = 84;
    for (const Words& w : kLines) {
        const std::string text = w.in(lang);
        label(cr, text, lang, fitText(cr, text, font, 17, textRight - textLeft), textLeft, y, Align::Left);
        y += 28;
    }
    // The held kinds carry the mark: fire ball, iron curtain, shield, super gun and wingmen.
    static const struct {
        Words name;
        bool held;
    } kItems[10] = {
        {{"Repair", "修复"}, false},       {{"Power up", "火力升级"}, false},
        {{"Fire ball", "火球"}, true},     {{"Iron curtain", "铁幕"}, true},
        {{"Shield", "护盾"}, true},        {{"Homing rockets", "追踪导弹"}, false},
        {{"Super gun", "超级机枪"}, true}, {{"Extra life", "额外生命"}, false},
        {{"Wingmen", "僚机"}, true},       {{"Side guns", "侧翼炮"}, false},
    };
    // An icon is centred 24 points into its column and spans 1 to 47, so the name at 56 starts 9
    // points after it.
    constexpr double kColumns[2] = {26, 248}, kFirstRow = 240, kRowStep = 50, kIcon = 46, kLabelAt = 56;
    double itemSize = 17;
    for (const auto& item : kItems) {
        // The room is that of the right column, up to the text's right limit, and it is applied to
        // the names of both columns so that the table has one size.
        itemSize =
            std::min(itemSize, fitText(cr, item.name.in(lang), font, 17, textRight - kColumns[1] - kLabelAt));
    }
    // The index also picks the picture, so kItems must keep the order in which paintItemFrame
    // numbers the items. The table fills across and then down: i = 5 gives the right column and
    // row 5 / 2 = 2, at y 340.
    for (int i = 0; i < 10; ++i) {
        const double x = kColumns[i % 2], cy = kFirstRow + (i / 2) * kRowStep;
        drawFitted(cr, paintItemFrame(i, 1), x + 24, cy, kIcon, kIcon);
        // Painted after the icon so that it lies over the icon's upper right corner.
        if (kItems[i].held) doubleTapMark(cr, x + 44, cy - 17);
        label(cr, kItems[i].name.in(lang), lang, itemSize, x + kLabelAt, cy, Align::Left, hex(0xFFE2A0),
              hex(0xFFB040));
    }
    // How the marked items are held and used, under the table.
    static const Words kHeld[4] = {
        {"These can be held; the HUD shows the one held.", "标记的道具可以保留，显示在状态栏中。"},
        {"With DOUBLE TAP in Options, tap twice to use it.", "在设置中选择“双击使用”，双击屏幕即可使用；"},
        {"With AT ONCE, every item works when picked up.", "选择“立即使用”，道具拾取后立即生效。"},
        {"Gamepad: X fires the bombs, Y uses the held item.", "手柄：X键发射炸弹，Y键使用保留的道具。"},
    };
    const double markRoom = 26;
    double heldSize = 15;
    for (const Words& w : kHeld) {
        heldSize = std::min(heldSize, fitText(cr, w.in(lang), font, 15, textRight - textLeft - markRoom));
    }
    // Counted from the last of the five rows, 240 + 200 + 52 = 492, so the notes move along when
    // the rows are spaced differently.
    const double footY = kFirstRow + 4 * kRowStep + 52;
    doubleTapMark(cr, textLeft + 10, footY);
    for (int k = 0; k < 4; ++k) {
        label(cr, kHeld[k].in(lang), lang, heldSize, textLeft + markRoom, footY + 24 * k, Align::Left);
    }
    return image;
}

Image configPage(int lang) {
    Image image(kConfigPage.w, kConfigPage.h);
    Pen cr(image);
    const double w = kConfigPage.w, h = kConfigPage.h;
    pagePlate(cr, w, h, words::kConfigTitle.in(lang), lang);
    // The spot is the number's bottom left corner, measured from the page's foot. The well starts
    // 8 points before the number and the words end 6 points before the well.
    auto numberRow = [&](const Words& words, const double spot[2]) {
        const double cy = fromBottom(h, spot[1] + 9.5);
        label(cr, words.in(lang), lang, 19, spot[0] - 14, cy, Align::Right);
        slot(cr, spot[0] - 8, cy - 15, 46, 30);
    };
    numberRow(words::kTotalPoints, kConfigTotalLabel);
    numberRow(words::kFreePoints, kConfigFreeLabel);
    // Between the points and the rows: how points are won, over a rule, so the page reads as two
    // halves rather than a gap.
    const double gapTop = kConfigFreeLabel[1] - 6, gapBottom = kConfigRowY[0] + 44;  // well, row name
    const double hintY = (gapTop + gapBottom) / 2;
    const std::string hint = words::kEarnPoints.in(lang);
    // The hint's centre is 10 points above the middle of the gap and the rule 12 below it, so the
    // pair sits about evenly in the space.
    label(cr, hint, lang, fitText(cr, hint, fontForLanguage(lang), 17, w - 80), w / 2,
          fromBottom(h, hintY + 10), Align::Centre, hex(0xC8DCF0), hex(0x8FB0D0));
    cairo_rectangle(cr, 40, fromBottom(h, hintY - 12), w - 80, 2);
    setColor(cr, withAlpha(palette::kUiAccent, 0.7));
    cairo_fill(cr);
    const Words* rows[4] = {&words::kSpeed, &words::kArmor, &words::kAttack, &words::kBonus};
    for (int i = 0; i < 4; ++i) {
        // The names start at the left edge of bars centred on the page. The bars and the step
        // buttons are separate pictures, so this page leaves their places empty.
        label(cr, rows[i]->in(lang), lang, 18, w / 2.0 - kPropertyBar.w / 2.0,
              fromBottom(h, kConfigRowY[i] + 32), Align::Left, hex(0xFFE2A0), hex(0xFFB040));
    }
    return image;
}

Image propertyBar(bool fill) {
    Image image(kPropertyBar.w, kPropertyBar.h);
    Pen cr(image);
    const double w = kPropertyBar.w, h = kPropertyBar.h;
    if (!fill) {
        slot(cr, 0.5, 0.5, w - 1, h - 1);
        return image;
    }
    // Twenty segments, one per upgrade level.
    for (int k = 0; k < 20; ++k) {
        // The width inside a 3 point margin is split into twenty equal steps, and a segment gives
        // up 2 points of its step as a gap. A bar 206 wide would have steps of 10 and segments of
        // 8.
        const double x = 3 + k * (w - 6) / 20.0, sw = (w - 6) / 20.0 - 2;
        roundedRect(cr, x, 4, sw, h - 8, 2);
        // Dividing by 19 and not 20 lets the last segment reach the full orange, since k ends at
        // 19.
        linear(cr, 0, 4, 0, h - 4,
               {{0, hex(0xFFE28A)}, {0.5, mix(hex(0xFFB43C), hex(0xFF6A1A), k / 19.0)}, {1, hex(0xB84A10)}});
        cairo_fill(cr);
    }
    return image;
}

Image stepButton(bool add) {
    Image image(kStepButton.w, kStepButton.h);
    Pen cr(image);
    buttonPlate(cr, 0, 0, kStepButton.w, kStepButton.h, add ? Tone::Accent : Tone::Normal);
    const double c = kStepButton.w / 2.0, cy = (kStepButton.h - 5) / 2.0;
    auto bar = [&](double x, double y, double w, double hh) { roundedRect(cr, x, y, w, hh, 2); };
    bar(c - 12, cy - 3.5, 24, 7);
    // The upright joins the same path as the crossbar, so the plus is outlined and filled as one
    // shape.
    if (add) bar(c - 3.5, cy - 12, 7, 24);
    setColor(cr, hex(0x0A1830));
    cairo_set_line_width(cr, 3);
    // The outline is stroked before the fill on purpose: the white then covers its inner half and
    // the lines where the two bars cross. The other way round, the plus would show dark lines
    // through its middle.
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    return image;
}

}  // namespace

// Ties each picture name to the function that paints it. The painters receive the picture's number
// and the language; names without %s give one picture for both languages and ignore the latter.
void addMenus(Registry& r) {
    r.add("%sTitle.png", [](int, int lang) { return titleLogo(lang); });
    const std::pair<const char*, const Words*> carousel[] = {{"%sNewGame.png", &words::kNewGame},
                                                             {"%sHighScores.png", &words::kHighScores},
                                                             {"%sOptions.png", &words::kOptions},
                                                             {"%sHelps.png", &words::kHelp},
                                                             {"%sExit.png", &words::kExit}};
    for (const auto& [pattern, text] : carousel) {
        // A plain copy of the pointer for the lambda to capture, since C++17 does not let a lambda
        // capture a structured binding. Captured by value, it does not depend on the local table,
        // which is gone once addMenus returns.
        const Words* w = text;
        r.add(pattern, [w](int, int lang) { return carouselEntry(*w, lang); });
    }
    r.add("LeftArrow.png", [](int, int) { return arrow(false); });
    r.add("RightArrow.png", [](int, int) { return arrow(true); });
    r.add("%sISExit.png", [](int, int lang) { return exitDialog(lang); });
    r.add("%sYes.png", [](int, int lang) {
        return buttonImage(kDialogButton.w, kDialogButton.h, words::kYes.in(lang), lang, Tone::Danger);
    });
    r.add("%sNo.png", [](int, int lang) {
        return buttonImage(kDialogButton.w, kDialogButton.h, words::kNo.in(lang), lang);
    });
    r.add("%sTouchBack.png",
          [](int, int lang) { return buttonImage(kTouchBack.w, kTouchBack.h, words::kBack.in(lang), lang); });
    r.add("%sBack.png",
          [](int, int lang) { return buttonImage(kBack.w, kBack.h, words::kBack.in(lang), lang); });
    // Go by the painter, not the name: this picture is the button with the star and the kRate
    // words.
    r.add("%sGameMute.png", [](int, int lang) { return rateButton(lang); });
    r.add("Select.png", [](int, int) { return checkMark(); });
    // The empty colour is never read here, because the unfilled track returns before using it.
    r.add("Volume_BG.png", [](int, int) { return sliderTrack({}, false); });
    r.add("Volume_bar.png", [](int, int) { return sliderTrack(hex(0x2EA8FF), true); });
    r.add("Difficulty_bar.png", [](int, int) { return sliderTrack(hex(0xFF5A2A), true); });
    r.add("Volume_Thumb.png", [](int, int) { return sliderThumb(); });
    r.add("Lock.png", [](int, int) { return lock(); });
    // For the numbered pictures i has to start at 1: the plane, level and mission painters
    // subtract 1 to read their tables.
    r.add("%sPlane%02d.png", [](int i, int lang) { return planeButton(i, lang); });
    r.add("%sLevel%02d.png", [](int i, int lang) { return levelButton(i, lang); });
    r.add("%sMission%02d.png", [](int i, int lang) { return mission(i, lang); });
    r.add("%sHighScore.png", [](int, int lang) { return highScorePage(lang); });
    r.add("%sOption.png", [](int, int lang) { return optionPage(lang); });
    r.add("%sHelp.png", [](int, int lang) { return helpPage(lang); });
    r.add("%sStartGame.png", [](int, int lang) {
        return buttonImage(kCornerButton.w, kCornerButton.h, words::kStart.in(lang), lang, Tone::Accent);
    });
    r.add("%sAdjustFighter.png", [](int, int lang) {
        return buttonImage(kCornerButton.w, kCornerButton.h, words::kUpgrade.in(lang), lang);
    });
    r.add("%sSave.png", [](int, int lang) {
        return buttonImage(kCornerButton.w, kCornerButton.h, words::kSave.in(lang), lang, Tone::Accent);
    });
    r.add("%sConfigBG.png", [](int, int lang) { return configPage(lang); });
    r.add("Property_BG.png", [](int, int) { return propertyBar(false); });
    r.add("Property_Top.png", [](int, int) { return propertyBar(true); });
    r.add("Reduce.png", [](int, int) { return stepButton(false); });
    r.add("Add.png", [](int, int) { return stepButton(true); });
}

}  // namespace vx::content
