#include "core/Slices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vx::content {

namespace {

// Frames smaller than this many stored texels are drawn whole: their transparent corners cost
// less than a quad more.
constexpr long kMinSlicedArea = 96 * 96;
// Slicing must leave at most this share of the stored rectangle to be worth it.
constexpr double kMaxKeptShare = 0.8;
constexpr int kMaxSlices = 8;

// Per stored row, the columns that must be drawn: [left, right), empty when left >= right.
struct Span {
    int left, right;
};

std::vector<Span> neededSpans(const Image& image, const Trim& t) {
    cairo_surface_flush(image.surface());
    const unsigned char* data = cairo_image_surface_get_data(image.surface());
    const int stride = cairo_image_surface_get_stride(image.surface());
    std::vector<Span> shown(static_cast<size_t>(t.h), Span{t.w, 0});
    for (int y = 0; y < t.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<long>(t.y + y) * stride) + t.x;
        for (int x = 0; x < t.w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            shown[y].left = std::min(shown[y].left, x);
            shown[y].right = std::max(shown[y].right, x + 1);
        }
    }
    // A pixel of row y samples rows y - 1 to y + 1 and one column either side.
    std::vector<Span> needed(shown.size(), Span{t.w, 0});
    for (int y = 0; y < t.h; ++y) {
        for (int near = std::max(0, y - 1); near <= std::min(t.h - 1, y + 1); ++near) {
            if (shown[near].left >= shown[near].right) continue;
            needed[y].left = std::min(needed[y].left, std::max(0, shown[near].left - 1));
            needed[y].right = std::max(needed[y].right, std::min(t.w, shown[near].right + 1));
        }
    }
    return needed;
}

// The side of a slice over rows [top, bottom) through `bound` at its ends, moved out until no row's
// needed column lies beyond it; `left` tells which side. A side that would leave the stored
// rectangle stands upright at the outermost needed column instead.
void fitSide(const std::vector<Span>& needed, int top, int bottom, int width, bool left, int& atTop,
             int& atBottom) {
    int first = -1, last = -1, outermost = left ? width : 0;
    for (int y = top; y < bottom; ++y) {
        if (needed[y].left >= needed[y].right) continue;
        if (first < 0) first = y;
        last = y;
        outermost = left ? std::min(outermost, needed[y].left) : std::max(outermost, needed[y].right);
    }
    const auto bound = [&](int y) { return left ? needed[y].left : needed[y].right; };
    const double rows = bottom - top;
    double a = bound(first), b = bound(last);  // the side's columns at the top and bottom edges
    // Each needed row must lie inside the side over the whole of its height, at y and at y + 1.
    double shift = 0;
    for (int y = first; y <= last; ++y) {
        if (needed[y].left >= needed[y].right) continue;
        for (int edge = y; edge <= y + 1; ++edge) {
            const double at = a + (b - a) * (edge - top) / rows;
            shift = std::max(shift, left ? at - bound(y) : bound(y) - at);
        }
    }
    a += left ? -shift : shift, b += left ? -shift : shift;
    // Whole columns, outward; through the rectangle's side there is nothing to sample.
    const int ia = left ? static_cast<int>(std::floor(a)) : static_cast<int>(std::ceil(a));
    const int ib = left ? static_cast<int>(std::floor(b)) : static_cast<int>(std::ceil(b));
    if (ia < 0 || ib < 0 || ia > width || ib > width) {
        atTop = atBottom = outermost;
    } else {
        atTop = ia, atBottom = ib;
    }
}

}  // namespace

std::vector<Slice> slicesOf(const Image& image, const Trim& t) {
    const long whole = static_cast<long>(t.w) * t.h;
    if (image.empty() || whole < kMinSlicedArea) return {};
    const std::vector<Span> needed = neededSpans(image, t);
    const int rows = (t.h + kMaxSlices - 1) / kMaxSlices;
    std::vector<Slice> slices;
    long kept = 0;
    for (int top = 0; top < t.h; top += rows) {
        const int bottom = std::min(t.h, top + rows);
        bool any = false;
        for (int y = top; y < bottom; ++y) any = any || needed[y].left < needed[y].right;
        if (!any) continue;
        Slice s{top, bottom, 0, 0, 0, 0};
        fitSide(needed, top, bottom, t.w, true, s.leftTop, s.leftBottom);
        fitSide(needed, top, bottom, t.w, false, s.rightTop, s.rightBottom);
        kept += s.area();
        slices.push_back(s);
    }
    if (static_cast<double>(kept) > kMaxKeptShare * static_cast<double>(whole)) return {};
    return slices;
}

std::string slicesText(const std::vector<Slice>& slices) {
    std::string out;
    for (const Slice& s : slices) {
        for (int v : {s.top, s.bottom, s.leftTop, s.rightTop, s.leftBottom, s.rightBottom}) {
            if (!out.empty()) out += ' ';
            out += std::to_string(v);
        }
    }
    return out;
}

}  // namespace vx::content
