/*
 * Turns atlas lists and single image files into sprite frames that callers look up by name. Both
 * public loading calls go through registerList, which reads the list, obtains its texture, then
 * registers each frame that fits the image. Atlas frames and whole-file frames live in separate
 * maps, so a file name cannot clash with an atlas frame name. Lookups hand out raw pointers, while
 * the cache keeps the frames until removeAll.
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

// Succeeds if the list was loaded before or if at least one new frame was registered. Frames
// outside the image are only logged here.
bool FrameCache::addFrames(const std::string& plistName, const std::string& textureName) {
    if (isListLoaded(plistName)) return true;
    std::string whyNot, outside;
    const long added = registerList(plistName, textureName, whyNot, outside);
    if (added < 0) logFormat("vx: %s", whyNot.c_str());
    if (!outside.empty()) logFormat("vx: %s", outside.c_str());
    return added > 0;
}

// Stricter than the logging overload: one frame outside the image gives false with the reason in
// whyNot, although the frames that fit stay registered.
bool FrameCache::addFrames(const std::string& plistName, const std::string& textureName,
                           std::string& whyNot) {
    std::string outside;
    const long added = registerList(plistName, textureName, whyNot, outside);
    if (added < 0) return false;
    whyNot = outside;
    return whyNot.empty();
}

// Returns -1 on failure, 0 when the list is already loaded, otherwise the number of new frames.
// The two notes stay apart because outsideNote can accompany a successful load.
long FrameCache::registerList(const std::string& plistName, const std::string& textureName,
                              std::string& whyNot, std::string& outsideNote) {
    whyNot.clear();
    outsideNote.clear();
    const std::string listName = normalizedResourceName(plistName);
    if (listName.empty()) {
        whyNot = "refusing atlas name \"" + plistName + "\": not a relative path inside the resource folder";
        return -1;
    }
    if (isListLoaded(listName)) return 0;

    TextureCache& textures = TextureCache::shared();
    AtlasList list;
    std::string error;
    if (!readAtlasList(listName, list, error)) {
        whyNot = "atlas \"" + listName + "\" not loaded: " + error;
        return -1;
    }
    // The two parts are joined without a separator, so the folder has to bring its own trailing
    // slash. A name given by the caller is used as it stands.
    const std::string imageName = textureName.empty() ? resourceFolder(listName) + list.texture : textureName;
    Texture* texture = textures.addImage(imageName, &error);
    if (!texture) {
        whyNot = "atlas \"" + listName + "\" not loaded: " + error;
        return -1;
    }

    std::size_t added = 0, outside = 0, taken = 0;
    const AtlasListFrame* firstOutside = nullptr;
    // A frame with x 1000 and w 30 ends at 1030, so on an image 1024 wide it is skipped and
    // counted while the rest still load.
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
        if (!f.slices.empty()) {
            std::vector<FrameSlice> slices;
            // Each pass reads six integers unchecked, so the length must be a multiple of six: 12
            // values give slices at i = 0 and 6.
            for (std::size_t i = 0; i < f.slices.size(); i += 6) {
                const int* v = f.slices.data() + i;
                slices.push_back({static_cast<float>(v[0]), static_cast<float>(v[1]),
                                  static_cast<float>(v[2]), static_cast<float>(v[3]),
                                  static_cast<float>(v[4]), static_cast<float>(v[5])});
            }
            frame->setSlices(std::move(slices));
        }
        if (f.ow > 0)
            frame->setTrim({static_cast<float>(f.ox), static_cast<float>(f.oy)},
                           {static_cast<float>(f.ow), static_cast<float>(f.oh)});
        frames_.emplace(f.name, std::move(frame));
        ++added;
    }
    if (outside > 0) {
        outsideNote = "atlas \"" + listName + "\": " + std::to_string(outside) + " frame(s) outside its " +
                      std::to_string(texture->width()) + "x" + std::to_string(texture->height()) +
                      " image \"" + texture->path() + "\" skipped (first \"" + firstOutside->name + "\")";
    }
    if (taken > 0) {
        logFormat("vx: atlas \"%s\": %zu frame name(s) already registered by another atlas kept as they were",
            listName.c_str(), taken);
    }
    // Recorded only here, so a list that failed earlier can be tried again.
    loadedLists_.push_back(listName);
    return static_cast<long>(added);
}

SpriteFrame* FrameCache::frame(const std::string& name) const {
    const auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

// Stops at the first missing name: with numbers 1, 2 and 4 registered, first 1 and limit 4 give
// two frames.
std::vector<SpriteFrame*> FrameCache::sequence(const char* format, int first, int limit) const {
    std::vector<SpriteFrame*> out;
    if (!isNumberedNameFormat(format)) {
        logFormat("vx: picture sequence format \"%s\" needs exactly one integer conversion",
                     format ? format : "(null)");
        return out;
    }
    const int count = std::clamp(limit, 0, kMaxSequence);
    char name[256];
    for (int i = 0; i < count; ++i) {
        const int written = std::snprintf(name, sizeof name, format, first + i);
        // snprintf returns the full length it needed, so 256 or more means a truncated name that
        // must not be looked up.
        if (written < 0 || written >= static_cast<int>(sizeof name)) break;
        SpriteFrame* f = frame(name);
        if (!f) break;
        out.push_back(f);
    }
    return out;
}

SpriteFrame* FrameCache::frameForFile(const std::string& fileName) {
    const std::string name = normalizedResourceName(fileName);
    if (const auto it = fileFrames_.find(name); !name.empty() && it != fileFrames_.end())
        return it->second.get();
    Texture* texture = TextureCache::shared().addImage(fileName);
    if (!texture) return nullptr;
    auto frame = std::make_unique<SpriteFrame>(
        name, texture,
        Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
    // Taken before the move, which leaves the local pointer empty.
    SpriteFrame* raw = frame.get();
    fileFrames_.emplace(name, std::move(frame));
    return raw;
}

// Compares normalized names, the form registerList stores.
bool FrameCache::isListLoaded(const std::string& plistName) const {
    const std::string name = normalizedResourceName(plistName);
    return std::find(loadedLists_.begin(), loadedLists_.end(), name) != loadedLists_.end();
}

// The loaded lists must go too, or addFrames would report success without restoring any frames.
// Callers must drop their frame pointers first.
void FrameCache::removeAll() {
    frames_.clear();
    fileFrames_.clear();
    loadedLists_.clear();
}

}  // namespace vx
