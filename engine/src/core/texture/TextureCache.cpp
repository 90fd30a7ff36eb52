/*
 * Keeps one Texture for each normalised resource name and hands out raw pointers that stay owned
 * by the cache. A picture comes in through addImage, which decodes on the calling thread, or
 * through addImageAsync, which queues it for the loader and completes it in deliverCompletions;
 * prefetch starts a decode that either can pick up later. Each route ends in adopt, the one place
 * that adds to the map. The pixels may be dropped after an upload or by release and decoded again
 * by pixelsFor, restore or reloadAll, while the Texture object and its address stay the same.
 */
#include <algorithm>

#include "core/texture/ImageFile.h"
#include "core/texture/PictureBudget.h"
#include "core/texture/ResourceName.h"
#include "core/texture/TextureLoader.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Texture.h"

namespace vx {

namespace {

std::string refusedNameMessage(const std::string& name) {
    return "refusing picture name \"" + name + "\": not a relative path inside the resource folder";
}

std::string loadFailureMessage(const std::string& name, const std::string& reason) {
    return "cannot load picture \"" + name + "\": " + reason;
}

void reportLoadFailure(const std::string& name, const std::string& reason) {
    logFormat("vx: %s", loadFailureMessage(name, reason).c_str());
}

// Decodes `textures` again a few at a time (as many as the loader would decode side by side), each
// result handed to `take(index, image)` (which uploads it and drops its pixels) before the next few
// decode: what is decoded at once stays bounded.
template <class Take>
void decodeAgainBounded(const std::vector<std::string>& names, const std::vector<std::size_t>& bytes, Take take) {
    // `bytes` runs parallel to `names`, and each group is the range [first, end). The first
    // picture joins its group unchecked, so one larger than kDecodingBytes still decodes, alone,
    // and the loop moves on.
    for (std::size_t first = 0, end = 0; first < names.size(); first = end) {
        std::size_t together = bytes[first];
        for (end = first + 1; end < names.size() && end - first < kDecodesInFlight &&
                              together + bytes[end] <= kDecodingBytes;
             ++end)
            together += bytes[end];
        std::vector<DecodedImage> images =
            decodeImageFilesAgain(std::vector<std::string>(names.begin() + first, names.begin() + end));
        for (std::size_t i = first; i < end; ++i) take(i, images[i - first]);
    }
}

}  // namespace

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() : loader_(std::make_unique<Loader>()) {}

// Defaulted here, where Loader is a complete type, because the unique_ptr needs that to delete it.
TextureCache::~TextureCache() = default;

void TextureCache::setResourceRoot(std::string root) {
    Resources::setRoot(std::move(root));
}

std::string TextureCache::resourceRoot() const {
    return Resources::root();
}

std::string TextureCache::fullPath(const std::string& name) const {
    return Resources::locate(name);
}

// Normalises again even when a caller here passes an already normalised name, so normalising twice
// must give the same name as once. A refused name becomes empty and is never a key, so it finds
// nothing.
Texture* TextureCache::get(const std::string& name) const {
    const auto it = textures_.find(normalizedResourceName(name));
    return it == textures_.end() ? nullptr : it->second.get();
}

Texture* TextureCache::addImage(const std::string& name) {
    std::string whyNot;
    Texture* texture = addImage(name, &whyNot);
    if (!texture) logFormat("vx: %s", whyNot.c_str());
    return texture;
}

// Looks in the cache first, then among the prefetched pictures, and decodes on the spot only when
// both miss. Logs nothing itself: the reason goes to `whyNot`, which may be null.
Texture* TextureCache::addImage(const std::string& name, std::string* whyNot) {
    const std::string clean = normalizedResourceName(name);
    if (clean.empty()) {
        if (whyNot) *whyNot = refusedNameMessage(name);
        return nullptr;
    }
    // A released texture is returned as it is, still without pixels; restore or pixelsFor brings
    // them back.
    if (const auto it = textures_.find(clean); it != textures_.end()) return it->second.get();
    DecodedImage image;
    if (const auto ahead = loader_->prefetched.find(clean); ahead != loader_->prefetched.end()) {
        // `arrived` means deliverCompletions has already collected the result from the loader, so
        // asking the thread for that id again would break take()'s rule. Otherwise take() waits
        // for the decode or does it here.
        image =
            ahead->second.arrived ? std::move(ahead->second.image) : loader_->thread.take(ahead->second.id);
        loader_->prefetched.erase(ahead);
    } else {
        image = decodeImageFile(clean);
    }
    // A copy, because adopt overwrites it: with the size problem when it refuses, with an empty
    // string when it accepts. If decoding failed, adopt is not called and the decoder's reason
    // stays.
    std::string error = image.error;
    Texture* texture = image.ok() ? adopt(clean, image, error) : nullptr;
    if (!texture && whyNot) *whyNot = loadFailureMessage(name, error + " (" + fullPath(clean) + ")");
    return texture;
}

// `clean` must not be in the cache yet, and both callers look first. With a duplicate key emplace
// would keep the old entry, the new texture would be destroyed and `raw` would dangle.
Texture* TextureCache::adopt(const std::string& clean, DecodedImage& image, std::string& whyNot) {
    // The limit may have come down since the picture was decoded (a prefetch before the window).
    whyNot = pictureBudget::sideProblem(image.width, image.height);
    if (!whyNot.empty()) return nullptr;
    // The share stays here when the pixels are dropped, so the picture keeps its place in the
    // total and pixelsFor can decode it again as Budget::AlreadyHeld.
    loader_->shares[clean] = std::move(image.share);
    auto texture = std::make_unique<Texture>();
    texture->path_ = clean;
    texture->width_ = image.width;
    texture->height_ = image.height;
    texture->pixels_ = std::move(image.pixels);
    Texture* raw = texture.get();
    textures_.emplace(clean, std::move(texture));
    // release() was called before the picture was loaded. Erasing tests the mark and uses it up in
    // one step, so it acts on one load only.
    if (releaseOnLoad_.erase(clean) > 0) {
        releaseLoaded(*raw);
    } else {
    loaded(*raw);
    }
    return raw;
}

// Width and height stay, since restore compares the new decode with them. The state is complete
// before forgetter_ runs, so the callback sees a texture already released.
void TextureCache::releaseLoaded(Texture& texture) {
    texture.pixels_.reset();
    texture.released_ = true;
    if (forgetter_) forgetter_(texture);
}

// A picture not in the cache is remembered and released as soon as adopt takes it in. Releasing
// one twice does nothing more, so forgetter_ is not called again.
void TextureCache::release(const std::string& name) {
    const std::string clean = normalizedResourceName(name);
    if (clean.empty()) return;
    if (Texture* texture = get(clean)) {
        if (!texture->released_) releaseLoaded(*texture);
    } else {
        releaseOnLoad_.insert(clean);
    }
}

void TextureCache::restore(const std::vector<std::string>& requested) {
    std::vector<Texture*> textures;
    for (const std::string& name : requested) {
        const std::string clean = normalizedResourceName(name);
        // Also cancels a release still waiting for its picture to load, so that a later load keeps
        // its pixels.
        releaseOnLoad_.erase(clean);
        Texture* texture = get(clean);
        if (texture && texture->released_ &&
            std::find(textures.begin(), textures.end(), texture) == textures.end())
            textures.push_back(texture);
    }
    // `textures`, `names` and `bytes` share one index, which is how the lambda finds the texture
    // an image belongs to.
    std::vector<std::string> names;
    std::vector<std::size_t> bytes;
    for (const Texture* texture : textures) {
        names.push_back(texture->path_);
        // Four bytes a pixel. The cast comes first so the product is not computed in int: 32768 x
        // 16384 x 4 is 2147483648, one more than a 32-bit int holds.
        bytes.push_back(static_cast<std::size_t>(texture->width_) * texture->height_ * 4);
    }
    decodeAgainBounded(names, bytes, [&](std::size_t i, DecodedImage& image) {
        Texture& texture = *textures[i];
        // A file whose size changed counts as a failure here, while reloadAll accepts the new
        // size.
        if (!image.ok() || image.width != texture.width_ || image.height != texture.height_) {
            // Left released: a draw tries again, and draws nothing if it cannot.
            reportLoadFailure(texture.path_, (image.ok() ? std::string("its size changed") : image.error) +
                                                 " (" + fullPath(texture.path_) + "), cannot bring it back");
            return;
        }
        texture.pixels_ = std::move(image.pixels);
        texture.released_ = false;
        ++texture.generation_;  // a renderer that has not swept its copy yet refills it
        loaded(texture);
    });
}

bool TextureCache::isReleased(const std::string& name) const {
    const std::string clean = normalizedResourceName(name);
    const Texture* texture = get(clean);
    return texture ? texture->released_ : releaseOnLoad_.count(clean) > 0;
}

std::size_t TextureCache::releasedCount() const {
    return static_cast<std::size_t>(std::count_if(textures_.begin(), textures_.end(),
                                                  [](const auto& entry) { return entry.second->released_; }));
}

// Counts unreleased pictures by their dimensions, whether or not their pixels are still in main
// memory; decodedBytes counts the buffers actually held. A 512 x 256 picture whose pixels were
// dropped after upload adds 524288 here and nothing there.
std::size_t TextureCache::residentBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, texture] : textures_)
        if (!texture->released_) bytes += static_cast<std::size_t>(texture->width_) * texture->height_ * 4;
    return bytes;
}

void TextureCache::prefetch(const std::string& name) {
    std::string clean = normalizedResourceName(name);
    if (clean.empty() || textures_.count(clean) > 0 || loader_->prefetched.count(clean) > 0) return;
    Loader::Prefetch& ahead = loader_->prefetched[clean];
    // Prefetches and queued loads draw ids from the same counter, so an id alone tells whose
    // result has come back.
    ahead.id = loader_->nextId++;
    loader_->thread.submit(ahead.id, std::move(clean));
}

void TextureCache::addImageAsync(const std::string& name, std::function<void(Texture*)> done) {
    auto withoutReason = [done = std::move(done)](Texture* texture, const std::string&) {
        if (done) done(texture);
    };
    queueLoad(name, std::move(withoutReason), false);
}

void TextureCache::addImageAsync(const std::string& name,
                                 std::function<void(Texture*, const std::string& whyNot)> done) {
    queueLoad(name, std::move(done), true);
}

// Never calls `done` itself, even for a cached or refused name: the handler runs from
// deliverCompletions.
void TextureCache::queueLoad(const std::string& name, std::function<void(Texture*, const std::string&)> done,
                             bool quiet) {
    Loader::Pending entry;
    entry.id = loader_->nextId++;
    entry.name = normalizedResourceName(name);
    entry.shown = name;
    entry.done = std::move(done);
    entry.quiet = quiet;
    // Refused and already cached names need no decoding but still complete in queue order.
    entry.ready = entry.name.empty() || textures_.count(entry.name) > 0;
    if (const auto ahead = loader_->prefetched.find(entry.name); ahead != loader_->prefetched.end()) {
        // Decoding already: this entry waits for that result (or takes it, if it has arrived).
        entry.id = ahead->second.id;
        if (ahead->second.arrived && !entry.ready) {
            entry.image = std::move(ahead->second.image);
            entry.ready = entry.decoded = true;
        }
        loader_->prefetched.erase(ahead);
    } else if (!entry.ready) {
        loader_->thread.submit(entry.id, entry.name);
    }
    loader_->pending.push_back(std::move(entry));
}

// First matches finished decodes to their entries by id, then completes entries from the front
// until one is not ready. With A, B and C queued and only B and C decoded, nothing completes; once
// A arrives, all three do, in that order.
void TextureCache::deliverCompletions() {
    auto& pending = loader_->pending;
    // Finished prefetches then stay with the loader, where take() can still fetch them.
    if (pending.empty()) return;
    for (auto& result : loader_->thread.takeFinished()) {
        const auto entry = std::find_if(pending.begin(), pending.end(),
                                        [&](const Loader::Pending& p) { return p.id == result.id; });
        if (entry != pending.end()) {
            // An entry that found its picture cached meanwhile stays ready without it.
            if (!entry->ready) {
                entry->image = std::move(result.image);
                entry->ready = entry->decoded = true;
            }
            continue;
        }
        // Prefetched and not asked for yet: kept until it is.
        for (auto& [name, ahead] : loader_->prefetched) {
            if (ahead.id != result.id) continue;
            ahead.image = std::move(result.image);
            ahead.arrived = true;
            break;
        }
    }
    // Only loads queued before this call: a completion handler that queues more waits for a later frame.
    for (std::size_t budget = pending.size(); budget > 0 && !pending.empty() && pending.front().ready;
         --budget) {
        // Moved out and popped before the handler runs, so the handler may queue more loads or
        // call stopLoader, which clears the queue, without touching this entry.
        Loader::Pending entry = std::move(pending.front());
        pending.pop_front();
        Texture* texture = nullptr;
        std::string whyNot;
        if (entry.name.empty()) {
            whyNot = refusedNameMessage(entry.shown);
        } else if (Texture* cached = get(entry.name)) {
            texture = cached;  // loaded meanwhile, or queued twice
        } else if (!entry.decoded) {
            // Decodes on the calling thread, since nothing was submitted to the loader for this
            // entry.
            texture = addImage(entry.name, &whyNot);  // was cached when queued, removed since
        } else {
            std::string error = entry.image.error;
            if (entry.image.ok()) texture = adopt(entry.name, entry.image, error);
            if (!texture) whyNot = loadFailureMessage(entry.shown, error + " (" + fullPath(entry.name) + ")");
        }
        if (!texture && !entry.quiet) logFormat("vx: %s", whyNot.c_str());
        if (entry.done) entry.done(texture, whyNot);
    }
}

bool TextureCache::hasPendingLoads() const {
    return !loader_->pending.empty();
}

// Waits for decoding only; the handlers still run in a later deliverCompletions.
void TextureCache::waitForLoader() {
    loader_->thread.waitIdle();
}

// Loads still queued are dropped without their handlers being called. The prefetches must go too:
// the loader no longer has their results, and take() may not ask for a dropped id.
void TextureCache::stopLoader() {
    loader_->thread.stop();
    loader_->pending.clear();
    loader_->prefetched.clear();
}

void TextureCache::reloadAll() {
    std::vector<Texture*> textures;
    std::vector<std::string> names;
    std::vector<std::size_t> bytes;
    for (auto& [name, texture] : textures_) {
        if (texture->released_) continue;  // decoded when it is brought back
        textures.push_back(texture.get());
        names.push_back(name);
        bytes.push_back(static_cast<std::size_t>(texture->width_) * texture->height_ * 4);
    }
    // Counts only the pictures really replaced; failed and released ones are left out.
    lastReloadCount_ = 0;
    decodeAgainBounded(names, bytes, [&](std::size_t i, DecodedImage& image) {
        Texture& texture = *textures[i];
        if (!image.ok()) {
            // Keep the pixels we have: a picture that vanished from disk must not blank the screen.
            reportLoadFailure(texture.path_, image.error + " (" + fullPath(texture.path_) + ")" +
                                                 (texture.pixels_.empty() ? ", it cannot be drawn again"
                                                                          : ", keeping the previous pixels"));
            return;
        }
        texture.width_ = image.width;
        texture.height_ = image.height;
        texture.pixels_ = std::move(image.pixels);
        ++texture.generation_;
        loaded(texture);
        ++lastReloadCount_;
    });
}

void TextureCache::uploaded(const Texture& texture) {
    if (keepPixels_) return;
    Texture* owned = get(texture.path());
    // Compares addresses, because a texture made elsewhere may carry the same path as a cached
    // one.
    if (owned != &texture) return;  // not one of ours
    owned->pixels_.reset();
}

// A texture the cache does not own, or one that still has its pixels, is answered without
// decoding. The reference shows an empty buffer once uploaded() or a release drops the pixels.
const PixelBuffer& TextureCache::pixelsFor(const Texture& texture) {
    Texture* owned = get(texture.path());
    if (owned != &texture || !owned->pixels_.empty()) return texture.pixels();
    DecodedImage image = decodeImageFile(owned->path_, Budget::AlreadyHeld);
    if (!image.ok() || image.width != owned->width_ || image.height != owned->height_) {
        reportLoadFailure(owned->path_, (image.ok() ? std::string("its size changed") : image.error) + " (" +
                                            fullPath(owned->path_) + "), cannot upload it again");
        // Empty at this point, so the caller must check the buffer before uploading; GlesRenderer
        // does so with holdsWholePicture.
        return owned->pixels_;
    }
    owned->pixels_ = std::move(image.pixels);
    owned->released_ = false;  // drawn though released: the renderer holds it again
    return owned->pixels_;
}

std::size_t TextureCache::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, texture] : textures_) bytes += texture->pixels_.size();
    return bytes;
}

// Affects pictures adopted from now on; those already cached stay. GlesRenderer sets it from the
// context's largest texture size.
void TextureCache::setMaxPictureSide(int side) {
    pictureBudget::setMaxSide(side);
}

int TextureCache::maxPictureSide() const {
    return pictureBudget::maxSide();
}

void TextureCache::setMaxDecodedBytes(std::size_t bytes) {
    pictureBudget::setMaxTotalBytes(bytes);
}

// Destroys the textures, so pointers handed out earlier become invalid. Queued loads stay and
// still complete, adding their pictures again.
void TextureCache::removeAll() {
    textures_.clear();
    releaseOnLoad_.clear();
    loader_->shares.clear();
    loader_->prefetched.clear();  // a result still on its way finds no one waiting and is dropped
}

std::size_t TextureCache::count() const {
    return textures_.size();
}

}  // namespace vx
