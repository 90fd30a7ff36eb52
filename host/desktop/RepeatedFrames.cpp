#include "RepeatedFrames.h"

#include <cstring>

namespace {

// Bitwise: a vertex that differs only in the sign of a zero is drawn again, which costs one frame
// and never leaves a stale one on the screen.
bool sameVertices(const vx::DrawVertex* a, const vx::DrawVertex* b, std::size_t count) {
    return count == 0 || std::memcmp(a, b, count * sizeof(vx::DrawVertex)) == 0;
}

}  // namespace

bool RepeatedFrames::isRepeat(const vx::DrawList& list, const vx::Rect& viewport) {
    const std::size_t quads = list.size();
    bool same = valid_ && viewport == viewport_ && quads == shownPictures_.size() &&
                sameVertices(list.vertices(), shownVertices_.data(), quads * 4);
    for (std::size_t i = 0; same && i < quads; ++i) {
        same = list.picture(i).texture == shownPictures_[i].texture &&
               list.picture(i).opaque == shownPictures_[i].opaque;
    }
    if (same) return true;
    // assign() and resize() keep the capacity: a steady game allocates nothing here.
    shownVertices_.assign(list.vertices(), list.vertices() + quads * 4);
    shownPictures_.resize(quads);
    for (std::size_t i = 0; i < quads; ++i) shownPictures_[i] = list.picture(i);
    viewport_ = viewport;
    valid_ = true;
    return false;
}
