#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "core/texture/ImageFile.h"
#include "engine/Texture.h"

namespace vx {

// Decodes queued pictures on a small pool of background threads (start-up's atlases decode side by
// side). Its results are handed back to the main thread only through takeFinished() and take(); the
// loader never touches the texture cache itself, and the cache completes the pictures in the order
// they were queued, whichever finished first.
class ImageLoaderThread {
  public:
    struct Result {
        std::uint64_t id = 0;
        DecodedImage image;
    };

    ImageLoaderThread() = default;
    ImageLoaderThread(const ImageLoaderThread&) = delete;
    ImageLoaderThread& operator=(const ImageLoaderThread&) = delete;
    ~ImageLoaderThread();

    void submit(std::uint64_t id, std::string file);
    // Decoded pictures since the last call, in the order they finished.
    std::vector<Result> takeFinished();
    // The picture `id`, once decoded: a job still queued is decoded on the calling thread at once.
    // `id` must have been submitted, and neither taken nor dropped by stop() since.
    DecodedImage take(std::uint64_t id);
    // Blocks until every submitted picture is decoded.
    void waitIdle();
    // Ends the workers after the pictures in hand; what is still queued is dropped. A later
    // submit starts them again.
    void stop();

  private:
    struct Job {
        std::uint64_t id;
        std::string file;
    };
    void run();
    static std::size_t workerLimit();
    // A worker may take the next job: one is queued and fewer than kDecodesInFlight are held.
    bool mayStartDecode() const;
    // Decodes the first queued job unlocked, its result joining the finished ones; `lock` holds mutex_.
    void decodeNext(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_, finishedOne_, admitted_;
    std::size_t decodingBytes_ = 0;  // of the pictures decoding now
    std::deque<Job> jobs_;
    std::vector<Result> finished_;
    int busy_ = 0;  // workers decoding now
    bool stopping_ = false;
    std::vector<std::thread> workers_;  // started as work arrives, at most workerLimit()
};

// The asynchronous side of the texture cache; everything but `thread` is main-thread only.
struct TextureCache::Loader {
    struct Pending {
        std::uint64_t id = 0;
        std::string name;   // normalised resource name, empty when the name was refused
        std::string shown;  // the name as the caller gave it, for messages
        std::function<void(Texture*, const std::string& whyNot)> done;
        bool quiet = false;    // the caller reports a failure itself
        bool ready = false;    // decoded (or needs no decoding)
        bool decoded = false;  // `image` holds the loader's result
        DecodedImage image;
    };
    // A picture decoding ahead of being asked for; `image` is its result once it has arrived.
    struct Prefetch {
        std::uint64_t id = 0;
        bool arrived = false;
        DecodedImage image;
    };

    std::deque<Pending> pending;
    std::unordered_map<std::string, Prefetch> prefetched;  // by normalised name, until asked for
    // The room each cached picture takes in the pictures' total, by normalised name.
    std::unordered_map<std::string, pictureBudget::Share> shares;
    std::uint64_t nextId = 1;
    ImageLoaderThread thread;
};

}  // namespace vx
