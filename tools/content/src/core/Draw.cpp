/*
 * Draws shapes and lettering on a cairo context. The colour helpers feed the gradient functions,
 * which set the context's source, and the path functions add outlines to its current path. Most of
 * them paint nothing themselves: glow, shadedFill and letter combine both halves, paint, and leave
 * the path empty. Text also depends on g_fonts, a table that loadFonts fills and selectFont reads
 * without a lock, so the fonts must be loaded before text is measured or drawn.
 */
#include "core/Draw.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/FontLookup.h"

namespace vx::content {

// Interpolates alpha along with the colour and does not clamp t. A channel going from 0.2 to 1 at
// t = 0.35 gives 0.2 + 0.8 * 0.35 = 0.48.
Color mix(Color a, Color b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The white end takes the alpha of c, so only the colour moves and a translucent colour stays as
// translucent.
Color lighter(Color c, double t) {
    return mix(c, {1, 1, 1, c.a}, t);
}
Color darker(Color c, double t) {
    return mix(c, {0, 0, 0, c.a}, t);
}
Color withAlpha(Color c, double a) {
    return {c.r, c.g, c.b, a};
}

void setColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

namespace {
void addStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.offset, s.color.r, s.color.g, s.color.b, s.color.a);
}
}  // namespace

void linear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(p, stops);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this drops just the one from its
    // creation.
    cairo_pattern_destroy(p);
}

void radial(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops) {
    radial2(cr, cx, cy, r0, cx, cy, r1, stops);
}

void radial2(cairo_t* cr, double fx, double fy, double r0, double cx, double cy, double r1,
             std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(fx, fy, r0, cx, cy, r1);
    addStops(p, stops);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping: a 40 by 10 box asked for radius 8 gets 5, which
    // makes its short ends half circles.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, the first arc would be joined by a line to the point where an
    // earlier path ended. The straight sides come from the lines cairo adds between successive
    // arcs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Stretches a unit circle into the ellipse. Both radii must be nonzero, since a zero scale
    // puts the context into an error state.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path survives the restore, but the scale does not, so a later stroke has an even width
    // all round.
    cairo_restore(cr);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<Point> points) {
    polygon(cr, std::span<const Point>(points.begin(), points.size()));
}

void polygon(cairo_t* cr, std::span<const Point> points) {
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

void mirroredPolygon(cairo_t* cr, double cx, std::initializer_list<std::pair<double, double>> rightHalf) {
    std::vector<std::pair<double, double>> pts(rightHalf);
    bool first = true;
    for (const auto& [x, y] : pts) {
        if (first)
            cairo_move_to(cr, cx + x, y);
        else
            cairo_line_to(cr, cx + x, y);
        first = false;
    }
    // Walks back up with x negated. With cx = 20, the points (0, 0) and (5, 10) give (20, 0), (25,
    // 10), (15, 10) and (20, 0); a point on the axis just appears twice.
    for (auto it = pts.rbegin(); it != pts.rend(); ++it) cairo_line_to(cr, cx - it->first, it->second);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Tips and notches alternate at half the tip spacing: 5 points make 10 vertices 36 degrees
        // apart. The quarter turn back puts the first tip straight up when rotation is 0.
        const double a = rotation - M_PI / 2 + i * M_PI / points;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Expects an empty current path, because the fill paints whatever is pending together with the
// circle.
void glow(cairo_t* cr, double cx, double cy, double r, Color color) {
    radial(cr, cx, cy, 0, r,
           {{0, color}, {0.35, withAlpha(color, color.a * 0.55)}, {1, withAlpha(color, 0)}});
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

void shadedFill(cairo_t* cr, double x0, double y0, double x1, double y1, Color base, double rim) {
    linear(cr, x0, y0, x1, y1, {{0, lighter(base, 0.35)}, {0.5, base}, {1, darker(base, 0.35)}});
    // Keeps the path for the rim, which is stroked centred on the edge, so half its width falls
    // outside the shape.
    cairo_fill_preserve(cr);
    if (rim > 0) {
        setColor(cr, darker(base, 0.55));
        cairo_set_line_width(cr, rim);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        // The preserving fill left the path in place; clear it here so that both branches end with
        // none.
        cairo_new_path(cr);
    }
}

// ---- text ----

namespace {

// cairoFace is built on face without owning it, so face must stay open as long as anything draws
// with cairoFace.
struct LoadedFont {
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
};

FT_Library g_library = nullptr;
// Indexed by the value of Font, so the enum and contentFonts() must keep the same order.
std::array<LoadedFont, kContentFontCount> g_fonts;

cairo_font_face_t* face(Font font) {
    return g_fonts[static_cast<int>(font)].cairoFace;
}

// Changes the font state of the context; the callers wrap it in a save and restore.
void selectFont(cairo_t* cr, Font font, double size) {
    cairo_set_font_face(cr, face(font));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    // Outlines only: no hinting, so text is the same shape at every size and position.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Unrounded advances make the text width proportional to the size, which fitText relies on.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace

void loadFonts() {
    if (g_library) return;
    if (FT_Init_FreeType(&g_library) != 0) throw std::runtime_error("cannot start FreeType");
    const auto& fonts = contentFonts();
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        const FoundFont found = findFont(fonts[i]);
        // The empty name is tested first, so FreeType is asked to open only a file that was found.
        // A file it cannot open gives the same message as a missing font.
        if (found.file.empty() || FT_New_Face(g_library, found.file.c_str(), found.index, &g_fonts[i].face) != 0)
            throw std::runtime_error(missingFontMessage(fonts[i]));
        g_fonts[i].cairoFace = cairo_ft_font_face_create_for_ft_face(g_fonts[i].face, 0);
    }
}

Font fontForLanguage(int languageIndex) {
    return languageIndex == 1 ? Font::Cjk : Font::Sans;
}

// Width is the advance, while height and ascent describe the ink. Cairo's y bearing is negative
// above the baseline, so a bearing of -20 becomes an ascent of 20.
TextBox measureText(cairo_t* cr, const std::string& utf8, Font font, double size) {
    cairo_save(cr);
    selectFont(cr, font, size);
    cairo_text_extents_t te;
    cairo_text_extents(cr, utf8.c_str(), &te);
    cairo_restore(cr);
    return {te.x_advance, te.height, -te.y_bearing};
}

// Scales by proportion instead of searching: text 300 wide at size 30 gets size 20 for a maxWidth
// of 200.
double fitText(cairo_t* cr, const std::string& utf8, Font font, double size, double maxWidth) {
    const double w = measureText(cr, utf8, font, size).width;
    return w <= maxWidth ? size : size * maxWidth / w;
}

namespace {
// anchor is the share of the advance that lies left of x: 0, 0.5 or 1. For the height, cy = 50
// with a bearing of -20 and ink 24 high puts the baseline at 58, so the ink runs from 38 to 62.
void textPathAt(cairo_t* cr, const std::string& utf8, Font font, double size, double x, double cy,
                double anchor) {
    cairo_save(cr);
    selectFont(cr, font, size);
    cairo_text_extents_t te;
    cairo_text_extents(cr, utf8.c_str(), &te);
    // Centre on the ink box vertically, and place the advance box horizontally.
    const double baseline = cy - (te.y_bearing + te.height / 2);
    cairo_move_to(cr, x - te.x_advance * anchor, baseline);
    cairo_text_path(cr, utf8.c_str());
    cairo_restore(cr);
}
}  // namespace

void textPathCentred(cairo_t* cr, const std::string& utf8, Font font, double size, double cx, double cy) {
    textPathAt(cr, utf8, font, size, cx, cy, 0.5);
}
void textPathLeft(cairo_t* cr, const std::string& utf8, Font font, double size, double x, double cy) {
    textPathAt(cr, utf8, font, size, x, cy, 0.0);
}
void textPathRight(cairo_t* cr, const std::string& utf8, Font font, double size, double right, double cy) {
    textPathAt(cr, utf8, font, size, right, cy, 1.0);
}

// Paints from back to front: shadow, outline, then gradient fill. The current path must be empty
// on entry, or the strokes and fills would paint it too.
void letter(cairo_t* cr, const std::string& utf8, Font font, double size, double x, double cy, Align align,
            const Lettering& style) {
    const double anchor = align == Align::Left ? 0.0 : align == Align::Centre ? 0.5 : 1.0;
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (style.shadow) {
        textPathAt(cr, utf8, font, size, x + 1.5, cy + 2.0, anchor);
        setColor(cr, withAlpha(style.outline, 0.55));
        // The stroke is centred on the glyph edge, so doubling the width leaves outlineWidth
        // showing outside the glyph.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_stroke_preserve(cr);
        // This fill also clears the shifted outlines, so the text itself starts from an empty
        // path.
        cairo_fill(cr);
    }
    textPathAt(cr, utf8, font, size, x, cy, anchor);
    setColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    // Keeps the glyph path for the fill below, which covers the inner half of this stroke.
    cairo_stroke_preserve(cr);
    // The CJK face has no bold: a thin stroke of the fill colour thickens it like the Latin bold.
    const TextBox box = measureText(cr, utf8, font, size);
    // textPathAt centres the ink on cy, so these ends are the top and bottom of the ink and the
    // text shows the whole gradient.
    linear(cr, 0, cy - box.height / 2, 0, cy + box.height / 2, {{0, style.top}, {1, style.bottom}});
    if (font == Font::Cjk) {
        // At size 40 this is 1.8 wide, adding 0.9 on each side of the edge and covering that much
        // of the outline.
        cairo_set_line_width(cr, size * 0.045);
        cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace vx::content
