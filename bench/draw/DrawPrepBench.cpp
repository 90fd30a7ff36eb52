// Drawing preparation against the raw submit, side by side in one binary, for both renderers.
//
//   Prepared: a frame from the scene graph to the driver: the scene walk and the draw list
//             (Director::draw), then the renderer's own per-quad work and its driver calls
//             (Renderer::render).
//   Raw:      the same vertices, already in the driver's layout and batched as the renderer batches
//             them, handed to the driver with the same calls: the frame's clear and clip, then
//             SDL_RenderGeometry per batch, or one buffer upload and one glDrawElements per run.
//
// One benchmark per renderer draws the two frame by frame, in turns (which goes first alternates), so
// that both meet the same load on a shared machine; its counters are the mean time of each and their
// ratio, prepared / raw, the figure to read. The target is 48 x 80 pixels, a tenth of the design area,
// so that filling pixels stays out of both and submission is what is measured. The SDL renderer draws
// geometry (as on a window), not the software target's rectangle copies.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BareGlSubmit.h"
#include "CountingAllocator.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/FrameCache.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/gles/OffscreenContext.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

using namespace vx;

constexpr int kTargetWidth = 48, kTargetHeight = 80;
constexpr int kTextures = 3;
constexpr int kRunLength = 40;  // sprites in a row that share a picture, as bullets and planes do

const Rect kViewport{0, 0, kTargetWidth, kTargetHeight};

// Three small pictures, written once.
const std::vector<Texture*>& textures() {
    static const std::vector<Texture*> made = [] {
        const auto dir = std::filesystem::temp_directory_path() / "vx_draw_bench";
        std::filesystem::create_directories(dir);
        TextureCache::shared().setResourceRoot(dir.string());
        std::vector<Texture*> list;
        for (int t = 0; t < kTextures; ++t) {
            const std::string name = "picture" + std::to_string(t) + ".tga";
            std::ofstream out(dir / name, std::ios::binary);
            const unsigned char header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 16, 0, 32, 8};
            out.write(reinterpret_cast<const char*>(header), sizeof header);
            const char pixel[4] = {static_cast<char>(60 * t), '\x80', '\x40', '\xc0'};
            for (int i = 0; i < 256; ++i) out.write(pixel, 4);
            out.close();
            list.push_back(TextureCache::shared().addImage(name));
        }
        return list;
    }();
    return made;
}

// A running scene of `count` turned, scaled sprites over the design area; a tenth of them are
// parents carrying the next nine, as planes carry shadows and flames.
class SpriteScene {
  public:
    explicit SpriteScene(int count) {
        for (int t = 0; t < kTextures; ++t)
            frames_.emplace_back("picture" + std::to_string(t), textures()[t], Rect{0, 0, 16, 16});
        Director& director = Director::shared();
        director.reset();
        director.setDesignSize({480, 800});
        Scene* scene = Scene::create("DrawBench");
        director.runWithScene(scene);
        Node* layer = create<Node>();
        scene->addChild(layer);
        Node* parent = nullptr;
        for (int i = 0; i < count; ++i) {
            Sprite* s = Sprite::createWithFrame(&frames_[(i / kRunLength) % kTextures]);
            s->setRotation(static_cast<float>(i % 360));
            s->setScale(0.5f + static_cast<float>(i % 4) * 0.25f);
            if (i % 10 == 0) {
                s->setPosition(static_cast<float>(20 + i * 37 % 440), static_cast<float>(20 + i * 53 % 760));
                layer->addChild(s);
                parent = s;
            } else {
                s->setPosition(static_cast<float>(i % 9), static_cast<float>(i % 7));
                parent->addChild(s, i % 3 - 1);
            }
        }
        director.step(1.0f / 60.0f);
    }
    ~SpriteScene() { Director::shared().reset(); }

  private:
    std::vector<SpriteFrame> frames_;
};

bool gl(benchmark::State& state) {
    static OffscreenContext context(kTargetWidth, kTargetHeight);
    if (context.isValid() && context.makeCurrent()) return true;
    state.SkipWithError(("no OpenGL ES 2 context: " + context.error()).c_str());
    return false;
}

// Draws a prepared and a raw frame each iteration, in turns, and reports the mean of each and their
// ratio; also what the prepared frame allocates.
template <class Prepared, class Raw>
void alternate(benchmark::State& state, std::size_t quads, Prepared prepared, Raw raw) {
    using Clock = std::chrono::steady_clock;
    prepared();  // uploads, and every list keeps its capacity from here on
    raw();
    Clock::duration preparedTime{}, rawTime{};
    long long preparedAllocations = 0;
    bool preparedFirst = true;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool isPrepared = (turn == 0) == preparedFirst;
            const long long allocations = heapAllocations();
            const auto start = Clock::now();
            if (isPrepared) prepared(); else raw();
            const auto took = Clock::now() - start;
            (isPrepared ? preparedTime : rawTime) += took;
            if (isPrepared) preparedAllocations += heapAllocations() - allocations;
        }
        preparedFirst = !preparedFirst;
    }
    const double frames = static_cast<double>(state.iterations());
    const double preparedUs = std::chrono::duration<double, std::micro>(preparedTime).count() / frames;
    const double rawUs = std::chrono::duration<double, std::micro>(rawTime).count() / frames;
    state.counters["prepared_us"] = preparedUs;
    state.counters["raw_us"] = rawUs;
    state.counters["ratio"] = rawUs > 0 ? preparedUs / rawUs : 0;
    state.counters["allocs/frame"] = static_cast<double>(preparedAllocations) / frames;
    state.counters["quads"] = static_cast<double>(quads);
}

// --- SDL ------------------------------------------------------------------------------------------

// What SdlRenderer hands SDL for `list`: target-pixel vertices in batches of one texture.
struct SdlBatch {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
};

class SdlRaw {
  public:
    SdlRaw(SDL_Renderer* target, const DrawList& list) : target_(target) {
        for (const Texture* t : textures()) {
            SDL_Texture* texture = SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                     t->width(), t->height());
            SDL_UpdateTexture(texture, nullptr, TextureCache::shared().pixelsFor(*t).data(), t->width() * 4);
            uploaded_.push_back(texture);
        }
        const float sx = kViewport.size.width / 480.0f, sy = kViewport.size.height / 800.0f;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Quad q = list.quads()[i];
            SDL_Texture* texture = uploaded_[textureIndex(q.texture)];
            if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, {}});
            for (const Vertex& c : q.corners)
                batches_.back().vertices.push_back(
                    {{c.position.x * sx, kViewport.size.height - c.position.y * sy},
                     {q.color.r, q.color.g, q.color.b, q.color.a},
                     {c.u, c.v}});
        }
        for (std::size_t q = 0; q < list.size(); ++q)
            for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<int>(q * 4) + k);
    }
    ~SdlRaw() {
        for (SDL_Texture* t : uploaded_) SDL_DestroyTexture(t);
    }

    void frame() const {
        // The frame's set-up, as the renderer makes it.
        const SDL_Rect clip{0, 0, kTargetWidth, kTargetHeight};
        SDL_RenderSetViewport(target_, nullptr);
        SDL_RenderSetClipRect(target_, nullptr);
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
        SDL_RenderSetClipRect(target_, &clip);
        for (const SdlBatch& batch : batches_) {
            const int n = static_cast<int>(batch.vertices.size());
            SDL_SetTextureBlendMode(batch.texture, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(target_, batch.texture, batch.vertices.data(), n, indices_.data(), n / 4 * 6);
        }
        SDL_RenderSetClipRect(target_, nullptr);
    }

  private:
    static std::size_t textureIndex(const Texture* t) {
        std::size_t k = 0;
        while (k + 1 < textures().size() && textures()[k] != t) ++k;
        return k;
    }

    SDL_Renderer* target_;
    std::vector<SDL_Texture*> uploaded_;
    std::vector<SdlBatch> batches_;
    std::vector<int> indices_;
};

void BM_SdlPreparedVsRaw(benchmark::State& state) {
    SpriteScene scene(static_cast<int>(state.range(0)));
    OffscreenTarget target(kTargetWidth, kTargetHeight);
    SdlRenderer renderer(target.renderer());
    renderer.setDrawRectanglesAsCopies(false);
    DrawList list;
    Director::shared().draw(list);
    const SdlRaw raw(target.renderer(), list);
    alternate(
        state, list.size(),
        [&] {
            Director::shared().draw(list);
            renderer.render(list, kViewport);
        },
        [&] { raw.frame(); });
    state.counters["draw_calls"] = static_cast<double>(renderer.lastDrawCalls());
}

// --- GLES -----------------------------------------------------------------------------------------

void BM_GlesPreparedVsRaw(benchmark::State& state) {
    if (!gl(state)) return;
    SpriteScene scene(static_cast<int>(state.range(0)));
    DrawList list;
    Director::shared().draw(list);
    // Before the renderer uploads: the texture cache may drop its pixels then.
    const BareGlSubmit raw(list, kTargetWidth, kTargetHeight);
    GlesRenderer renderer(kTargetWidth, kTargetHeight);
    alternate(
        state, list.size(),
        [&] {
            Director::shared().draw(list);
            renderer.render(list, kViewport);
            glFinish();
        },
        [&] { raw.frame(); });
    state.counters["draw_calls"] = static_cast<double>(renderer.lastDrawCalls());
}

// The scene walk and the draw list alone.
void BM_SceneWalkAndDrawList(benchmark::State& state) {
    SpriteScene scene(static_cast<int>(state.range(0)));
    DrawList list;
    Director::shared().draw(list);
    const long long before = heapAllocations();
    for (auto _ : state) {
        Director::shared().draw(list);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["allocs/frame"] =
        static_cast<double>(heapAllocations() - before) / static_cast<double>(state.iterations());
    state.counters["quads"] = static_cast<double>(list.size());
}

BENCHMARK(BM_SdlPreparedVsRaw)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_GlesPreparedVsRaw)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SceneWalkAndDrawList)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
