// The assists' pictures (the options' button, the result panel's mark) and the two hints that tell
// a newcomer what helps: the mission screen's line and the result panel's tip after a first failure.

#include <string>

#include "ContentList.h"
#include "Layout.h"
#include "art/Registry.h"
#include "art/Shared.h"
#include "art/UiKit.h"
#include "data/Assist.h"

namespace vx::content {

namespace {

using namespace layout;

// "LIFE ×4.5" from the game's own table of what each assist gives.
std::string lifeText(int level, int lang) {
    const int percent = assist::kLifePercent[level];
    std::string times = std::to_string(percent / 100);
    if (percent % 100 != 0) times += "." + std::to_string(percent % 100 / 10);
    return std::string(words::kLife.in(lang)) + (lang == 1 ? "×" : " \u00d7") + times;
}

Image assistButton(int level, int lang) {
    const std::string text = level == 0 ? std::string(words::kAssistOff.in(lang))
                                        : std::string(words::kAssist.in(lang)) + (lang == 1 ? "：" : ": ") +
                                              lifeText(level, lang);
    return buttonImage(kAssistButton.w, kAssistButton.h, text, lang, level == 0 ? Tone::Normal : Tone::Accent, 19);
}

// A band across the result sheet, in the sheet's colours, with the assist named in green.
Image assistedMark(int level, int lang) {
    Image image(kAssistedMark.w, kAssistedMark.h);
    Pen cr(image);
    const double w = kAssistedMark.w, h = kAssistedMark.h;
    roundedRect(cr, 40, 2, w - 80, h - 4, 8);
    setColor(cr, hex(0x0C2A1A, 0.85));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x5AD05A, 0.9));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const std::string text = std::string(words::kAssisted.in(lang)) + "  \u00b7  " + lifeText(level, lang);
    label(cr, text, lang, fitText(cr, text, fontForLanguage(lang), 17, w - 110), w / 2.0, h / 2.0, Align::Centre,
          hex(0xD8FFC8), hex(0x7AE07A));
    return image;
}

Image hintBand(Size size, std::initializer_list<const Words*> lines, int lang, double textSize) {
    Image image(size.w, size.h);
    Pen cr(image);
    roundedRect(cr, 2, 2, size.w - 4, size.h - 4, 8);
    setColor(cr, hex(0x0C1A2A, 0.85));
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(palette::kUiAccent, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const Font font = fontForLanguage(lang);
    double fitted = textSize;
    for (const Words* w : lines) fitted = std::min(fitted, fitText(cr, w->in(lang), font, textSize, size.w - 28));
    const double step = size.h / static_cast<double>(lines.size());
    double cy = step / 2.0;
    for (const Words* w : lines) {
        label(cr, w->in(lang), lang, fitted, size.w / 2.0, cy, Align::Centre, hex(0xFFF2C0), hex(0xFFC060));
        cy += step;
    }
    return image;
}

}  // namespace

void addAssists(Registry& r) {
    r.add("%sAssistOff.png", [](int, int lang) { return assistButton(0, lang); });
    r.add("%sAssist%02d.png", [](int i, int lang) { return assistButton(i, lang); });
    r.add("%sAssisted%02d.png", [](int i, int lang) { return assistedMark(i, lang); });
    r.add("%sFailHint.png",
          [](int, int lang) { return hintBand(kFailHint, {&words::kFailHint1, &words::kFailHint2}, lang, 16); });
    r.add("%sMissionTip.png", [](int, int lang) { return hintBand(kMissionTip, {&words::kMissionTip}, lang, 15); });
}

}  // namespace vx::content
