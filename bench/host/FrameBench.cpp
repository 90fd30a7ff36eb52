// What a displayed frame costs on the desktop: the game's own step and draw list for the main
// menu and a battle, and the SDL renderer turning draw lists into geometry calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/HostEntries.h"
#include "Finger.h"
#include "ReactivePilot.h"
#include "StateHash.h"
#include "battle/CGameLayer.h"
#include "battle/CGameScene.h"
#include "data/CGlobalData.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/Texture.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// The game started headless on the generated content and stepped past the loading fade.
void startGame() {
    static bool started = false;
    if (started) return;
    started = true;
    vx::TextureCache::shared().setResourceRoot(VX_BENCH_RESOURCES);
    vx::Store::shared().setPath("/tmp/vantorix-bench-profile.xml");
    vx::Audio::install(vx::SdlAudio::silent());
    hostLibraryLoaded(nullptr);
    hostRendererInitialised(480, 800);
    vx::TextureCache::shared().waitForLoader();
    for (int i = 0; i < 200; ++i) vx::Director::shared().step(kStep);
}

// One displayed frame of the main menu as the game sees it: a step and the draw list.
void BM_MainMenuStepAndDrawList(benchmark::State& state) {
    startGame();
    vx::Director& director = vx::Director::shared();
    vx::DrawList list;
    for (auto _ : state) {
        director.step(kStep);
        director.draw(list);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["quads"] = static_cast<double>(list.size());
}
BENCHMARK(BM_MainMenuStepAndDrawList);

// The main menu's draw list through the SDL renderer onto a 480 x 800 software target. The
// rasteriser dominates here; on a window with a GPU that part leaves the CPU.
void BM_MainMenuSoftwareRender(benchmark::State& state) {
    startGame();
    vx::OffscreenTarget target(480, 800);
    vx::SdlRenderer renderer(target.renderer());
    vx::DrawList list;
    vx::Director::shared().draw(list);
    for (auto _ : state) {
        renderer.render(list, {0, 0, 480, 800});
        benchmark::DoNotOptimize(renderer.lastDrawCalls());
    }
    state.counters["draw_calls"] = static_cast<double>(renderer.lastDrawCalls());
}
BENCHMARK(BM_MainMenuSoftwareRender)->Unit(benchmark::kMillisecond);

// Batching cost alone: N small quads in runs of 8 per texture, drawn clipped away to nothing so the
// rasteriser does no work and only our conversion and SDL's submission remain.
void BM_RendererSubmission(benchmark::State& state) {
    startGame();
    const vx::Texture* textures[] = {vx::TextureCache::shared().get("bullet/Bullet.png"),
                                     vx::TextureCache::shared().get("enemy/NPC_Plane.png"),
                                     vx::TextureCache::shared().get("effect/Effect.png")};
    vx::DrawList list;
    for (int i = 0; i < state.range(0); ++i) {
        vx::Quad q;
        q.texture = textures[(i / 8) % 3];
        const float x = static_cast<float>(i % 480), y = static_cast<float>((i * 7) % 800);
        q.corners[0] = {{x, y}, 0, 1};
        q.corners[1] = {{x + 16, y}, 1, 1};
        q.corners[2] = {{x + 16, y + 16}, 1, 0};
        q.corners[3] = {{x, y + 16}, 0, 0};
        list.add(q);
    }
    vx::OffscreenTarget target(480, 800);
    vx::SdlRenderer renderer(target.renderer());
    for (auto _ : state) {
        renderer.render(list, {0, 0, 0, 0});
        benchmark::DoNotOptimize(renderer.lastDrawCalls());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RendererSubmission)->Arg(100)->Arg(1000);

// A gameplay frame: level 1 from its 10th second on, flown by the reactive pilot so that the plane
// dodges, fires and meets the waves as a player's would (unsteered, it is shot down and the frames
// become the result panel). The pilot's reading and deciding happen outside the timing; a counter
// tells the share of timed frames that were battle or boss fight.
void BM_BattleStepAndDrawList(benchmark::State& state) {
    startGame();
    vx::Random::seed(1);
    CGlobalData* data = CGlobalData::getSingleton();
    data->setSelectedPlayerID(0);
    data->setLevelID(0);
    vx::Director& director = vx::Director::shared();
    director.replaceScene(CGameScene::create());
    pilot::ReactivePilot pilot{pilot::Style{}};
    pilot::BattleReader reader;
    pilot::BattleView view;
    pilot::Finger finger;
    long frame = 0;
    auto fly = [&] {
        CGameLayer* layer = runningBattleLayer();
        if (!layer) return false;
        reader.read(*layer, view);
        if (view.planeActive) finger.act(view, pilot.decide(view, frame), layer->getPlayer(), frame);
        ++frame;
        return layer->getBattleState() == CGameLayer::kStateBattle ||
               layer->getBattleState() == CGameLayer::kStateBossFight;
    };
    for (int i = 0; i < 600; ++i) {
        fly();
        director.step(kStep);
    }
    vx::DrawList list;
    std::size_t quads = 0;
    long gameplay = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gameplay += fly() ? 1 : 0;
        state.ResumeTiming();
        director.step(kStep);
        director.draw(list);
        quads += list.size();
    }
    state.counters["quads"] = static_cast<double>(quads) / static_cast<double>(state.iterations());
    state.counters["gameplay_share"] = static_cast<double>(gameplay) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BattleStepAndDrawList)->Iterations(6000);

}  // namespace

BENCHMARK_MAIN();
