// The program's icon: the first player plane climbing through a night sky on a rounded tile.
// Drawn as outlines at each size, so the small icons stay sharp instead of being shrunk copies.

#include <cmath>

#include "art/Registry.h"
#include "art/Shared.h"
#include "art/Style.h"

namespace vx::content {

namespace {

void paintSky(cairo_t* cr, double s) {
    const double inset = s * 0.04, side = s - 2 * inset, corner = s * 0.2;
    roundedRect(cr, inset, inset, side, side, corner);
    linear(cr, 0, inset, 0, s - inset, {{0, hex(0x0B1B33)}, {0.55, palette::kUiPlate}, {1, hex(0x3D7FC0)}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Speed lines rushing past the climbing plane.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double lines[][3] = {{0.16, 0.10, 0.42}, {0.30, 0.55, 0.88}, {0.72, 0.08, 0.36}, {0.85, 0.50, 0.80}};
    for (const auto& l : lines) {
        linear(cr, 0, s * l[1], 0, s * l[2], {{0, hex(0xFFFFFF, 0.0)}, {1, hex(0xFFFFFF, 0.35)}});
        cairo_set_line_width(cr, std::max(1.0, s * 0.012));
        cairo_move_to(cr, s * l[0], s * l[1]);
        cairo_line_to(cr, s * l[0], s * l[2]);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    setColor(cr, withAlpha(palette::kUiEdge, 0.9));
    cairo_set_line_width(cr, std::max(1.0, s * 0.018));
    cairo_stroke(cr);
}

}  // namespace

Image paintIcon(int size) {
    const double s = size;
    Image image(size, size);
    Pen cr(image);
    paintSky(cr, s);

    const PlaneDesign design = playerPlaneDesign(1);
    const double scale = s * 0.66 / design.wingSpan;
    Image plane(size, size);
    {
        Pen p(plane);
        cairo_translate(p, s * 0.5, s * 0.47);
        cairo_scale(p, scale, scale);
        glow(p, 0, design.length * 0.5, design.length * 0.22, withAlpha(palette::kUiAccent, 0.85));
        drawPlane(p, design, 0.0);
    }
    const Image shadow = silhouetteShadow(plane, 0.5, std::max(2, size / 48));
    cairo_set_source_surface(cr, shadow.surface(), s * 0.03, s * 0.05);
    cairo_paint(cr);
    cairo_set_source_surface(cr, plane.surface(), 0, 0);
    cairo_paint(cr);
    return image;
}

}  // namespace vx::content
