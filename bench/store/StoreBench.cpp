// What the frame that saves costs: the game hands the profile to the store's writer thread, against
// writing it on the frame as the store used to (format, write, fsync, rename, fsync of the folder).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/CGlobalData.h"
#include "engine/Store.h"

namespace {

class GameProfile {
  public:
    GameProfile() {
        char pattern[] = "/tmp/vx-store-bench-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        store_.setPath(folder_ + "/profile.xml");
        data_ = std::make_unique<CGlobalData>(store_);  // writes the first-run profile, every key
        store_.flush();
    }
    ~GameProfile() {
        data_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    CGlobalData& data() { return *data_; }
    vx::Store& store() { return store_; }

  private:
    std::string folder_;
    vx::Store store_;
    std::unique_ptr<CGlobalData> data_;
};

// The mission screen's save button, as the frame runs it; the writer is idle at each start.
void BM_FrameThatSaves(benchmark::State& state) {
    GameProfile profile;
    int speed = 0;
    for (auto _ : state) {
        profile.data().setPlayerSpeed(++speed % 21);
        profile.data().saveFighterConfigure();
        state.PauseTiming();
        profile.store().flush();  // the write itself, off the measured frame
        state.ResumeTiming();
    }
}
// A fixed count: each iteration also waits, untimed, for a real write and fsync.
BENCHMARK(BM_FrameThatSaves)->Unit(benchmark::kMicrosecond)->Iterations(300);

// The same save with the frame waiting for the disk, as before the writer thread.
void BM_FrameThatSavesAndWaits(benchmark::State& state) {
    GameProfile profile;
    int speed = 0;
    for (auto _ : state) {
        profile.data().setPlayerSpeed(++speed % 21);
        profile.data().saveFighterConfigure();
        profile.store().flush();
    }
}
BENCHMARK(BM_FrameThatSavesAndWaits)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
