/*
 * Builds plates, wells and lettering from cairo paths painted back to front, so each later layer
 * covers part of the one before. Some functions paint on the caller's context and leave its colour
 * and line width changed, undoing only their clips; the two that return an Image create their own
 * surface and draw on it through the others. Text that must stay inside a plate is first measured
 * with fitText, which gives the size then used for drawing.
 */
#include "art/UiKit.h"

#include <algorithm>

#include "Layout.h"
#include "art/Registry.h"

namespace vx::content {

namespace {
// Normal and any value outside the enum share the default, so a colour always comes back.
Color toneColor(Tone tone) {
    switch (tone) {
        case Tone::Accent:
            return hex(0xD9771E);
        case Tone::Danger:
            return hex(0xB8322A);
        default:
            return palette::kUiPlate;
    }
}
}  // namespace

void buttonPlate(cairo_t* cr, double x, double y, double w, double h, Tone tone) {
    const Color base = toneColor(tone);
    // The corners grow with the height up to 16, reached at h = 50; a plate 40 high gets 12.8.
    const double r = std::min(h * 0.32, 16.0);
    // Drop shadow, dark frame, gradient face, glossy upper half, accent line along the bottom.
    roundedRect(cr, x + 1, y + 3, w - 2, h - 3, r);
    // The three bottoms are stepped to give depth: with h = 60 the shadow ends at 60, the frame at
    // 57 and the face at 55.
    setColor(cr, hex(0x000000, 0.35));
    cairo_fill(cr);
    roundedRect(cr, x + 1, y + 1, w - 2, h - 4, r);
    setColor(cr, hex(0x081524));
    cairo_fill(cr);
    roundedRect(cr, x + 3, y + 3, w - 6, h - 8, r - 2);
    linear(cr, 0, y + 3, 0, y + h - 5, {{0, lighter(base, 0.35)}, {0.5, base}, {1, darker(base, 0.35)}});
    cairo_fill(cr);
    // The gloss is centred on the face's top edge and reaches past it, so the clip is what keeps
    // it inside the rounded corners.
    cairo_save(cr);
    roundedRect(cr, x + 3, y + 3, w - 6, h - 8, r - 2);
    cairo_clip(cr);
    ellipse(cr, x + w / 2, y + 3, w * 0.6, (h - 8) * 0.45);
    setColor(cr, hex(0xFFFFFF, 0.14));
    cairo_fill(cr);
    cairo_rectangle(cr, x + 3, y + h - 9, w - 6, 3);
    setColor(cr, withAlpha(tone == Tone::Normal ? palette::kUiAccent : lighter(base, 0.5), 0.9));
    cairo_fill(cr);
    cairo_restore(cr);
    // Stroked after the restore, or the clip would shave off the outer part of the line.
    roundedRect(cr, x + 3.5, y + 3.5, w - 7, h - 9, r - 2);
    setColor(cr, withAlpha(palette::kUiEdge, 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

Image buttonImage(int w, int h, const std::string& text, int lang, Tone tone, double textSize) {
    Image image(w, h);
    Pen cr(image);
    buttonPlate(cr, 0, 0, w, h, tone);
    const Font font = fontForLanguage(lang);
    const double size = fitText(cr, text, font, textSize, w - 28);
    // Centred on (h - 5) / 2 because the face ends 5 above the picture's bottom: 27.5 for h = 60,
    // where 30 would look low.
    letter(cr, text, font, size, w / 2.0, (h - 5) / 2.0, Align::Centre);
    return image;
}

void pagePlate(cairo_t* cr, double w, double h, const std::string& title, int lang, bool innerLine) {
    using layout::kPageBand, layout::kPageBorder;
    // The border's stroke ends kPageBorder in; the band is kPageBand deep.
    const double edge = kPageBorder - 1;
    roundedRect(cr, edge, edge, w - 2 * edge, h - 2 * edge, 18);
    linear(cr, 0, 0, 0, h, {{0, hex(0x10243A, 0.94)}, {1, hex(0x0A1626, 0.94)}});
    // The path is kept so that the border's stroke follows exactly the same outline.
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(palette::kUiEdge, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (innerLine) {
        roundedRect(cr, 8, 8, w - 16, h - 16, 13);
        setColor(cr, withAlpha(palette::kUiEdge, 0.25));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // Without a title the whole band is left out, not just its letters. It is painted after the
    // border and the inner line, so it covers whatever of them lies within its depth and the clip.
    if (!title.empty()) {
        cairo_save(cr);
        roundedRect(cr, edge, edge, w - 2 * edge, h - 2 * edge, 18);
        cairo_clip(cr);
        // A slim band: the options page's first check box sits 49 points below the top.
        cairo_rectangle(cr, 0, 0, w, kPageBand - 1);
        linear(cr, 0, 0, 0, kPageBand - 1, {{0, lighter(palette::kUiPlate, 0.2)}, {1, palette::kUiPlate}});
        cairo_fill(cr);
        // Starts 2 above the band's end and runs 1 past it, so no gap shows between the two.
        cairo_rectangle(cr, 0, kPageBand - 3, w, 3);
        setColor(cr, palette::kUiAccent);
        cairo_fill(cr);
        cairo_restore(cr);
        const Font font = fontForLanguage(lang);
        letter(cr, title, font, fitText(cr, title, font, 26, w - 40), w / 2, 23, Align::Centre);
    }
}

void slot(cairo_t* cr, double x, double y, double w, double h) {
    // Dark at the top and lighter below, the reverse of a button's face, which makes it look
    // sunken.
    roundedRect(cr, x, y, w, h, std::min(6.0, h / 3));
    linear(cr, 0, y, 0, y + h, {{0, hex(0x02070D, 0.9)}, {1, hex(0x0E1C2C, 0.9)}});
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(palette::kUiEdge, 0.55));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Draws at the size given and never shrinks, so a caller with limited room runs fitText first, as
// paintNotSavingLine does.
void label(cairo_t* cr, const std::string& text, int lang, double size, double x, double cy, Align align,
           Color top, Color bottom) {
    Lettering style;
    style.top = top;
    style.bottom = bottom;
    style.outlineWidth = 2;
    style.shadow = false;
    letter(cr, text, fontForLanguage(lang), size, x, cy, align, style);
}

// A dark strip with a warm edge, so that it reads over any screen, sky or menu.
Image paintNotSavingLine(int w, int h, int lang) {
    Image image(w, h);
    Pen cr(image);
    // The radius is half the inset height, which makes the ends half circles: h = 30 gives a strip
    // 28 high with radius 14.
    roundedRect(cr, 1, 1, w - 2, h - 2, h / 2.0 - 1);
    setColor(cr, hex(0x140A06, 0.82));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xFFB43C, 0.9));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const std::string text = words::kNotSaving.in(lang);
    // Leaving h / 2 free on each side keeps the letters out of the round ends.
    const double size = fitText(cr, text, fontForLanguage(lang), h * 0.6, w - h);
    label(cr, text, lang, size, w / 2.0, h / 2.0, Align::Centre, hex(0xFFF4D8), hex(0xFFC86A));
    return image;
}

}  // namespace vx::content
