#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Geometry.h"

namespace vx {

// Decoded RGBA8 bytes, owned. A decoder's own buffer is taken over as it is: an atlas is 16 MB, and
// a copy of it would double what loading holds at once.
class PixelBuffer {
public:
    PixelBuffer() = default;
    // Takes `bytes` (of `size` bytes), freed with `release`.
    PixelBuffer(uint8_t* bytes, std::size_t size, void (*release)(void*)) : bytes_(bytes, release), size_(size) {}

    const uint8_t* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    uint8_t operator[](std::size_t i) const { return bytes_.get()[i]; }
    // Frees the bytes now.
    void reset() {
        bytes_.reset();
        size_ = 0;
    }

private:
    std::unique_ptr<uint8_t, void (*)(void*)> bytes_{nullptr, &noRelease};
    std::size_t size_ = 0;
    static void noRelease(void*) {}
};

// A decoded picture kept in memory as RGBA8 (straight alpha), rows from the top. Renderers upload it
// on first use and again whenever `generation()` changes (after a reload). Once a renderer holds its
// own copy the decoded pixels may be dropped (see TextureCache::uploaded); width and height stay.
class Texture {
public:
    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Empty once dropped after an upload; TextureCache::pixelsFor brings them back from the file.
    const PixelBuffer& pixels() const { return pixels_; }
    unsigned generation() const { return generation_; }
    // Released (TextureCache::release): neither its pixels nor a renderer's copy are held.
    bool isReleased() const { return released_; }

private:
    friend class TextureCache;
    std::string path_;
    int width_ = 0, height_ = 0;
    PixelBuffer pixels_;
    unsigned generation_ = 0;
    bool released_ = false;
};

struct DecodedImage;

// Decodes and keeps pictures by resource name ("UI/UI.png"), resolved against the resource root.
class TextureCache {
public:
    static TextureCache& shared();

    // The content's root (a folder or a .zip), as Resources keeps it; default $VX_RESOURCES if set.
    // Names are relative paths below it: absolute names and ".." are refused with one log line
    // (fullPath gives "" for them).
    void setResourceRoot(std::string root);
    std::string resourceRoot() const;
    // Where a name is read from, for messages.
    std::string fullPath(const std::string& name) const;

    // Loads now (or returns the cached one); null with one stderr line when the file is missing or bad.
    Texture* addImage(const std::string& name);
    // The same, silent: on failure `whyNot` receives the reason (for callers that report it their way).
    Texture* addImage(const std::string& name, std::string* whyNot);
    // Decodes on the loader thread; `done` runs on the main thread during a later frame, in the
    // order pictures were queued (with null when the picture could not be loaded). It never runs
    // inside this call: the first deliverCompletions() after the picture is decoded runs it.
    void addImageAsync(const std::string& name, std::function<void(Texture*)> done);
    // The same, silent: `done` also receives the reason when the picture could not be loaded.
    void addImageAsync(const std::string& name,
                       std::function<void(Texture*, const std::string& whyNot)> done);
    // Starts decoding a picture that is about to be asked for (the loading screen's, before there is
    // a window) without adding it to the cache: the addImage or addImageAsync that asks for it
    // takes the decoded result, waiting for it if need be. A refused name is left to that call.
    void prefetch(const std::string& name);
    // Delivers finished asynchronous loads; the director calls it once per frame.
    void deliverCompletions();
    // True while asynchronous loads are queued or undelivered.
    bool hasPendingLoads() const;
    // Blocks until every queued load is decoded (tests and headless start-up).
    void waitForLoader();
    // Ends the loader thread (the app is closing); loads still queued never complete.
    void stopLoader();

    Texture* get(const std::string& name) const;
    // Decodes every cached texture again (after the graphics context was lost) and bumps its
    // generation; a picture that can no longer be read keeps its pixels, with one stderr line.
    // Released pictures are left as they are: they are decoded when brought back.
    void reloadAll();
    // How many textures the last reloadAll decoded anew.
    std::size_t lastReloadCount() const { return lastReloadCount_; }

    // Renderers that keep their own copy of a picture (a GPU texture, an SDL texture) call uploaded()
    // after uploading it; the decoded pixels are then dropped, unless keeping them was asked for.
    // pixelsFor() is what a renderer uploads from: the pixels, decoded again from the file if they
    // were dropped (empty when the file can no longer be read).
    void setKeepPixelsAfterUpload(bool keep) { keepPixels_ = keep; }
    // The renderer that draws this run's frames, to upload each picture as soon as it is loaded or
    // reloaded instead of at its first draw: its decoded pixels then go at once; `forget` drops the
    // renderer's copy of a released picture. Empty: none.
    void setUploader(std::function<void(const Texture&)> upload,
                     std::function<void(const Texture&)> forget = {}) {
        uploader_ = std::move(upload);
        forgetter_ = std::move(forget);
    }
    void uploaded(const Texture& texture);
    const PixelBuffer& pixelsFor(const Texture& texture);
    // A picture's side may not pass what the drawing context takes (renderers say, once they have
    // one), nor may every picture held at once pass a total of decoded bytes: a small file can
    // decode to a gigabyte. A picture beyond either is refused, from its header, with the reason.
    // Until a renderer says otherwise the side is what many phones' contexts take.
    static constexpr int kDefaultMaxPictureSide = 4096;
    // A context that takes more is held to this: no atlas of ours comes near it.
    static constexpr int kLargestPictureSide = 16384;
    // About four times what the game's content decodes to.
    static constexpr std::size_t kDefaultMaxDecodedBytes = std::size_t{256} << 20;
    void setMaxPictureSide(int side);
    int maxPictureSide() const;
    void setMaxDecodedBytes(std::size_t bytes);
    // Decoded pixels held now, in bytes (benchmarks and the memory report).
    std::size_t decodedBytes() const;

    // A picture no scene about to be shown draws need not take memory. release() drops its pixels,
    // and the uploader's renderer its copy (through `forget`); the texture itself, its size and the
    // frames pointing at it stay, so nothing dangles. It comes back by restore(), or by itself when
    // drawn (decoded again then, which costs that frame the decoding). A name not loaded yet is
    // released as soon as it loads: decoded, checked and sized as ever, but never uploaded.
    void release(const std::string& name);
    // Brings the released pictures among `names` back now, a few decodes at a time, each handed to
    // the uploader as it is decoded; a name waiting to be released on load no longer is.
    void restore(const std::vector<std::string>& names);
    bool isReleased(const std::string& name) const;
    std::size_t releasedCount() const;
    // Bytes of the pictures loaded and not released: what renderers hold copies of.
    std::size_t residentBytes() const;

    // Frames and sprites point at cached textures: clear the frame cache first (tests only).
    // Prefetched pictures not asked for yet are forgotten too.
    void removeAll();
    std::size_t count() const;

    ~TextureCache();

private:
    TextureCache();
    struct Loader;
    std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;
    std::unique_ptr<Loader> loader_;
    std::size_t lastReloadCount_ = 0;
    bool keepPixels_ = false;
    std::function<void(const Texture&)> uploader_, forgetter_;
    std::unordered_set<std::string> releaseOnLoad_;  // normalised names
    void releaseLoaded(Texture& texture);
    void queueLoad(const std::string& name, std::function<void(Texture*, const std::string&)> done,
                   bool quiet);
    // Null, with the reason in `whyNot`, when the picture passes the side allowed now.
    Texture* adopt(const std::string& clean, DecodedImage& image, std::string& whyNot);
    void loaded(const Texture& texture) {
        if (uploader_) uploader_(texture);
    }
};

}  // namespace vx
