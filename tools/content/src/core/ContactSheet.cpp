/*
 * Paints every frame of the given atlases as a captioned thumbnail in a grid, one section per
 * atlas, and stacks the extra pictures below at full size. It runs in two passes: the first adds
 * up the height the sheet needs, the second paints while moving `y` down by the same amounts. A
 * change to the spacing in one pass has to be made in the other, or the end of the sheet is cut
 * off or left blank. The frames and extras are only read through the caller's pointers, which must
 * not be null.
 */
#include "core/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "core/Draw.h"

namespace vx::content {

namespace {
constexpr int kColumns = 12;
constexpr int kCell = 132;
constexpr int kThumb = 112;
// Added below each cell. The second caption line sits at kThumb + 24 = 136, already past the 132
// of the cell, so it relies on this space.
constexpr int kLabel = 26;
constexpr int kHeader = 34;
constexpr int kMargin = 12;

// Makes transparent parts of a frame visible. The clip trims squares that overhang when a side is
// not a multiple of 8.
void checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 8 < h; ++j) {
        for (int i = 0; i * 8 < w; ++i) {
            setColor(cr, (i + j) % 2 ? hex(0x9AA3AD) : hex(0x7C858F));
            cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}
}  // namespace

Image paintContactSheet(const std::vector<AtlasSheetEntry>& atlases,
                        const std::vector<const Image*>& extras) {
    int height = kMargin;
    for (const auto& a : atlases) {
        // Rounds up: 25 frames give (25 + 11) / 12 = 3 rows, 24 give 2 and an empty atlas none,
        // leaving just its header.
        const int rows = (static_cast<int>(a.frames->size()) + kColumns - 1) / kColumns;
        height += kHeader + rows * (kCell + kLabel) + kMargin;
    }
    int width = kMargin * 2 + kColumns * kCell;
    for (const Image* extra : extras) {
        // Extras are not scaled, so a wide one widens the sheet.
        width = std::max(width, extra->width());
        height += extra->height();
    }
    Image sheet(width, height);
    Pen cr(sheet);
    setColor(cr, hex(0x1E2328));
    cairo_paint(cr);

    double y = kMargin;
    for (const auto& a : atlases) {
        setColor(cr, hex(0xFFD36B));
        textPathLeft(cr, a.atlas, Font::Sans, 20, kMargin, y + kHeader / 2.0);
        cairo_fill(cr);
        y += kHeader;
        int column = 0;
        for (const Frame& f : *a.frames) {
            const double cx = kMargin + column * kCell, cy = y;
            checker(cr, cx + (kCell - kThumb) / 2.0, cy + 4, kThumb, kThumb);
            // Shrinks to fit but never enlarges: 224 x 56 gives min(1, 0.5, 2) = 0.5, drawn as 112
            // x 28.
            const double scale =
                std::min(1.0, std::min(double(kThumb) / f.image.width(), double(kThumb) / f.image.height()));
            const double w = f.image.width() * scale, h = f.image.height() * scale;
            cairo_save(cr);
            // Moved before scaling, so the offsets count in sheet units and not in those of the
            // shrunken frame.
            cairo_translate(cr, cx + (kCell - w) / 2, cy + 4 + (kThumb - h) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, f.image.surface(), 0, 0);
            // The filter belongs to the pattern that setting the source has just made, so it has
            // to be set again for each frame.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            setColor(cr, hex(0xE8EDF2));
            const double size = fitText(cr, f.name, Font::SansCondensed, 10, kCell - 6);
            textPathCentred(cr, f.name, Font::SansCondensed, size, cx + kCell / 2.0, cy + kThumb + 12);
            cairo_fill(cr);
            const std::string dims =
                std::to_string(f.image.width()) + " x " + std::to_string(f.image.height());
            setColor(cr, hex(0x9FB0C0));
            textPathCentred(cr, dims, Font::SansCondensed, 9, cx + kCell / 2.0, cy + kThumb + 24);
            cairo_fill(cr);
            if (++column == kColumns) {
                column = 0;
                y += kCell + kLabel;
            }
        }
        // A full last row has already moved `y` on; only a part-filled one still needs it, which
        // matches the rounding up in the height.
        if (column != 0) y += kCell + kLabel;
        y += kMargin;
    }
    for (const Image* extra : extras) {
        cairo_set_source_surface(cr, extra->surface(), 0, y);
        cairo_paint(cr);
        y += extra->height();
    }
    return sheet;
}

}  // namespace vx::content
