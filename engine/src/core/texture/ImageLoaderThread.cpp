#include <algorithm>

#include "core/texture/TextureLoader.h"

namespace vx {

// Two decoders roughly halve start-up; more hardly shorten it further (the main thread takes the
// pictures in queue order, one delivery a frame) but pile decoded atlases up in memory meanwhile.
std::size_t ImageLoaderThread::workerLimit() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 2);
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
    idle_.notify_all();
}

void ImageLoaderThread::submit(std::uint64_t id, std::string file) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({id, std::move(file)});
        const std::size_t idle = workers_.size() - static_cast<std::size_t>(busy_);
        if (jobs_.size() > idle && workers_.size() < workerLimit()) workers_.emplace_back([this] { run(); });
    }
    wake_.notify_one();
}

std::vector<ImageLoaderThread::Result> ImageLoaderThread::takeFinished() {
    std::lock_guard lock(mutex_);
    std::vector<Result> out;
    out.swap(finished_);
    return out;
}

void ImageLoaderThread::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
}

void ImageLoaderThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
        lock.unlock();
        Result result{job.id, decodeImageFile(job.file)};
        lock.lock();
        finished_.push_back(std::move(result));
        --busy_;
        if (jobs_.empty() && busy_ == 0) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace vx
