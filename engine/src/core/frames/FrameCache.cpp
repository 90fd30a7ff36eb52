/*
 * Keeps sprite frames under their names and hands out plain pointers to them, while ownership
 * stays with the cache. Frames cut from atlases live in frames_, filled by addFrames and looked up
 * by frame and sequence. Whole images live apart in fileFrames_, so a file and an atlas frame may
 * share a name without clashing. loadedLists_ holds the normalized names of the lists already
 * taken in, which keeps addFrames from reading one twice.
 */
#include "engine/FrameCache.h"

#include <algorithm>
#include <cstdio>

#include "core/frames/AtlasList.h"
#include "core/frames/NumberedName.h"
#include "core/texture/ResourceName.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace vx {

namespace {

// Numbered picture sequences never run longer than this.
constexpr int kMaxSequence = 32;

}  // namespace

FrameCache& FrameCache::shared() {
    static FrameCache cache;
    return cache;
}

// Reads a list, loads its image, then registers the frames that fit. A list that is already loaded
// returns true at once, whatever `textureName` says. Failures up to the image load leave the
// cache's frames and list names unchanged, so the call can be repeated.
bool FrameCache::addFrames(const std::string& plistName, const std::string& textureName) {
    const std::string listName = normalizedResourceName(plistName);
    if (listName.empty()) {
        logFormat("vx: refusing atlas name \"%s\": not a relative path inside the resource folder",
                     plistName.c_str());
        return false;
    }
    if (isListLoaded(listName)) return true;

    TextureCache& textures = TextureCache::shared();
    AtlasList list;
    std::string error;
    if (!readAtlasList(listName, list, error)) {
        logFormat("vx: atlas \"%s\" not loaded: %s", listName.c_str(), error.c_str());
        return false;
    }
    // The list names its image relative to its own folder, whereas a texture name given by the
    // caller is used as it stands.
    const std::string imageName = textureName.empty() ? resourceFolder(listName) + list.texture : textureName;
    Texture* texture = textures.addImage(imageName, &error);
    if (!texture) {
        logFormat("vx: atlas \"%s\" not loaded: %s", listName.c_str(), error.c_str());
        return false;
    }

    std::size_t added = 0, outside = 0, taken = 0;
    const AtlasListFrame* firstOutside = nullptr;
    // The image has to be loaded by now, since its real size is the limit: x 100 with w 30 ends at
    // 130 and is skipped in an image 128 wide. One bad frame does not stop the others.
    for (const AtlasListFrame& f : list.frames) {
        // Widened so that huge values cannot wrap past the check.
        if (static_cast<long long>(f.x) + f.w > texture->width() ||
            static_cast<long long>(f.y) + f.h > texture->height()) {
            if (!firstOutside) firstOutside = &f;
            ++outside;
            continue;
        }
        // The first registration of a name stays: sprites may already point at it.
        if (frames_.count(f.name)) {
            ++taken;
            continue;
        }
        auto frame = std::make_unique<SpriteFrame>(f.name, texture,
                                                   Rect(static_cast<float>(f.x), static_cast<float>(f.y),
                                                        static_cast<float>(f.w), static_cast<float>(f.h)));
        frame->setOpaque(f.opaque);
        // readFrame lets ow be above 0 just when all four trim values were given and consistent.
        if (f.ow > 0)
            frame->setTrim({static_cast<float>(f.ox), static_cast<float>(f.oy)},
                           {static_cast<float>(f.ow), static_cast<float>(f.oh)});
        frames_.emplace(f.name, std::move(frame));
        ++added;
    }
    if (outside > 0) {
        logFormat("vx: atlas \"%s\": %zu frame(s) outside its %dx%d image skipped (first \"%s\")",
            listName.c_str(), outside, texture->width(), texture->height(), firstOutside->name.c_str());
    }
    if (taken > 0) {
        logFormat("vx: atlas \"%s\": %zu frame name(s) already registered by another atlas kept as they were",
            listName.c_str(), taken);
    }
    // Recorded even if no frame was added: the first call then returns false and a repeat returns
    // true.
    loadedLists_.push_back(listName);
    return added > 0;
}

SpriteFrame* FrameCache::frame(const std::string& name) const {
    const auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

// Collects frames for consecutive numbers and stops at the first name not registered. With
// "run%02d", first 1 and limit 8, if run01 to run05 exist the result has five frames, even if
// run07 exists too. The format is checked first because snprintf is given exactly one int.
std::vector<SpriteFrame*> FrameCache::sequence(const char* format, int first, int limit) const {
    std::vector<SpriteFrame*> out;
    if (!isNumberedNameFormat(format)) {
        logFormat("vx: picture sequence format \"%s\" needs exactly one integer conversion",
                     format ? format : "(null)");
        return out;
    }
    // A negative limit becomes 0 and yields an empty result; 100 becomes 32.
    const int count = std::clamp(limit, 0, kMaxSequence);
    char name[256];
    for (int i = 0; i < count; ++i) {
        const int written = std::snprintf(name, sizeof name, format, first + i);
        // snprintf returns the length it needed, so 256 or more means the name was cut and could
        // match the wrong frame.
        if (written < 0 || written >= static_cast<int>(sizeof name)) break;
        SpriteFrame* f = frame(name);
        if (!f) break;
        out.push_back(f);
    }
    return out;
}

// Gives one frame covering the entire image, made on first request and reused for names that
// normalize alike. Null when the image cannot be loaded.
SpriteFrame* FrameCache::frameForFile(const std::string& fileName) {
    const std::string name = normalizedResourceName(fileName);
    if (const auto it = fileFrames_.find(name); !name.empty() && it != fileFrames_.end())
        return it->second.get();
    Texture* texture = TextureCache::shared().addImage(fileName);
    if (!texture) return nullptr;
    auto frame = std::make_unique<SpriteFrame>(
        name, texture,
        Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
    // Taken before the move below, which leaves `frame` empty.
    SpriteFrame* raw = frame.get();
    fileFrames_.emplace(name, std::move(frame));
    return raw;
}

bool FrameCache::isListLoaded(const std::string& plistName) const {
    const std::string name = normalizedResourceName(plistName);
    return std::find(loadedLists_.begin(), loadedLists_.end(), name) != loadedLists_.end();
}

// The list names must go together with the frames: otherwise addFrames would take a list for
// loaded and never register its frames again. Pointers handed out earlier must not be used after
// this.
void FrameCache::removeAll() {
    frames_.clear();
    fileFrames_.clear();
    loadedLists_.clear();
}

}  // namespace vx
