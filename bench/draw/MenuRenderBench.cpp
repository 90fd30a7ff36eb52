// What SDL's renderer costs for the game's frames: the main menu's draw list onto a software target,
// and the submission of many small quads alone.
#include <benchmark/benchmark.h>

#include "GameStart.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Texture.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

// The main menu's draw list through the SDL renderer onto a 480 x 800 software target. The
// rasteriser dominates here; on a window with a GPU that part leaves the CPU.
void BM_MainMenuSoftwareRender(benchmark::State& state) {
    startBenchGame();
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
    startBenchGame();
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

}  // namespace

BENCHMARK_MAIN();
