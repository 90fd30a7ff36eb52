// A whole level-1 battle, headless at full speed: the fighter weaves across the screen under a
// scripted finger from the start through the boss fight, the landing and the result count. The plane
// is healed after every frame so that every run is a whole battle, never cut short by a game over.
// Reports the simulation's frames per second, the slowest frame's update (and draw) cost, and how
// many heap allocations the frame updates made.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AtlasList.h"
#include "battle/CGameLayer.h"
#include "battle/CGameScene.h"
#include "data/CGlobalData.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/FrameCache.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Store.h"
#include "engine/Texture.h"
#include "player/CPlayerSprite.h"

// Counts every heap allocation of the process; the run reads the count around each frame update.
#include "CountingAllocator.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// After this long in the boss fight the boss counts as beaten, so the run always reaches the landing.
constexpr int kBossFightFrames = 60 * 40;
constexpr int kFrameLimit = 60 * 60 * 10;

void prepareOnce() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    const auto folder =
        std::filesystem::temp_directory_path() / ("vx-battle-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    vx::Store::shared().setPath((folder / "profile.xml").string());
    vx::TextureCache::shared().setResourceRoot(VX_BENCH_RESOURCES);
    for (const AtlasFiles& atlas : kLoadingFrameLists)
        vx::FrameCache::shared().addFrames(atlas.frameList, atlas.texture);
    vx::Audio::install(std::make_unique<vx::NullAudio>());
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(
            std::filesystem::temp_directory_path() / ("vx-battle-bench-" + std::to_string(::getpid())),
            ignored);
    });
}

// The finger sweeps a figure of eight over the lower half of the screen.
vx::Vec2 fingerAt(int frame) {
    const float t = static_cast<float>(frame) * kFrame;
    return {240.0f + 180.0f * std::sin(t * 0.9f), 260.0f + 120.0f * std::sin(t * 1.8f)};
}

struct BattleRun {
    int frames = 0;
    double updateSeconds = 0;
    double slowestUpdate = 0;
    double slowestFlightUpdate = 0;  // states 2 to 6: without the result count and its profile write
    double slowestDraw = 0;
    long long updateAllocations = 0;
    int framesWithAllocations = 0;
    long long landingAllocations =
        0;  // states 4 to 6: nothing fires or spawns, only the battle's own frame runs
    int endState = 0;
};

BattleRun runLevelOne() {
    using Clock = std::chrono::steady_clock;
    vx::Director& director = vx::Director::shared();
    director.reset();
    director.resume();
    vx::Random::seed(1);
    CGlobalData* data = CGlobalData::getSingleton();
    data->setGravityControl(false);
    data->setSelectedPlayerID(0);
    data->setLevelID(0);
    vx::Scene* scene = CGameScene::create();
    director.runWithScene(scene);
    auto* layer = static_cast<CGameLayer*>(scene->getChildren()[0]);

    vx::InputDispatcher& input = vx::InputDispatcher::shared();
    vx::DrawList list;
    BattleRun run;
    int bossFrames = 0;
    input.touchBegan(1, fingerAt(0));
    for (; run.frames < kFrameLimit; ++run.frames) {
        const int state = layer->getBattleState();
        if (state == CGameLayer::kStateFinished || (state == CGameLayer::kStateResult && director.isPaused()))
            break;
        if (state == CGameLayer::kStateBossFight && ++bossFrames > kBossFightFrames)
            data->setLevelClear(true);
        input.touchMoved(1, fingerAt(run.frames));

        const long long allocationsBefore = heapAllocations();
        const auto start = Clock::now();
        director.step(kFrame);
        const auto stepped = Clock::now();
        if (CPlayerSprite* plane = layer->getPlayer()) plane->addHealthPoint(1000000);
        const long long allocated = heapAllocations() - allocationsBefore;
        run.updateAllocations += allocated;
        run.framesWithAllocations += allocated > 0;
        if (state >= CGameLayer::kStateApproach && state <= CGameLayer::kStateLanding) {
            run.landingAllocations += allocated;
        }
        list.clear();
        director.draw(list);
        const auto drawn = Clock::now();

        const double update = std::chrono::duration<double>(stepped - start).count();
        run.updateSeconds += update;
        run.slowestUpdate = std::max(run.slowestUpdate, update);
        if (state < CGameLayer::kStateResult)
            run.slowestFlightUpdate = std::max(run.slowestFlightUpdate, update);
        run.slowestDraw = std::max(run.slowestDraw, std::chrono::duration<double>(drawn - stepped).count());
    }
    input.touchEnded(1, fingerAt(run.frames));
    run.endState = layer->getBattleState();
    director.reset();
    return run;
}

void BM_WholeLevelOneBattle(benchmark::State& state) {
    prepareOnce();
    BattleRun last;
    double slowestUpdate = 0, slowestFlightUpdate = 0, slowestDraw = 0;
    for (auto _ : state) {
        last = runLevelOne();
        slowestUpdate = std::max(slowestUpdate, last.slowestUpdate);
        slowestFlightUpdate = std::max(slowestFlightUpdate, last.slowestFlightUpdate);
        slowestDraw = std::max(slowestDraw, last.slowestDraw);
    }
    state.counters["frames"] = last.frames;
    state.counters["sim_fps"] = last.frames / last.updateSeconds;
    state.counters["slowest_update_us"] = slowestUpdate * 1e6;
    state.counters["slowest_flight_update_us"] = slowestFlightUpdate * 1e6;
    state.counters["slowest_draw_us"] = slowestDraw * 1e6;
    state.counters["allocs_per_frame"] = static_cast<double>(last.updateAllocations) / last.frames;
    state.counters["frames_allocating"] = last.framesWithAllocations;
    state.counters["landing_allocs"] = static_cast<double>(last.landingAllocations);
    state.counters["end_state"] = last.endState;
}
BENCHMARK(BM_WholeLevelOneBattle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
