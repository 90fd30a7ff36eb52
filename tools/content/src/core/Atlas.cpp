#include "core/Atlas.h"

#include <stb_rect_pack.h>

#include <cstdint>
#include <stdexcept>

namespace vx::content {

namespace {

bool tryPack(const std::vector<Frame>& frames, int width, int height, std::vector<stbrp_rect>& rects) {
    rects.assign(frames.size(), {});
    for (size_t i = 0; i < frames.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = frames[i].image.width() + 2 * kFramePadding;
        rects[i].h = frames[i].image.height() + 2 * kFramePadding;
    }
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

}  // namespace

PackedAtlas packAtlas(const std::vector<Frame>& frames, const std::string& atlasName, int maxSide) {
    long area = 0;
    for (const Frame& f : frames) {
        area +=
            static_cast<long>(f.image.width() + 2 * kFramePadding) * (f.image.height() + 2 * kFramePadding);
    }
    std::vector<stbrp_rect> rects;
    for (int height = 64; height <= maxSide; height *= 2) {
        for (int width = 64; width <= maxSide; width *= 2) {
            if (static_cast<long>(width) * height < area) continue;
            // Prefer square-ish textures: try (w, h) only while w is at most twice h and vice versa.
            if (width > height * 2 || height > width * 2) continue;
            if (!tryPack(frames, width, height, rects)) continue;

            PackedAtlas atlas{Image(width, height), {}};
            Pen pen(atlas.texture);
            for (const stbrp_rect& r : rects) {
                const Frame& f = frames[static_cast<size_t>(r.id)];
                const int x = r.x + kFramePadding, y = r.y + kFramePadding;
                // The frame's outermost texels are repeated one texel into the padding, alpha and all.
                // A renderer that filters linearly samples half a texel past a frame's edge; against
                // transparent padding the edge faded, and the two map tiles showed a dark line between
                // them at window scales that are not whole numbers.
                cairo_set_source_surface(pen, f.image.surface(), x, y);
                cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
                cairo_rectangle(pen, x - 1, y - 1, f.image.width() + 2, f.image.height() + 2);
                cairo_fill(pen);
                atlas.frames.push_back({f.name, x, y, f.image.width(), f.image.height(), isOpaque(f.image)});
            }
            return atlas;
        }
    }
    throw std::runtime_error("atlas " + atlasName + " does not fit in " + std::to_string(maxSide) + " x " +
                             std::to_string(maxSide));
}

bool isOpaque(const Image& image) {
    if (image.empty()) return false;
    cairo_surface_flush(image.surface());
    const unsigned char* data = cairo_image_surface_get_data(image.surface());
    const int stride = cairo_image_surface_get_stride(image.surface());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<long>(y) * stride);
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

std::string atlasPlist(const std::string& textureFile, const std::vector<PackedFrame>& frames) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n<dict>\n"
        "  <key>texture</key><string>" +
        textureFile +
        "</string>\n"
        "  <key>frames</key>\n  <dict>\n";
    for (const PackedFrame& f : frames) {
        out += "    <key>" + f.name + "</key><dict><key>x</key><integer>" + std::to_string(f.x) +
               "</integer><key>y</key><integer>" + std::to_string(f.y) + "</integer><key>w</key><integer>" +
               std::to_string(f.w) + "</integer><key>h</key><integer>" + std::to_string(f.h) + "</integer>" +
               (f.opaque ? "<key>opaque</key><true/>" : "") + "</dict>\n";
    }
    out += "  </dict>\n</dict>\n</plist>\n";
    return out;
}

}  // namespace vx::content
