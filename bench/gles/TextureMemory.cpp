// Loads every picture the game loads, as the loading screen does, with the ES 2 renderer off-screen
// uploading each as it arrives, then prints the process's peak and current resident memory.
//   texture_memory drop   the decoded pixels go once uploaded (what the game does)
//   texture_memory keep   they stay, as they did before
// bench/gles/run runs both side by side.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "app/AtlasList.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Texture.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/gles/OffscreenContext.h"

namespace {

long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0) return std::stol(line.substr(length + 1));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool keep = argc > 1 && std::strcmp(argv[1], "keep") == 0;
    if (argc < 2 || (!keep && std::strcmp(argv[1], "drop") != 0)) {
        std::fprintf(stderr, "usage: texture_memory drop|keep\n");
        return 2;
    }
    vx::OffscreenContext context(480, 800);
    if (!context.isValid()) {
        std::fprintf(stderr, "texture_memory: no OpenGL ES 2 context: %s\n", context.error().c_str());
        return 2;
    }
    vx::TextureCache& cache = vx::TextureCache::shared();
    cache.setResourceRoot(VX_BENCH_RESOURCES);
    cache.setKeepPixelsAfterUpload(keep);
    vx::GlesRenderer renderer(480, 800);
    cache.setUploader([&renderer](const vx::Texture& t) { renderer.upload(t); });
    int loaded = 0;
    cache.addImageAsync(kLoadingBackground, [&](vx::Texture* t) { loaded += t != nullptr; });
    for (const char* name : kLoadingTextures) cache.addImageAsync(name, [&](vx::Texture* t) { loaded += t != nullptr; });
    // Delivered a frame at a time, as the director does.
    vx::DrawList frame;
    while (cache.hasPendingLoads()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cache.deliverCompletions();
        renderer.render(frame, {0, 0, 480, 800});
    }
    std::printf("{\"mode\": \"%s\", \"pictures\": %d, \"decoded_MB\": %.1f, \"peak_rss_MB\": %.1f, \"rss_MB\": %.1f}\n",
                keep ? "keep" : "drop", loaded, static_cast<double>(cache.decodedBytes()) / 1e6,
                statusKb("VmHWM:") / 1024.0, statusKb("VmRSS:") / 1024.0);
    cache.setUploader({});
    return 0;
}
