#include "core/Atlas.h"

#include "core/Slices.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace vx::content {

namespace {

// Strip widths tried, in texels: finer finds hardly a smaller atlas and takes longer.
constexpr int kStripStep = 4;

// The alpha of pixel (x, y) of a flushed ARGB32 surface's data.
unsigned alphaAt(const unsigned char* data, int stride, int x, int y) {
    return reinterpret_cast<const uint32_t*>(data + static_cast<long>(y) * stride)[x] >> 24;
}

// Packs the padded frames into a strip `width` wide (and as high as the atlas may be); false when
// they do not fit. On success `used` is the rectangle the frames take, from the corner.
bool tryPack(const std::vector<Trim>& trims, int width, int maxSide, std::vector<stbrp_rect>& rects,
             int& usedWidth, int& usedHeight) {
    rects.assign(trims.size(), {});
    for (size_t i = 0; i < trims.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = trims[i].w + 2 * kFramePadding;
        rects[i].h = trims[i].h + 2 * kFramePadding;
    }
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, maxSide, nodes.data(), width);
    if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 1) return false;
    usedWidth = usedHeight = 0;
    for (const stbrp_rect& r : rects) {
        usedWidth = std::max(usedWidth, r.x + r.w);
        usedHeight = std::max(usedHeight, r.y + r.h);
    }
    return true;
}

// Whether every pixel of the stored rectangle has full alpha.
bool isOpaque(const Image& image, const Trim& t) {
    const unsigned char* data = cairo_image_surface_get_data(image.surface());
    const int stride = cairo_image_surface_get_stride(image.surface());
    for (int y = t.y; y < t.y + t.h; ++y)
        for (int x = t.x; x < t.x + t.w; ++x)
            if (alphaAt(data, stride, x, y) != 0xff) return false;
    return true;
}

}  // namespace

Trim trimOf(const Image& image) {
    const Trim whole{0, 0, image.width(), image.height(), image.width(), image.height()};
    if (image.empty()) return whole;
    cairo_surface_flush(image.surface());
    const unsigned char* data = cairo_image_surface_get_data(image.surface());
    const int stride = cairo_image_surface_get_stride(image.surface());
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (alphaAt(data, stride, x, y) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return whole;  // nothing shows: keep it as it is
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    x1 = std::min(image.width() - 1, x1 + 1), y1 = std::min(image.height() - 1, y1 + 1);
    const Trim trimmed{x0, y0, x1 - x0 + 1, y1 - y0 + 1, image.width(), image.height()};
    const long kept = static_cast<long>(trimmed.w) * trimmed.h;
    return kept * 4 > static_cast<long>(image.width()) * image.height() * 3 ? whole : trimmed;
}

PackedAtlas packAtlas(const std::vector<Frame>& frames, const std::string& atlasName, int maxSide) {
    std::vector<Trim> trims;
    long area = 0;
    for (const Frame& f : frames) {
        trims.push_back(trimOf(f.image));
        area += static_cast<long>(trims.back().w + 2 * kFramePadding) * (trims.back().h + 2 * kFramePadding);
    }
    // Every texture it goes to is clamped and has no mipmaps, so any size will do: try strip widths
    // from the widest frame up and keep the packing of least area (a texture is as big in a GPU's
    // memory as it is here, padding and all).
    int widest = 1;
    for (const Trim& t : trims) widest = std::max(widest, t.w + 2 * kFramePadding);
    std::vector<stbrp_rect> rects, best;
    long bestArea = 0;
    int width = 0, height = 0;
    for (int strip = widest; strip <= maxSide; strip += kStripStep) {
        int w = 0, h = 0;
        if (static_cast<long>(strip) * maxSide < area || !tryPack(trims, strip, maxSide, rects, w, h))
            continue;
        const long used = static_cast<long>(w) * h;
        // Of equal areas the squarer one: its longest side is shorter.
        if (best.empty() || used < bestArea ||
            (used == bestArea && std::max(w, h) < std::max(width, height))) {
            best = rects, bestArea = used, width = w, height = h;
        }
    }
    if (best.empty()) {
        throw std::runtime_error("atlas " + atlasName + " does not fit in " + std::to_string(maxSide) +
                                 " x " + std::to_string(maxSide));
    }
    PackedAtlas atlas{Image(width, height), {}};
    Pen pen(atlas.texture);
    for (const stbrp_rect& r : best) {
        const Frame& f = frames[static_cast<size_t>(r.id)];
        const Trim& t = trims[static_cast<size_t>(r.id)];
        const int x = r.x + kFramePadding, y = r.y + kFramePadding;
        // The texels around the stored rectangle are the picture's own, and past the picture's
        // edge its outermost texels repeated, alpha and all. A renderer that filters linearly
        // samples half a texel past a frame's edge; against transparent padding the edge
        // faded, and the two map tiles showed a dark line between them at window scales that
        // are not whole numbers.
        cairo_set_source_surface(pen, f.image.surface(), x - t.x, y - t.y);
        cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
        cairo_rectangle(pen, x - 1, y - 1, t.w + 2, t.h + 2);
        cairo_fill(pen);
        atlas.frames.push_back(
            {f.name, x, y, t.w, t.h, isOpaque(f.image, t), t, slicesText(slicesOf(f.image, t))});
    }
    return atlas;
}

std::string atlasPlist(const std::string& textureFile, const std::vector<PackedFrame>& frames) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n<dict>\n"
        "  <key>texture</key><string>" +
        textureFile +
        "</string>\n"
        "  <key>frames</key>\n  <dict>\n";
    const auto integer = [](const char* key, int value) {
        return std::string("<key>") + key + "</key><integer>" + std::to_string(value) + "</integer>";
    };
    for (const PackedFrame& f : frames) {
        out += "    <key>" + f.name + "</key><dict>" + integer("x", f.x) + integer("y", f.y) +
               integer("w", f.w) + integer("h", f.h);
        if (f.trim.trimmed()) {
            out += integer("ox", f.trim.x) + integer("oy", f.trim.y) + integer("ow", f.trim.wholeWidth) +
                   integer("oh", f.trim.wholeHeight);
        }
        if (f.opaque) out += "<key>opaque</key><true/>";
        if (!f.slices.empty()) out += "<key>slices</key><string>" + f.slices + "</string>";
        out += "</dict>\n";
    }
    out += "  </dict>\n</dict>\n</plist>\n";
    return out;
}

}  // namespace vx::content
