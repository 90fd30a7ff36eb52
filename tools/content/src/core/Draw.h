#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

namespace vx::content {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

constexpr Color hex(uint32_t rgb, double a = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
}
Color mix(Color a, Color b, double t);
Color lighter(Color c, double t);  // towards white
Color darker(Color c, double t);   // towards black
Color withAlpha(Color c, double a);

struct Stop {
    double offset;
    Color color;
};

void setColor(cairo_t* cr, Color c);
// Gradients become the current source.
void linear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void radial(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops);
void radial2(cairo_t* cr, double fx, double fy, double r0, double cx, double cy, double r1,
             std::initializer_list<Stop> stops);

// Paths.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
using Point = std::pair<double, double>;
void polygon(cairo_t* cr, std::span<const Point> points);
void polygon(cairo_t* cr, std::initializer_list<Point> points);
// A shape symmetric about x = cx: the points of its right half from top to bottom, mirrored back up the left.
void mirroredPolygon(cairo_t* cr, double cx, std::initializer_list<std::pair<double, double>> rightHalf);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);

// A soft round glow of `color` fading to nothing at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Color color);
// Fills the current path with a top-left lit gradient of `base`, then strokes a darker rim; keeps nothing.
void shadedFill(cairo_t* cr, double x0, double y0, double x1, double y1, Color base, double rim = 1.2);

// Text: fontconfig finds the fonts, but only the exact faces named count, so the output never
// depends on what it would offer instead.
enum class Font { Sans, SansCondensed, Cjk };
void loadFonts();                         // once, before any thread draws
Font fontForLanguage(int languageIndex);  // 0 English, 1 Chinese
struct TextBox {
    double width, height, ascent;
};
TextBox measureText(cairo_t* cr, const std::string& utf8, Font font, double size);
// Largest size up to `size` at which the text fits `maxWidth`.
double fitText(cairo_t* cr, const std::string& utf8, Font font, double size, double maxWidth);
// Adds the glyph outlines of the text to the path with its visual centre at (cx, cy).
void textPathCentred(cairo_t* cr, const std::string& utf8, Font font, double size, double cx, double cy);
void textPathLeft(cairo_t* cr, const std::string& utf8, Font font, double size, double x, double cy);
void textPathRight(cairo_t* cr, const std::string& utf8, Font font, double size, double right, double cy);

// The shared lettering of every button and title: dark outline, light top-to-bottom gradient fill.
struct Lettering {
    Color top = hex(0xFFFFFF);
    Color bottom = hex(0xBFD9F2);
    Color outline = hex(0x0B1A2C);
    double outlineWidth = 3.0;
    bool shadow = true;
};
enum class Align { Left, Centre, Right };
void letter(cairo_t* cr, const std::string& utf8, Font font, double size, double x, double cy, Align align,
            const Lettering& style = {});

}  // namespace vx::content
