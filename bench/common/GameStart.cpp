/*
 * Brings the process-wide game singletons to a repeatable state for benchmarks: one function boots
 * the game, the other swaps in a battle scene and does no booting itself.
 */
#include "GameStart.h"

#include <memory>

#include "app/GameApplication.h"
#include "app/HostEntries.h"
#include "battle/CGameScene.h"
#include "data/CGlobalData.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/Texture.h"

// Paths and audio are set before the host entries run, and the loader is waited for before the 200
// fixed-length steps.
void startBenchGame() {
    static bool started = false;
    if (started) return;
    started = true;
    vx::TextureCache::shared().setResourceRoot(VX_BENCH_RESOURCES);
    vx::Store::shared().setPath("/tmp/vantorix-bench-profile.xml");
    vx::Audio::install(std::make_unique<vx::SilentAudio>());
    hostLibraryLoaded(nullptr);
    hostRendererInitialised(480, 800);
    vx::TextureCache::shared().waitForLoader();
    for (int i = 0; i < 200; ++i)
        vx::Director::shared().step(static_cast<float>(GameApplication::kFrameSeconds));
}

// Seed and zero-based selections come before create(), so scene construction already sees them.
void enterLevelOneBattle() {
    vx::Random::seed(1);
    CGlobalData* data = CGlobalData::getSingleton();
    data->setSelectedPlayerID(0);
    data->setLevelID(0);
    vx::Director::shared().replaceScene(CGameScene::create());
}
