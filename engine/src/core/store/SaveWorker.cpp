#include "core/store/SaveWorker.h"


#include "core/store/ProfileDisk.h"
#include "core/store/ProfileFormat.h"
#include "engine/Log.h"

namespace vx::store {

SaveWorker::~SaveWorker() {
    stop();
}

void SaveWorker::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = false;
}

std::uint64_t SaveWorker::submit(const std::string& path, Store::Values values) {
    std::uint64_t ticket = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ticket = ++submitted_;
        pending_ = Job{ticket, path, std::move(values)};
        // Started on the first save, so that stores which only read never own a thread.
        if (!thread_.joinable()) thread_ = std::thread(&SaveWorker::run, this);
    }
    changed_.notify_all();
    return ticket;
}

bool SaveWorker::wait(std::uint64_t ticket) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return done_ >= ticket; });
    return lastOk_;
}

void SaveWorker::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return done_ >= submitted_; });
}

void SaveWorker::setFileIsGood(bool good) {
    std::lock_guard<std::mutex> lock(mutex_);
    fileIsGood_ = good;
}

bool SaveWorker::fileIsGood() {
    std::lock_guard<std::mutex> lock(mutex_);
    return fileIsGood_;
}

bool SaveWorker::lastSaveFailed() {
    std::lock_guard<std::mutex> lock(mutex_);
    return !lastOk_;
}

void SaveWorker::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Everything handed over is written before the worker stops: nothing is lost at exit.
        changed_.wait(lock, [&] { return pending_.has_value() || stopping_; });
        if (!pending_) return;
        const Job job = std::move(*pending_);
        pending_.reset();
        const bool backupAllowed = fileIsGood_;
        lock.unlock();
        const bool ok = write(job, backupAllowed);
        lock.lock();
        if (ok) fileIsGood_ = true;
        lastOk_ = ok;
        done_ = job.ticket;
        changed_.notify_all();
    }
}

bool SaveWorker::write(const Job& job, bool backupAllowed) {
    // Through a link to its target, so the link stays and the target gets the saves.
    const std::string target = resolveLinks(job.path);
    std::string why;
    // Only a file we know to be sound may replace the backup.
    const std::string backup = backupAllowed ? target + ".bak" : std::string();
    if (replaceFileAtomically(target, formatProfile(job.values), backup, why)) return true;
    logFormat("profile: could not save %s: %s", job.path.c_str(), why.c_str());
    return false;
}

}  // namespace vx::store
