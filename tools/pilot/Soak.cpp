/*
 * Flies endless battles one after another in this process for a number of simulated hours and
 * prints progress as JSON lines. soak() steps the game idly until a battle runs, hands it to
 * fly(), and takes the frame count back from the result so the next round continues from it.
 * Memory is compared with a reading taken at the start, so growth over many rounds shows.
 */
#include "Soak.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "Flight.h"
#include "GameSession.h"
#include "HeadlessRun.h"
#include "ScriptPlayer.h"
#include "RunningBattle.h"
#include "battle/CGameLayer.h"
#include "data/CGlobalData.h"
#include "engine/Input.h"

namespace pilot {

namespace {

// The second number in statm counts resident pages: 2560 pages of 4096 bytes make 10240 KB.
long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int soak(GameSession& session, long frame, int plane, double hours) {
    using Clock = std::chrono::steady_clock;
    // Time is counted in frames at 60 a second, so half an hour is 108000 frames however fast they
    // run.
    const long total = static_cast<long>(hours * 3600 * 60);
    const long hour = 3600L * 60;
    const auto start = Clock::now();
    const long startFrame = frame;
    const long startRss = residentKilobytes();
    long rounds = 0, cycles = 0, losses = 0, nextReport = frame + hour;
    const std::vector<ScriptEvent> none;
    ScriptPlayer idle(none);

    while (frame - startFrame < total) {
        if (!runningBattleLayer()) {
            // Between rounds: the menu brings the battle back through the shortcut.
            stepHeadless(frame++, idle, session);
            continue;
        }
        ++rounds;
        FlightPlan plan;
        plan.branch = frame;
        FlightGoal goal;
        goal.endless = true;
        // Too many cycles to reach in practice, which leaves the frame cap, set to the frames
        // still to fly, to end a long round.
        goal.cycles = 1 << 30;
        goal.frameCap = total - (frame - startFrame);
        const long battleStart = frame;
        const FlightResult r = fly(session, frame, battleStart, plan, goal);
        frame = r.frames;
        cycles += r.cycles;
        losses += static_cast<long>(r.losses.size());
        if (r.gameOver) {
            // The result panel is up: the back key leaves, as a player would leave.
            vx::InputDispatcher::shared().backKey();
            session.repeatBattle();
            // Waits at most 600 frames for the old battle to go. Otherwise the next pass would
            // take it for a new round.
            for (long wait = 0; runningBattleLayer() && wait < 600; ++wait) stepHeadless(frame++, idle, session);
        }
        // One round can pass several hour marks. If it ends after 2.5 hours with more still to
        // fly, two lines are printed with the same frame count.
        while (frame >= nextReport || frame - startFrame >= total) {
            const double wall = std::chrono::duration<double>(Clock::now() - start).count();
            std::printf("{\"simulatedHours\":%.2f,\"frames\":%ld,\"framesPerSecond\":%.0f,\"rssKB\":%ld,"
                        "\"rssGrowthKB\":%ld,\"rounds\":%ld,\"bossCycles\":%ld,\"planesLost\":%ld}\n",
                        static_cast<double>(frame - startFrame) / hour, frame - startFrame,
                        wall > 0 ? static_cast<double>(frame - startFrame) / wall : 0.0, residentKilobytes(),
                        residentKilobytes() - startRss, rounds, cycles, losses);
            std::fflush(stdout);
            if (frame - startFrame >= total) break;
            nextReport += hour;
        }
    }
    (void)plane;
    return 0;
}

}  // namespace pilot
