// The battle's head-up display, pause panel, result panel and the two number fonts.

#include <cmath>
#include <string>

#include "ContentList.h"
#include "Layout.h"
#include "art/Registry.h"
#include "art/Shared.h"
#include "art/UiKit.h"

namespace vx::content {

namespace {

using namespace layout;

void smallPlaneIcon(cairo_t* cr, double cx, double cy, double scale) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    polygon(cr, {{0, -10},
                 {3, -3},
                 {11, 2},
                 {11, 5},
                 {3, 3},
                 {2, 8},
                 {5, 10},
                 {-5, 10},
                 {-2, 8},
                 {-3, 3},
                 {-11, 5},
                 {-11, 2},
                 {-3, -3}});
    linear(cr, 0, -10, 0, 10, {{0, hex(0xFFFFFF)}, {1, hex(0xA8C8E8)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x0A1830));
    cairo_set_line_width(cr, 1.2 / scale);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The strip along the top: slots where the bar and the labels go, at the fractions the battle uses.
Image hudPanel() {
    const double w = kHud.w, h = kHud.h;
    Image image(kHud.w, kHud.h);
    Pen cr(image);
    polygon(cr, {{0, 0}, {w, 0}, {w, h - 14}, {w - 14, h}, {14, h}, {0, h - 14}});
    linear(cr, 0, 0, 0, h, {{0, hex(0x1C3450, 0.95)}, {0.7, hex(0x0C1A2A, 0.92)}, {1, hex(0x060E18, 0.9)}});
    cairo_fill(cr);
    cairo_move_to(cr, 0, h - 14);
    cairo_line_to(cr, 14, h);
    cairo_line_to(cr, w - 14, h);
    cairo_line_to(cr, w, h - 14);
    setColor(cr, palette::kUiAccent);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    const double labelY = fromBottom(h, 0.523 * h);  // centre line of the bar and the score
    // Life bar: "HP" then the well the bar fills, from 0.204 W.
    label(cr, "HP", 0, 15, 0.204 * w - 8, labelY, Align::Right, hex(0xB8FF9A), hex(0x4AD04A));
    slot(cr, 0.204 * w - 3, labelY - kHpBar.h / 2.0 - 3, kHpBar.w + 6, kHpBar.h + 6);
    // Score from 0.41 W: seven characters of 11 points.
    slot(cr, 0.41 * w - 4, labelY - 11, 7 * 11 + 8, 22);
    // Rockets from 0.666 W, with a rocket icon before them.
    cairo_save(cr);
    cairo_translate(cr, 0.666 * w - 14, labelY);
    cairo_rotate(cr, M_PI / 4);
    roundedRect(cr, -2.5, -9, 5, 16, 2.5);
    setColor(cr, hex(0xE4E6EA));
    cairo_fill(cr);
    polygon(cr, {{-2.5, -8}, {0, -13}, {2.5, -8}});
    setColor(cr, palette::kEnemyRed);
    cairo_fill(cr);
    cairo_restore(cr);
    slot(cr, 0.666 * w - 4, labelY - 11, 2 * 11 + 8, 22);
    // Held-item ring at 0.816 W.
    cairo_arc(cr, 0.816 * w, h / 2, 17, 0, 2 * M_PI);
    radial(cr, 0.816 * w, h / 2, 2, 17, {{0, hex(0x1E3A58)}, {1, hex(0x02070D)}});
    cairo_fill_preserve(cr);
    setColor(cr, palette::kUiEdge);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Lives at 0.9 W: a plane icon and one digit.
    const double lifeY = fromBottom(h, 0.437 * h);
    smallPlaneIcon(cr, 0.9 * w - 14, lifeY, 0.8);
    slot(cr, 0.9 * w - 3, lifeY - 10, 17, 20);
    return image;
}

Image hpBar() {
    Image image(kHpBar.w, kHpBar.h);
    Pen cr(image);
    roundedRect(cr, 0, 0, kHpBar.w, kHpBar.h, 3);
    linear(cr, 0, 0, kHpBar.w, 0, {{0, hex(0xFF4A2A)}, {0.45, hex(0xFFD23A)}, {1, hex(0x4AE04A)}});
    cairo_fill(cr);
    roundedRect(cr, 1, 1, kHpBar.w - 2, kHpBar.h * 0.4, 2);
    setColor(cr, hex(0xFFFFFF, 0.4));
    cairo_fill(cr);
    return image;
}

Image pauseButton() {
    Image image(kPause.w, kPause.h);
    Pen cr(image);
    const double c = kPause.w / 2.0;
    cairo_arc(cr, c, c + 1, 25, 0, 2 * M_PI);
    setColor(cr, hex(0x000000, 0.35));
    cairo_fill(cr);
    cairo_arc(cr, c, c, 24, 0, 2 * M_PI);
    radial2(cr, c - 8, c - 8, 2, c, c, 24,
            {{0, lighter(palette::kUiPlate, 0.4)}, {1, darker(palette::kUiPlate, 0.3)}});
    cairo_fill_preserve(cr);
    setColor(cr, palette::kUiEdge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        roundedRect(cr, c + side * 7 - 3.5, c - 11, 7, 22, 2);
        setColor(cr, hex(0x0A1830));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke_preserve(cr);
        setColor(cr, hex(0xFFFFFF));
        cairo_fill(cr);
    }
    return image;
}

// The bomb button: a bomb at the left and the gauge's well from 0.226 of the width; no words, so one
// picture serves both languages.
Image bombButton() {
    Image image(kBombButton.w, kBombButton.h);
    Pen cr(image);
    buttonPlate(cr, 0, 0, kBombButton.w, kBombButton.h, Tone::Danger);
    const double cy = kBombButton.h / 2.0;
    cairo_save(cr);
    cairo_translate(cr, 19, cy - 2);
    cairo_rotate(cr, -0.5);
    ellipse(cr, 0, 0, 7, 15);
    linear(cr, -7, 0, 7, 0, {{0, hex(0xDDE4EA)}, {1, hex(0x4A5460)}});
    cairo_fill(cr);
    cairo_restore(cr);
    slot(cr, 0.226 * kBombButton.w - 3, cy - kHpBar.h / 2.0 - 3, kHpBar.w + 6, kHpBar.h + 6);
    star(cr, kBombButton.w - 16, cy - 2, 10, 4.5, 5, 0);
    linear(cr, 0, cy - 12, 0, cy + 8, {{0, hex(0xFFF2A0)}, {1, hex(0xF0A01A)}});
    cairo_fill(cr);
    return image;
}

Image pausePanel() {
    Image image(kPausePanel.w, kPausePanel.h);
    Pen cr(image);
    pagePlate(cr, kPausePanel.w, kPausePanel.h, "", 0);
    // No words, so one picture serves both languages: a large pause sign heads the panel.
    for (int side : {-1, 1}) {
        roundedRect(cr, kPausePanel.w / 2.0 + side * 12 - 6, 22, 12, 34, 3);
        setColor(cr, hex(0xFFFFFF, 0.85));
        cairo_fill(cr);
    }
    return image;
}

Image resultTitle(int lang, bool failed) {
    Image image(kScoreTitle.w, kScoreTitle.h);
    Pen cr(image);
    const double h = kScoreTitle.h;
    linear(cr, 0, 0, 0, h, {{0, hex(0x0C1A2A, 0.0)}, {0.3, hex(0x0C1A2A, 0.85)}, {1, hex(0x0C1A2A, 0.85)}});
    cairo_paint(cr);
    Lettering style;
    style.top = failed ? hex(0xFFD0C0) : hex(0xFFF4C0);
    style.bottom = failed ? hex(0xE8402A) : hex(0xFFAA2A);
    style.outline = hex(0x0A1020);
    style.outlineWidth = 3.5;
    const Font font = fontForLanguage(lang);
    const std::string title = (failed ? words::kMissionFailed : words::kMissionComplete).in(lang);
    letter(cr, title, font, fitText(cr, title, font, 36, kScoreTitle.w - 40), kScoreTitle.w / 2.0, 38,
           Align::Centre, style);
    // Number_32 labels with their bottom-left corners at (100, 8) and (313, 8).
    const double cy = fromBottom(h, 8 + 9.5);
    label(cr, words::kScore.in(lang), lang, 18, 92, cy, Align::Right);
    slot(cr, 94, cy - 15, 7 * 15 + 12, 30);
    label(cr, words::kPoints.in(lang), lang, 18, 305, cy, Align::Right);
    slot(cr, 307, cy - 15, 2 * 15 + 12, 30);
    return image;
}

// The kill table and the rating under it read as one sheet: a dark band that fades out at both
// sides (the first column of labels starts at the table's left edge, so a side border would run
// through it), held by accent rules across the top of the table.
void resultSheet(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    linear(cr, 0, 0, w, 0,
           {{0, hex(0x0C1A2A, 0.0)},
            {0.1, hex(0x0C1A2A, 0.82)},
            {0.9, hex(0x0C1A2A, 0.82)},
            {1, hex(0x0C1A2A, 0.0)}});
    cairo_fill(cr);
}

void sheetRule(cairo_t* cr, double w, double y) {
    cairo_rectangle(cr, 0, y, w, 2);
    linear(cr, 0, 0, w, 0,
           {{0, withAlpha(palette::kUiAccent, 0)},
            {0.15, withAlpha(palette::kUiAccent, 0.8)},
            {0.85, withAlpha(palette::kUiAccent, 0.8)},
            {1, withAlpha(palette::kUiAccent, 0)}});
    cairo_fill(cr);
}

// Four columns of unit icons, each above its "000/000" label (77 x 14 from its bottom left), 110
// apart. An icon keeps inside its own column, so neighbours and the sheet's ends stay clear.
Image killTable() {
    Image image(kKillTable.w, kKillTable.h);
    Pen cr(image);
    const double w = kKillTable.w, h = kKillTable.h;
    resultSheet(cr, w, h);
    sheetRule(cr, w, fromBottom(h, kKillTableFrame.top) - 2);
    const double labelRows[3] = {225, 100, 8};
    const double labelW = 77, labelH = 14, iconW = 70;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            const double x = col * 110.0, labelTop = fromBottom(h, labelRows[row] + labelH);
            slot(cr, x + 0.5, labelTop - 2.5, labelW - 1, labelH + 5);
            const double iconBottom = labelTop - 8;
            const double iconTop =
                row == 0 ? fromBottom(h, kKillTableFrame.top) + 6 : fromBottom(h, labelRows[row - 1]) + 8;
            const double cx = x + labelW / 2, cy = (iconTop + iconBottom) / 2, bh = iconBottom - iconTop;
            if (row == 0) {
                drawFitted(cr, paintEnemyFrame(col + 1, 4), cx, cy, iconW, bh);
            } else if (row == 1) {
                if (col < 2)
                    drawFitted(cr, paintHelicopterBody(col + 7), cx, cy, iconW, bh);
                else
                    drawFitted(cr, paintEnemyFrame(col + 3, 4), cx, cy, iconW, bh);
            } else {
                const int kind = col * 2 + 1;
                drawFitted(cr, paintArmyBody(kind, false), cx - iconW / 4 - 1, cy, iconW / 2 - 2, bh);
                drawFitted(cr, paintArmyBody(kind + 1, kind + 1 == 2), cx + iconW / 4 + 1, cy, iconW / 2 - 2,
                           bh);
            }
        }
    }
    return image;
}

Image rating(int lang) {
    Image image(kRating.w, kRating.h);
    Pen cr(image);
    const double w = kRating.w, h = kRating.h;
    resultSheet(cr, w, h);
    // Kill percentage: Number_32 "000" at (200, 95).
    const double rateY = fromBottom(h, 95 + 9.5);
    label(cr, words::kKillRate.in(lang), lang, 18, 192, rateY, Align::Right);
    slot(cr, 195, rateY - 12.5, 3 * 15 + 10, 25);
    label(cr, "%", 0, 20, 254, rateY, Align::Left);
    // Star places at (68 .. 316, 60).
    for (int k = 0; k < 5; ++k) {
        star(cr, 68 + 62 * k, fromBottom(h, 60), 25, 11, 5, 0);
        setColor(cr, hex(0x02070D, 0.8));
        cairo_fill_preserve(cr);
        setColor(cr, withAlpha(palette::kUiEdge, 0.5));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Reward score at (90, 3) and reward points at (310, 3): their wells end at the sheet's foot.
    const double bonusY = fromBottom(h, 3 + 9.5);
    label(cr, words::kReward.in(lang), lang, 16, 84, bonusY, Align::Right, hex(0xFFE2A0), hex(0xFFB040));
    slot(cr, 86, bonusY - 12, 7 * 15 + 8, 23.5);
    label(cr, words::kRewardPoints.in(lang), lang, 16, 304, bonusY, Align::Right, hex(0xFFE2A0), hex(0xFFB040));
    slot(cr, 306, bonusY - 12, 2 * 15 + 8, 23.5);
    return image;
}

Image scoreStar() {
    Image image(kStar.w, kStar.h);
    Pen cr(image);
    const double c = kStar.w / 2.0;
    glow(cr, c, c, 26, hex(0xFFE080, 0.5));
    star(cr, c, c + 1, 23, 10, 5, 0);
    linear(cr, 0, 4, 0, 50, {{0, hex(0xFFF6B0)}, {0.5, hex(0xFFC21A)}, {1, hex(0xD07A10)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x3A2000));
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    star(cr, c - 3, c - 3, 8, 3.5, 5, 0);
    setColor(cr, hex(0xFFFFFF, 0.55));
    cairo_fill(cr);
    return image;
}

}  // namespace

// "/0123456789" in one row, each glyph centred in its cell.
Image paintNumberFont(int glyphWidth, int glyphHeight) {
    const int count = static_cast<int>(sizeof kNumberGlyphs) - 1;
    Image image(glyphWidth * count, glyphHeight);
    Pen cr(image);
    const bool large = glyphHeight > 16;
    Lettering style;
    style.top = large ? hex(0xFFFBE0) : hex(0xFFFFFF);
    style.bottom = large ? hex(0xFFB43C) : hex(0xBFE0FF);
    style.outline = hex(0x06101C);
    style.outlineWidth = large ? 1.6 : 1.3;
    style.shadow = false;
    const double size = glyphHeight * 0.98;
    for (int i = 0; i < count; ++i) {
        const std::string ch(1, kNumberGlyphs[i]);
        cairo_save(cr);
        cairo_rectangle(cr, i * glyphWidth, 0, glyphWidth, glyphHeight);
        cairo_clip(cr);
        const double fitted = fitText(cr, ch, Font::SansCondensed, size, glyphWidth - 2);
        letter(cr, ch, Font::SansCondensed, fitted, i * glyphWidth + glyphWidth / 2.0, glyphHeight / 2.0,
               Align::Centre, style);
        cairo_restore(cr);
    }
    return image;
}

void addHud(Registry& r) {
    r.add("GameBG.png", [](int, int) { return hudPanel(); });
    r.add("HP.png", [](int, int) { return hpBar(); });
    r.add("Pause.png", [](int, int) { return pauseButton(); });
    r.add("SupperBomb.png", [](int, int) { return bombButton(); });
    r.add("PauseBG.png", [](int, int) { return pausePanel(); });
    r.add("%sBackMain.png", [](int, int lang) {
        return buttonImage(kPauseButton.w, kPauseButton.h, words::kMainMenu.in(lang), lang);
    });
    r.add("%sContinue.png", [](int, int lang) {
        return buttonImage(kPauseButton.w, kPauseButton.h, words::kContinue.in(lang), lang, Tone::Accent);
    });
    r.add("%sScoreTitle.png", [](int, int lang) { return resultTitle(lang, false); });
    r.add("%sFailScoreTitle.png", [](int, int lang) { return resultTitle(lang, true); });
    r.add("NPCScore.png", [](int, int) { return killTable(); });
    r.add("%sLevelStar.png", [](int, int lang) { return rating(lang); });
    r.add("ScoreStar.png", [](int, int) { return scoreStar(); });
}

}  // namespace vx::content
