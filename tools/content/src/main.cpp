// vantorix_content OUTPUT_DIR: writes every picture, atlas, number font and sound of the game.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ContentList.h"
#include "art/AirportApproach.h"
#include "art/BossAssembly.h"
#include "art/Registry.h"
#include "audio/Sounds.h"
#include "core/Atlas.h"
#include "core/ContactSheet.h"
#include "core/Draw.h"
#include "core/Files.h"

namespace vx::content {
namespace {

// The painted frames of one atlas, kept after packing because the contact sheet and the assembled
// pictures read them.
struct AtlasResult {
    std::vector<Frame> frames;
};

Registry buildRegistry() {
    Registry r;
    addAircraft(r);
    addGround(r);
    addBullets(r);
    addEffects(r);
    addItems(r);
    addScenery(r);
    addBosses(r);
    addMenus(r);
    addHud(r);
    addAssists(r);
    return r;
}

// Runs before any job starts, so a set without a painter stops the program before it writes a
// file. It also lets generateAtlas dereference the result of find without a test.
void checkEveryNameHasAPainter(const Registry& registry) {
    for (const AtlasSpec& atlas : kAtlases) {
        for (const FrameSet& set : atlas.frames) {
            if (!registry.find(set.pattern))
                throw std::logic_error(std::string("nothing draws ") + set.pattern);
        }
    }
}

// Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
// returned.
std::string fileName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

// Paints each name of each set, packs the frames, then writes the texture and its property list
// side by side. That is why the list names the texture without its directory.
void generateAtlas(const AtlasSpec& spec, const Registry& registry, const std::string& out,
                   AtlasResult& result) {
    for (const FrameSet& set : spec.frames) {
        const Painter& paint = *registry.find(set.pattern);
        forEachName(set, [&](const std::string& name, const FrameSet&, int index, int lang) {
            Image image = paint(index, lang);
            if (image.empty()) throw std::logic_error("empty picture for " + name);
            result.frames.push_back({name, std::move(image)});
        });
    }
    PackedAtlas atlas = packAtlas(result.frames, spec.path, kMaxAtlasSide);
    const std::string png = std::string(spec.path) + ".png";
    writePng(atlas.texture, out + "/" + png);
    writeText(atlasPlist(fileName(png), atlas.frames), out + "/" + spec.path + ".plist");
}

void run(const std::string& out) {
    const auto start = std::chrono::steady_clock::now();
    // Must come before the threads start, since they read the loaded fonts without a lock.
    loadFonts();
    const Registry registry = buildRegistry();
    checkEveryNameHasAPainter(registry);

    // Given its full size up front, so elements never move while jobs hold references to them.
    // Each atlas job writes only its own element and needs no lock.
    std::vector<AtlasResult> atlases(std::size(kAtlases));
    std::vector<std::function<void()>> jobs;
    // Longest jobs first, so the threads finish together.
    for (const SoundSpec& sound : kSounds) {
        jobs.push_back([&out, &sound] { writeSound(sound, out + "/" + sound.path); });
    }
    for (size_t i = 0; i < std::size(kAtlases); ++i) {
        // i is captured by value because the jobs run after this loop has ended.
        jobs.push_back([&, i] { generateAtlas(kAtlases[i], registry, out, atlases[i]); });
    }
    // The first three loose files are matched to their painters by position, so reordering
    // kLooseFiles means changing these lines and the start of the loop below.
    jobs.push_back([&out] { writeJpeg(paintTitleBackground(), out + "/" + kLooseFiles[0].path, 92); });
    jobs.push_back([&out] { writePng(paintNumberFont(11, 14), out + "/" + kLooseFiles[1].path); });
    jobs.push_back([&out] { writePng(paintNumberFont(15, 19), out + "/" + kLooseFiles[2].path); });
    for (size_t i = 3; i < std::size(kLooseFiles); ++i) {
        const std::string path = kLooseFiles[i].path;
        if (path.starts_with("icon/")) {
            jobs.push_back(
                [&out, i] { writePng(paintIcon(kLooseFiles[i].width), out + "/" + kLooseFiles[i].path); });
        } else {
            // Gives the language index that fontForLanguage uses, where 1 selects the CJK face.
            const int lang = path.find("/CN_") != std::string::npos ? 1 : 0;
            jobs.push_back([&out, i, lang] {
                writePng(paintNotSavingLine(kLooseFiles[i].width, kLooseFiles[i].height, lang),
                         out + "/" + kLooseFiles[i].path);
            });
        }
    }

    std::atomic<size_t> next{0};
    std::mutex failureMutex;
    std::string failure;
    auto worker = [&] {
        // The atomic increment hands each index to exactly one worker; a worker stops when it
        // draws an index past the end.
        for (size_t j; (j = next++) < jobs.size();) {
            try {
                jobs[j]();
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(failureMutex);
                // An exception leaving a thread would end the process, so it is caught here. The
                // first message is kept, and the remaining jobs still run.
                if (failure.empty()) failure = e.what();
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1; 16 becomes 4.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: 4 threads means 3 in the pool.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    // After the joins no worker is left, so failure and atlases can be read without a lock.
    for (auto& t : pool) t.join();
    if (!failure.empty()) throw std::runtime_error(failure);

    std::vector<AtlasSheetEntry> sheet;
    std::map<std::string, const Image*> byName;
    for (size_t i = 0; i < std::size(kAtlases); ++i) {
        // The sheet and byName hold pointers into atlases, which must not change from here on. If
        // a name occurs twice, byName keeps the later frame.
        sheet.push_back({kAtlases[i].path, &atlases[i].frames});
        for (const Frame& f : atlases[i].frames) byName[f.name] = &f.image;
    }
    // Gives the two painters below a null pointer for an unknown name.
    const auto find = [&](const std::string& name) -> const Image* {
        auto it = byName.find(name);
        return it == byName.end() ? nullptr : it->second;
    };
    const Image bosses = paintBossAssemblies(find);
    const Image airports = paintAirportApproaches(find);
    writePng(paintContactSheet(sheet, {&bosses, &airports}), out + "/" + kContactSheet);

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("vantorix_content: %zu atlases, %zu sounds in %.1f s (%u threads)\n", std::size(kAtlases),
                std::size(kSounds), seconds, threads);
}

}  // namespace
}  // namespace vx::content

int main(int argc, char** argv) {
    // Exit status 2 means wrong usage, 1 a failed run and 0 success.
    if (argc != 2) {
        std::fprintf(stderr, "usage: vantorix_content OUTPUT_DIR\n");
        return 2;
    }
    try {
        vx::content::run(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantorix_content: %s\n", e.what());
        return 1;
    }
    return 0;
}
