#include <algorithm>

#include "core/texture/TextureLoader.h"

namespace vx {

// Start-up's atlases decode side by side, but no more than kDecodesInFlight of them are held at once
// (decoding, or decoded and not yet taken): more decoders would raise the peak of memory and take
// cores from the main thread and the GL driver's threads.
std::size_t ImageLoaderThread::workerLimit() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kDecodesInFlight);
}

bool ImageLoaderThread::mayStartDecode() const {
    return !jobs_.empty() && static_cast<std::size_t>(busy_) + finished_.size() < kDecodesInFlight;
}

ImageLoaderThread::~ImageLoaderThread() {
    stop();
}

void ImageLoaderThread::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
    std::lock_guard lock(mutex_);
    jobs_.clear();
    stopping_ = false;
    finishedOne_.notify_all();
}

void ImageLoaderThread::submit(std::uint64_t id, std::string file) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({id, std::move(file)});
        const std::size_t busy = static_cast<std::size_t>(busy_);
        const std::size_t idle = workers_.size() > busy ? workers_.size() - busy : 0;
        if (jobs_.size() > idle && workers_.size() < workerLimit()) workers_.emplace_back([this] { run(); });
    }
    wake_.notify_one();
}

std::vector<ImageLoaderThread::Result> ImageLoaderThread::takeFinished() {
    std::vector<Result> out;
    {
        std::lock_guard lock(mutex_);
    out.swap(finished_);
    }
    wake_.notify_all();  // room for more decodes
    return out;
}

DecodedImage ImageLoaderThread::take(std::uint64_t id) {
    std::unique_lock lock(mutex_);
    const auto queued =
        std::find_if(jobs_.begin(), jobs_.end(), [id](const Job& job) { return job.id == id; });
    if (queued != jobs_.end()) {
        const std::string file = std::move(queued->file);
        jobs_.erase(queued);
        lock.unlock();
        return decodeImageFile(file);
    }
    for (;;) {
        const auto done = std::find_if(finished_.begin(), finished_.end(),
                                       [id](const Result& result) { return result.id == id; });
        if (done != finished_.end()) {
            DecodedImage image = std::move(done->image);
            finished_.erase(done);
            lock.unlock();
            wake_.notify_one();
            return image;
        }
        finishedOne_.wait(lock);
    }
}

void ImageLoaderThread::waitIdle() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (jobs_.empty() && busy_ == 0) return;
        // The workers wait for results to be taken, and the caller takes none while it waits here:
        // it decodes what is left itself.
        if (!jobs_.empty() && !mayStartDecode() && busy_ == 0) {
            decodeNext(lock);
            continue;
        }
        finishedOne_.wait(lock);
    }
}

void ImageLoaderThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || mayStartDecode(); });
        if (stopping_) break;
        decodeNext(lock);
    }
    finishedOne_.notify_all();
}

void ImageLoaderThread::decodeNext(std::unique_lock<std::mutex>& lock) {
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    ++busy_;
    lock.unlock();
    std::size_t admitted = 0;
    Result result{job.id, decodeImageFile(job.file, Budget::Counted, [&](std::size_t bytes) {
                      // Decodes under way always finish, so this wait always ends.
                      std::unique_lock admit(mutex_);
                      admitted_.wait(admit, [&] {
                          return decodingBytes_ == 0 || decodingBytes_ + bytes <= kDecodingBytes;
                      });
                      decodingBytes_ += bytes;
                      admitted = bytes;
                  })};
    lock.lock();
    decodingBytes_ -= admitted;
    finished_.push_back(std::move(result));
    --busy_;
    admitted_.notify_all();
    finishedOne_.notify_all();
}

}  // namespace vx
