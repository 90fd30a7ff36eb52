/*
 * Loads PNG frames and measures how closely two pictures agree, pixel by pixel, in red, green and
 * blue; alpha plays no part. Each pixel is first compared at its own place, and its neighbours are
 * tried only when that exceeds the tolerance. The counts become shares from 0 to 1.
 */
#include "FrameCompare.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The largest gap among the three channels, not their sum: (10, 20, 30) against (12, 15, 30) gives
// 5. The caller keeps both positions inside their frames.
int difference(const Frame& a, const Frame& b, int ax, int ay, int bx, int by) {
    const uint8_t* p = &a.rgba[(static_cast<std::size_t>(ay) * a.width + ax) * 4];
    const uint8_t* q = &b.rgba[(static_cast<std::size_t>(by) * b.width + bx) * 4];
    int worst = 0;
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(p[c] - q[c]));
    return worst;
}

}  // namespace

Frame readPngFrame(const std::string& path) {
    Frame frame;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &frame.width, &frame.height, &channels, 4);
    if (!data) return frame;
    frame.rgba.assign(data, data + static_cast<std::size_t>(frame.width) * frame.height * 4);
    stbi_image_free(data);
    return frame;
}

// A frame with one pixel or none counts as one colour.
bool isOneColour(const Frame& frame) {
    for (std::size_t i = 4; i + 4 <= frame.rgba.size(); i += 4) {
        if (std::memcmp(&frame.rgba[i], frame.rgba.data(), 3) != 0) return false;
    }
    return true;
}

std::string FrameAgreement::describe() const {
    return std::to_string(share * 100.0) + "% of pixels agree (" + std::to_string(exactShare * 100.0) +
           "% in place); worst at " + std::to_string(worstX) + "," + std::to_string(worstY) + " (off by " +
           std::to_string(worstDifference) + ")";
}

FrameAgreement compareFrames(const Frame& a, const Frame& b, int tolerance, int slack) {
    FrameAgreement result;
    // Frames that cannot be compared keep a share of 0, so they miss any positive threshold.
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size() || a.rgba.empty())
        return result;
    std::size_t agreeing = 0, inPlace = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const int here = difference(a, b, x, y, x, y);
            int best = here;
            // A slack of 1 searches the 3 x 3 block around the pixel, stopping at the first match
            // within tolerance.
            for (int dy = -slack; dy <= slack && best > tolerance; ++dy) {
                for (int dx = -slack; dx <= slack && best > tolerance; ++dx) {
                    const int bx = x + dx, by = y + dy;
                    if (bx < 0 || by < 0 || bx >= b.width || by >= b.height) continue;
                    best = std::min(best, difference(a, b, x, y, bx, by));
                }
            }
            if (here <= tolerance) ++inPlace;
            if (best <= tolerance) ++agreeing;
            // Judged after the slack; on a tie the first pixel in row order stays.
            if (best > result.worstDifference) {
                result.worstDifference = best;
                result.worstX = x;
                result.worstY = y;
            }
        }
    }
    const double pixels = static_cast<double>(a.width) * a.height;
    result.share = static_cast<double>(agreeing) / pixels;
    result.exactShare = static_cast<double>(inPlace) / pixels;
    return result;
}
