// What a displayed frame costs the game in any host: its own step and draw list for the main menu
// and a battle. (The renderers' share is measured in bench/draw.)
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Finger.h"
#include "GameStart.h"
#include "ReactivePilot.h"
#include "RunningBattle.h"
#include "app/GameApplication.h"
#include "battle/CGameLayer.h"
#include "engine/Director.h"
#include "engine/DrawList.h"

namespace {

constexpr float kStep = static_cast<float>(GameApplication::kFrameSeconds);

// One displayed frame of the main menu as the game sees it: a step and the draw list.
void BM_MainMenuStepAndDrawList(benchmark::State& state) {
    startBenchGame();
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

// A gameplay frame: level 1 from its 10th second on, flown by the reactive pilot so that the plane
// dodges, fires and meets the waves as a player's would (unsteered, it is shot down and the frames
// become the result panel). The pilot's reading and deciding happen outside the timing; a counter
// tells the share of timed frames that were battle or boss fight.
void BM_BattleStepAndDrawList(benchmark::State& state) {
    startBenchGame();
    enterLevelOneBattle();
    vx::Director& director = vx::Director::shared();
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
    state.counters["gameplay_share"] =
        static_cast<double>(gameplay) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BattleStepAndDrawList)->Iterations(6000);

}  // namespace

BENCHMARK_MAIN();
