/*
 * Runs a pool of decoding threads fed from one queue. A job moves from `jobs_` to a worker,
 * counted in `busy_` meanwhile, and its result lands in `finished_`, where the owner collects it
 * in bulk or by id. One mutex guards these and the stop flag, and it is released while a picture
 * decodes so that the others can go on.
 */
#include <algorithm>

#include "core/texture/TextureLoader.h"

namespace vx {

// Start-up's atlases decode side by side: four decoders bring loading down to about the time of the
// largest atlas alone; more would only take cores from the main thread and the GL driver's threads.
std::size_t ImageLoaderThread::workerLimit() {
    // hardware_concurrency() may return 0 when the count is unknown; the clamp turns that into 1,
    // and 16 into 4.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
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
    // Joined without the lock, since a worker needs it to hand in its last picture. `workers_` is
    // read unlocked here, so submit() must not run at the same time.
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
    std::lock_guard lock(mutex_);
    jobs_.clear();
    // Reset only after the joins: a worker that had not yet seen the flag would otherwise go back
    // to sleep and never be joined.
    stopping_ = false;
    idle_.notify_all();
}

void ImageLoaderThread::submit(std::uint64_t id, std::string file) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({id, std::move(file)});
        const std::size_t idle = workers_.size() - static_cast<std::size_t>(busy_);
        // A thread is added only when the queue outgrows the idle workers: with 2 workers, 1 of
        // them busy, one queued job starts none and a second one starts a third worker.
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
    // The job is in a worker's hands or finished. A result already handed out by takeFinished()
    // would never turn up here, and the wait would not end.
    for (;;) {
        const auto done = std::find_if(finished_.begin(), finished_.end(),
                                       [id](const Result& result) { return result.id == id; });
        if (done != finished_.end()) {
            DecodedImage image = std::move(done->image);
            finished_.erase(done);
            return image;
        }
        finishedOne_.wait(lock);
    }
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
        // Stored before `busy_` drops, under the same lock, so when waitIdle() returns the results
        // are already there to collect.
        finished_.push_back(std::move(result));
        finishedOne_.notify_all();
        --busy_;
        if (jobs_.empty() && busy_ == 0) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace vx
