// The ES 2 renderer off-screen on EGL: what a frame's submission costs against a bare loop that
// hands the same quads straight to GL, what a steady frame allocates, and what reloading every
// texture after a lost context costs.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BareGlSubmit.h"
#include "CountingAllocator.h"
#include "app/AtlasList.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Texture.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/gles/OffscreenContext.h"

namespace {

constexpr int kWidth = 480, kHeight = 800;
// The atlases a battle draws from most; sprites take turns among them in runs of this many.
constexpr const char* kAtlases[] = {"bullet/Bullet.png", "enemy/NPC_Plane.png", "effect/Effect.png"};
constexpr int kRunLength = 40;

vx::OffscreenContext& context() {
    static vx::OffscreenContext shared(kWidth, kHeight);
    static const bool rooted = (vx::TextureCache::shared().setResourceRoot(VX_BENCH_RESOURCES), true);
    (void)rooted;
    return shared;
}

std::vector<vx::Texture*> atlases() {
    std::vector<vx::Texture*> textures;
    for (const char* name : kAtlases) {
        if (vx::Texture* t = vx::TextureCache::shared().addImage(name)) textures.push_back(t);
    }
    return textures;
}

// `count` small sprites (8 x 8 points of a 16 x 16 texel picture) scattered over the screen, so the
// rasteriser's share stays small and submission is what is measured.
vx::DrawList sprites(int count) {
    const std::vector<vx::Texture*> textures = atlases();
    vx::DrawList list;
    for (int i = 0; i < count && !textures.empty(); ++i) {
        const vx::Texture* t = textures[static_cast<std::size_t>(i / kRunLength) % textures.size()];
        const float x = static_cast<float>((i * 37) % 472), y = static_cast<float>((i * 53) % 792);
        const float u0 = 16.0f * (i % 8) / t->width(), v0 = 16.0f * (i % 5) / t->height();
        const float u1 = u0 + 16.0f / t->width(), v1 = v0 + 16.0f / t->height();
        vx::Quad q;
        q.texture = t;
        q.color = {255, 255, 255, static_cast<uint8_t>(i % 3 == 0 ? 180 : 255)};
        q.corners[0] = {{x, y}, u0, v1};
        q.corners[1] = {{x + 8, y}, u1, v1};
        q.corners[2] = {{x + 8, y + 8}, u1, v0};
        q.corners[3] = {{x, y + 8}, u0, v0};
        list.add(q);
    }
    return list;
}

bool ready(benchmark::State& state) {
    if (context().isValid() && context().makeCurrent()) return true;
    state.SkipWithError(("no OpenGL ES 2 context: " + context().error()).c_str());
    return false;
}

void BM_GlesRendererSubmit(benchmark::State& state) {
    if (!ready(state)) return;
    const vx::DrawList list = sprites(static_cast<int>(state.range(0)));
    vx::GlesRenderer renderer(kWidth, kHeight);
    const vx::Rect viewport{0, 0, kWidth, kHeight};
    renderer.render(list, viewport);  // uploads and sizes the buffers
    glFinish();
    const long long before = heapAllocations();
    for (auto _ : state) {
        renderer.render(list, viewport);
        glFinish();
    }
    state.counters["draw_calls"] = static_cast<double>(renderer.lastDrawCalls());
    state.counters["allocs_per_frame"] =
        static_cast<double>(heapAllocations() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same quads, already in GL's vertex form, one buffer upload and one draw per run: what the
// renderer's own work is measured against.
void BM_BareGlSubmit(benchmark::State& state) {
    if (!ready(state)) return;
    const vx::DrawList list = sprites(static_cast<int>(state.range(0)));
    const BareGlSubmit bare(list, kWidth, kHeight);
    for (auto _ : state) bare.frame();
    state.counters["draw_calls"] = static_cast<double>(bare.runs());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every picture the game loads, drawn once; then the context is lost and made again, and the
// renderer-initialisation path reloads them all: decode each file again, upload each to the GPU.
void BM_ReloadAfterContextLoss(benchmark::State& state) {
    if (!ready(state)) return;
    vx::TextureCache& cache = vx::TextureCache::shared();
    std::vector<const vx::Texture*> textures;
    for (const char* name : kLoadingTextures)
        if (const vx::Texture* t = cache.addImage(name)) textures.push_back(t);
    if (const vx::Texture* t = cache.addImage(kLoadingBackground)) textures.push_back(t);
    std::size_t bytes = 0;
    for (const vx::Texture* t : textures) bytes += static_cast<std::size_t>(t->width()) * t->height() * 4;
    auto renderer = std::make_unique<vx::GlesRenderer>(kWidth, kHeight);
    for (const vx::Texture* t : textures) renderer->upload(*t);
    double decodeSeconds = 0, uploadSeconds = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        state.PauseTiming();
        context().destroy();
        context().recreate();
        state.ResumeTiming();
        const auto start = Clock::now();
        renderer->contextRecreated();
        cache.reloadAll();
        const auto decoded = Clock::now();
        for (const vx::Texture* t : textures) renderer->upload(*t);
        glFinish();
        const auto done = Clock::now();
        decodeSeconds += std::chrono::duration<double>(decoded - start).count();
        uploadSeconds += std::chrono::duration<double>(done - decoded).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["textures"] = static_cast<double>(textures.size());
    state.counters["decoded_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["decode_ms"] = decodeSeconds * 1000.0 / n;
    state.counters["upload_ms"] = uploadSeconds * 1000.0 / n;
    renderer.reset();
}

BENCHMARK(BM_GlesRendererSubmit)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BareGlSubmit)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ReloadAfterContextLoss)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
BENCHMARK_MAIN();
