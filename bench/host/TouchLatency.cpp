// Touch to picture: how many displayed frames pass from a touch to the first frame that shows the
// plane moving towards it (goal: the next one), in a level-1 battle, headless, the touch delivered as
// every host delivers it (between steps, before the step that reads it). Measured with a frame drawn
// after every step (60 a second) and after every second step (30 a second, as a phone saving
// battery may ask): frames are counted as the player sees them, displayed ones only.
//
//   build/bin/touch_latency
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "GameStart.h"
#include "RunningBattle.h"
#include "app/GameApplication.h"
#include "battle/CGameLayer.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Texture.h"
#include "player/CPlayerSprite.h"

namespace {

constexpr float kStep = static_cast<float>(GameApplication::kFrameSeconds);
constexpr int kTouches = 20;
constexpr int kGiveUpFrames = 30;

// Where the plane's pictures are drawn: the middle of every quad of the player atlas.
bool planeCentre(const vx::DrawList& list, const vx::Texture* planes, vx::Vec2& centre) {
    double x = 0, y = 0;
    int n = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list.picture(i).texture != planes) continue;
        for (int k = 0; k < 4; ++k) x += list.vertices()[i * 4 + k].x, y += list.vertices()[i * 4 + k].y;
        n += 4;
    }
    if (n == 0) return false;
    centre = {static_cast<float>(x / n), static_cast<float>(y / n)};
    return true;
}

// Displayed frames from each touch to the first that shows the plane moved, drawing after every
// `drawEvery` steps.
std::vector<int> latencies(int drawEvery) {
    enterLevelOneBattle();
    vx::Director& director = vx::Director::shared();
    for (int i = 0; i < 240; ++i) director.step(kStep);  // the plane has flown in
    const vx::Texture* planes = vx::TextureCache::shared().get("player/Player.png");
    vx::DrawList list;
    std::vector<int> frames;
    long step = 0;
    const auto stepAndMaybeDraw = [&] {
        director.step(kStep);
        ++step;
        if (step % drawEvery != 0) return false;
        list.clear();
        director.draw(list);
        return true;
    };
    for (int t = 0; t < kTouches; ++t) {
        // Still: settle, then the picture's place before the touch.
        for (int i = 0; i < 30 || step % drawEvery != 0; ++i) stepAndMaybeDraw();
        vx::Vec2 before;
        CGameLayer* layer = runningBattleLayer();
        if (!layer || !layer->getPlayer() || !planeCentre(list, planes, before)) break;
        // A finger put down to one side of the plane, and held there.
        const vx::Vec2 plane = layer->getPlayer()->getPosition();
        const float side = (t % 2 == 0) ? 90.0f : -90.0f;
        const vx::Vec2 finger{std::clamp(plane.x + side, 40.0f, 440.0f), plane.y};
        vx::InputDispatcher::shared().touchBegan(t + 1, finger);
        int shown = 0, waited = 0;
        while (shown == 0 && waited < kGiveUpFrames) {
            if (!stepAndMaybeDraw()) continue;
            ++waited;
            vx::Vec2 now;
            if (planeCentre(list, planes, now) && std::fabs(now.x - before.x) > 0.5f) shown = waited;
        }
        vx::InputDispatcher::shared().touchEnded(t + 1, finger);
        frames.push_back(shown > 0 ? shown : kGiveUpFrames + 1);
    }
    return frames;
}

void report(const char* what, std::vector<int> frames) {
    if (frames.empty()) {
        std::printf("%s: no touches measured (no plane in battle)\n", what);
        return;
    }
    std::sort(frames.begin(), frames.end());
    const long next = std::count(frames.begin(), frames.end(), 1);
    std::printf("%s: %zu touches, median %d displayed frame(s), worst %d, %ld shown on the next frame\n",
                what, frames.size(), frames[frames.size() / 2], frames.back(), next);
}

}  // namespace

int main() {
    startBenchGame();
    report("touch to picture at 60 frames a second", latencies(1));
    report("touch to picture at 30 frames a second", latencies(2));
    return 0;
}
