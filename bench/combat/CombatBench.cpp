// The level-1 battle for each plane at power level 0 and at full power (the heaviest its gun gets),
// kept alive and parked in the middle of the lower screen so every enemy comes at it, from the first
// frame to the landing.
// Reports the simulation's frames per second, the slowest frame update (overall, and within the fight
// itself, apart from the frame that saves the result), the 99th-percentile update, and
// the peak number of battle-layer children (all bullets, enemies, shadows, popups).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "app/AtlasList.h"
#include "battlekit/BattleIndex.h"
#include "battle/CGameLayer.h"
#include "battle/CGameScene.h"
#include "data/CGlobalData.h"
#include "enemies/CEnemySprite.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Layer.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Store.h"
#include "engine/Texture.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CBullet.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kMaxFrames = 60 * 60 * 5;

struct CombatRun {
    int frames = 0;
    double seconds = 0;
    std::vector<double> updates;
    double slowestFight = 0;  // frames of the battle and the boss fight, without the result's save
    std::size_t peakChildren = 0;
    std::size_t peakPlayerShots = 0;
    int endState = 0;
};

void loadContent() {
    static const bool loaded = [] {
        const auto profile = std::filesystem::temp_directory_path() /
                             ("vx-combat-bench-" + std::to_string(::getpid()) + ".xml");
        vx::Store::shared().setPath(profile.string());
        vx::TextureCache::shared().setResourceRoot(VX_BENCH_RESOURCES);
        for (const AtlasFiles& atlas : kLoadingFrameLists)
            vx::FrameCache::shared().addFrames(atlas.frameList, atlas.texture);
        vx::Audio::install(std::make_unique<vx::NullAudio>());
        return true;
    }();
    (void)loaded;
}

CombatRun fightLevelOne(int plane, int powerLevel) {
    vx::Director& director = vx::Director::shared();
    director.reset();
    director.resume();
    vx::Random::seed(plane + 1);
    CGlobalData* data = CGlobalData::getSingleton();
    data->setGravityControl(false);
    data->setSelectedPlayerID(static_cast<unsigned>(plane));
    data->setLevelID(0);
    vx::Scene* scene = CGameScene::create();
    director.runWithScene(scene);
    auto* layer = static_cast<CGameLayer*>(scene->getChildren()[0]);

    CombatRun run;
    run.updates.reserve(kMaxFrames);
    for (; run.frames < kMaxFrames; ++run.frames) {
        const int state = layer->getBattleState();
        if (state == CGameLayer::kStateFinished || director.isPaused()) break;
        if (CPlayerSprite* player = layer->getPlayer()) {
            player->setPowerLevel(powerLevel);
            player->addHealthPoint(1000000);
        }
        const auto start = std::chrono::steady_clock::now();
        director.step(kStep);
        const double update = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.updates.push_back(update);
        if (state == CGameLayer::kStateBattle || state == CGameLayer::kStateBossFight)
            run.slowestFight = std::max(run.slowestFight, update);
        run.seconds += update;
        run.peakChildren = std::max(run.peakChildren, layer->getChildrenCount());
        std::size_t shots = 0;
        for (const vx::Node* child : layer->getChildren()) shots += child->getTag() == 40000;
        run.peakPlayerShots = std::max(run.peakPlayerShots, shots);
    }
    run.endState = layer->getBattleState();
    director.reset();
    return run;
}

void BM_LevelOneByPlaneAndPower(benchmark::State& state) {
    loadContent();
    const int plane = static_cast<int>(state.range(0));
    const int powerLevel = static_cast<int>(state.range(1));
    CombatRun run;
    double slowest = 0;
    double slowestFight = 0;
    long slowestFrame = 0;
    for (auto _ : state) {
        run = fightLevelOne(plane, powerLevel);
        slowestFight = std::max(slowestFight, run.slowestFight);
        const auto worst = std::max_element(run.updates.begin(), run.updates.end());
        if (*worst > slowest) {
            slowest = *worst;
            slowestFrame = worst - run.updates.begin();
        }
    }
    std::vector<double> sorted = run.updates;
    std::sort(sorted.begin(), sorted.end());
    state.counters["frames"] = run.frames;
    state.counters["sim_fps"] = run.frames / run.seconds;
    state.counters["slowest_update_us"] = slowest * 1e6;
    state.counters["slowest_frame"] = static_cast<double>(slowestFrame);
    state.counters["slowest_fight_update_us"] = slowestFight * 1e6;
    state.counters["p99_update_us"] = sorted[sorted.size() * 99 / 100] * 1e6;
    state.counters["peak_children"] = static_cast<double>(run.peakChildren);
    state.counters["peak_player_shots"] = static_cast<double>(run.peakPlayerShots);
    state.counters["end_state"] = run.endState;
}
BENCHMARK(BM_LevelOneByPlaneAndPower)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 2}})
    ->ArgNames({"plane", "power"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// One frame of a crowded, steady fight: `range(0)` bullets (three in four the player's, the rest the
// enemies' plain shots) standing below `range(1)` hovering enemies that neither fire nor die, and 20
// enemy rockets homing on a parked plane. Nothing is hit, created or removed, so the frame is the
// hit walk and the updates, and any allocation is theirs. `range(2)` 1 gives the field the battle
// layer's index; 0 leaves every bullet walking every child, as the battle did before it had one.
void BM_SteadyCrowdedFrame(benchmark::State& state) {
    loadContent();
    vx::Director& director = vx::Director::shared();
    director.reset();
    director.resume();
    vx::Random::seed(3);
    CGlobalData::getSingleton()->setLevelID(0);
    vx::Scene* scene = vx::Scene::create("CrowdedField");
    vx::Layer* field = vx::create<vx::Layer>();
    scene->addChild(field);
    director.runWithScene(scene);
    std::unique_ptr<BattleIndex> index;
    if (state.range(2)) index = std::make_unique<BattleIndex>(*field);

    CPlayerSprite* plane = CPlayerSprite::createPlayer(PLAYER_PLANE_1);
    plane->stopAllActions();
    plane->setPosition(240, 100);
    field->addChild(plane, battle_depth::kPlayer);  // still entering: takes no hits, fires nothing
    const int enemies = static_cast<int>(state.range(1));
    for (int i = 0; i < enemies; ++i) {
        FLY_DATA hover;
        hover.attitude = ATTITUDE_HELICOPTER;
        hover.position = {10.0f + 19.0f * static_cast<float>(i % 25),
                          600.0f + 9.0f * static_cast<float>(i / 25 % 20)};
        field->addChild(CEnemySprite::createEnemy(ENEMY_GUNSHIP, hover, WEAPON_NONE), battle_depth::kAirUnit);
    }
    BULLET_DATA rocket{BULLET_TRACK_ROCKET, 0.0f, {0.0f, -1.0f}, 10, 0.0f};
    for (int i = 0; i < 20; ++i)
        CBullet::launch(field, CBullet::kEnemyTag, rocket, BULLET_TRACK_ROCKET,
                        {12.0f + 24.0f * static_cast<float>(i), 520.0f}, 31);
    BULLET_DATA shot{BULLET_PLAIN_01, 0.0f, {0.0f, 1.0f}, 5, 0.0f};
    for (int i = 0; i < state.range(0); ++i) {
        const vx::Vec2 at{10.0f + static_cast<float>(i % 92) * 5.0f,
                          150.0f + static_cast<float>(i / 92 % 60) * 5.0f};
        const bool enemyShot = i % 4 == 3;
        CBullet::launch(field, enemyShot ? CBullet::kEnemyTag : CBullet::kPlayerTag, shot, BULLET_PLAIN_01,
                        at, enemyShot ? 30 : 40);
    }
    for (int i = 0; i < 5; ++i) director.step(kStep);  // let every bullet enter and find its target

    const long long before = heapAllocations();
    long long frames = 0;
    for (auto _ : state) {
        director.step(kStep);
        ++frames;
    }
    state.counters["children"] = static_cast<double>(field->getChildrenCount());
    state.counters["allocs_per_frame"] =
        static_cast<double>(heapAllocations() - before) / static_cast<double>(frames);
    index.reset();
    director.reset();
}
BENCHMARK(BM_SteadyCrowdedFrame)
    ->ArgsProduct({{300, 1000, 2000, 5000}, {20, 100}, {0, 1}})
    ->ArgNames({"bullets", "enemies", "index"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
