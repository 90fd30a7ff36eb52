#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/Store.h"

namespace vx::store {

// Writes the store's snapshots to disk on a thread of its own, one at a time and in the order they
// were handed over, so that a frame that saves only copies the values. A snapshot still waiting when
// a newer one arrives is dropped: the newer one holds everything it held.
class SaveWorker {
  public:
    SaveWorker() = default;
    ~SaveWorker();  // finishes every snapshot handed over, then stops
    SaveWorker(const SaveWorker&) = delete;
    SaveWorker& operator=(const SaveWorker&) = delete;

    // Queues `values` for `path` and returns the number of this save.
    std::uint64_t submit(const std::string& path, Store::Values values);
    // Waits until save `ticket` (or a later one that took its place) is on disk; false when that
    // write failed.
    bool wait(std::uint64_t ticket);
    void waitIdle();
    // Writes every snapshot handed over and ends the thread; the next submit starts a new one. A
    // process about to copy itself calls it, so the copy has no writer it cannot reach.
    void stop();

    // Whether the file at the path is one we parsed or wrote: only then may it become the backup. Set
    // at load, with no save in flight.
    void setFileIsGood(bool good);
    bool fileIsGood();
    // The latest write failed: the next save must go out even if nothing changed.
    bool lastSaveFailed();

  private:
    struct Job {
        std::uint64_t ticket = 0;
        std::string path;
        Store::Values values;
    };
    void run();
    bool write(const Job& job, bool backupAllowed);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    std::optional<Job> pending_;
    bool stopping_ = false;
    std::uint64_t submitted_ = 0;
    std::uint64_t done_ = 0;
    bool lastOk_ = true;
    bool fileIsGood_ = false;
};

}  // namespace vx::store
