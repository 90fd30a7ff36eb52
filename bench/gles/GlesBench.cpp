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
    static constexpr const char* kVertex =
        "#version 100\nattribute vec2 p; attribute vec2 t; attribute vec4 c; varying highp vec2 vt; varying lowp vec4 vc;\n"
        "void main() { gl_Position = vec4(p / vec2(240.0, 400.0) - 1.0, 0.0, 1.0); vt = t; vc = c; }\n";
    static constexpr const char* kFragment =
        "#version 100\nvarying highp vec2 vt; varying lowp vec4 vc; uniform sampler2D s;\n"
        "void main() { gl_FragColor = texture2D(s, vt) * vc; }\n";
    auto shader = [](GLenum kind, const char* source) {
        const GLuint s = glCreateShader(kind);
        glShaderSource(s, 1, &source, nullptr);
        glCompileShader(s);
        return s;
    };
    const GLuint program = glCreateProgram();
    glAttachShader(program, shader(GL_VERTEX_SHADER, kVertex));
    glAttachShader(program, shader(GL_FRAGMENT_SHADER, kFragment));
    glBindAttribLocation(program, 0, "p");
    glBindAttribLocation(program, 1, "t");
    glBindAttribLocation(program, 2, "c");
    glLinkProgram(program);

    struct V {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    std::vector<V> vertices;
    std::vector<uint16_t> indices;
    struct Run {
        GLuint name;
        std::size_t first, count;
    };
    // Its own copy of each atlas, uploaded once.
    std::vector<std::pair<const vx::Texture*, GLuint>> uploaded;
    auto nameFor = [&uploaded](const vx::Texture* t) {
        for (const auto& [texture, name] : uploaded)
            if (texture == t) return name;
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     vx::TextureCache::shared().pixelsFor(*t).data());
        uploaded.emplace_back(t, name);
        return name;
    };
    std::vector<Run> runs;
    for (const vx::Quad& q : list.quads()) {
        if (runs.empty() || q.texture != list.quads()[runs.back().first].texture)
            runs.push_back({nameFor(q.texture), vertices.size() / 4, 0});
        ++runs.back().count;
        for (const vx::Vertex& c : q.corners)
            vertices.push_back({c.position.x, c.position.y, c.u, c.v, q.color.r, q.color.g, q.color.b, q.color.a});
    }
    for (std::size_t i = 0; i < vertices.size() / 4 && i < 16384; ++i)
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(i * 4 + k));
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(V)), nullptr, GL_STREAM_DRAW);
    glUseProgram(program);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);

    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(V)), vertices.data());
        for (const Run& run : runs) {
            const std::size_t offset = run.first * 4 * sizeof(V);
            glBindTexture(GL_TEXTURE_2D, run.name);
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<const void*>(offset));
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<const void*>(offset + 8));
            glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), reinterpret_cast<const void*>(offset + 16));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count * 6), GL_UNSIGNED_SHORT, nullptr);
        }
        glFinish();
    }
    glDeleteBuffers(2, buffers);
    glDeleteProgram(program);
    for (const auto& entry : uploaded) glDeleteTextures(1, &entry.second);
    state.counters["draw_calls"] = static_cast<double>(runs.size());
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
