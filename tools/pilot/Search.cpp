/*
 * Looks for a flight without losses by trying again from shortly before each one. attempt() runs
 * fly() in a forked child and gets the result back as text through a pipe, so the parent's session
 * stays at the battle's start for the next try. search() keeps the best flight so far, replays its
 * events up to a branch frame and changes the style from there. Losses before `lock` are accepted
 * and no longer compared. writeReplay() plays the chosen events in one more child.
 */
#include "Search.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "GameSession.h"
#include "HeadlessRun.h"
#include "SingleThread.h"

namespace pilot {

namespace {

using Clock = std::chrono::steady_clock;

// Runs `work` in a forked child and returns what it wrote; empty if it died.
template <class Work>
std::string inChild(Work work) {
    if (const int others = stopThreadsBeforeFork(); others != 0) {
        // A child would wait for ever on a thread it does not have: better to stop here, and say why.
        std::fprintf(stderr, "vantorix-pilot: %d other threads still run, so a flight cannot be forked safely\n", others);
        std::fflush(stderr);
        std::_Exit(3);
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    // The child inherits unflushed output and flushes stdout itself later, so text left in the
    // buffer would be printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        close(pipeFds[0]);
        const std::string text = work();
        // write() may take only part of the text, so it goes on from where the last call stopped.
        for (std::size_t at = 0; at < text.size();) {
            const ssize_t n = write(pipeFds[1], text.data() + at, text.size() - at);
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        close(pipeFds[1]);
        std::fflush(stdout);
        // Leaves without running the exit handlers and static destructors copied from the parent.
        _exit(0);
    }
    // The parent's copy of the write end must go first, or read() would never see the end of the
    // data.
    close(pipeFds[1]);
    std::string text;
    char buffer[65536];
    // Reads to the end before waiting. A child with more text than the pipe holds would block in
    // write() while the parent blocked in waitpid().
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return text;
}

FlightResult attempt(GameSession& session, long battleStart, const FlightPlan& plan, const FlightGoal& goal) {
    const std::string text = inChild([&] { return fly(session, battleStart, battleStart, plan, goal).serialise(); });
    FlightResult result;
    if (!FlightResult::parse(text, result)) {
        // A failed parse may have filled some fields, so they are wiped.
        result = {};
        result.stop = "the flight crashed";
        result.frames = battleStart;
    }
    return result;
}

long firstLossFrom(const FlightResult& r, long from) {
    for (const Loss& l : r.losses) {
        if (l.frame >= from) return l.frame;
    }
    return std::numeric_limits<long>::max();
}

// Whether `r` flies further than `best` past the frame from which losses still count.
bool better(const FlightResult& r, const FlightResult& best, long lock) {
    // The later first loss wins whatever the score: 5200 beats 4800. A flight with no loss from
    // `lock` on gets the largest long.
    const long a = firstLossFrom(r, lock), b = firstLossFrom(best, lock);
    if (a != b) return a > b;
    if (r.cleared != best.cleared) return r.cleared;
    return r.score > best.score;
}

std::vector<ScriptEvent> before(const std::vector<ScriptEvent>& events, long frame) {
    std::vector<ScriptEvent> out;
    for (const ScriptEvent& e : events) {
        if (e.frame < frame) out.push_back(e);
    }
    return out;
}

}  // namespace

SearchOutcome search(GameSession& session, long battleStart, const FlightGoal& baseGoal, double budgetSeconds,
                     const HumanLimits& human) {
    const auto start = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    SearchOutcome out;
    FlightGoal goal = baseGoal;
    long lock = battleStart;
    const bool searching = budgetSeconds > 0;
    goal.stopAtLossFrom = searching ? lock : -1;

    FlightPlan plan;
    plan.branch = battleStart;
    plan.human = human;
    out.best = attempt(session, battleStart, plan, goal);
    out.attempts = 1;
    uint32_t variant = 1;

    while (searching && elapsed() < budgetSeconds) {
        const long loss = firstLossFrom(out.best, lock);
        if (loss == std::numeric_limits<long>::max()) {
            // No loss left to undo: done when cleared; otherwise a flight ran out of time.
            if (out.best.cleared || out.best.gameOver) break;
        }
        const long trouble = loss == std::numeric_limits<long>::max() ? out.best.frames : loss;
        bool improved = false;
        // Each distance gets up to six styles before going further back. For a loss at 5000 the
        // branches are 4960, 4910, 4840, 4720, 4550 and 4300, none earlier than `lock`.
        for (long back : {40L, 90L, 160L, 280L, 450L, 700L}) {
            const long branch = std::max(lock, trouble - back);
            for (int tries = 0; tries < 6 && !improved && elapsed() < budgetSeconds; ++tries) {
                plan.prefix = before(out.best.events, branch);
                plan.branch = branch;
                // The number keeps rising through the whole search, so a retry from the same
                // branch gets a new one.
                plan.style = Style::variant(variant++);
                goal.stopAtLossFrom = lock;
                FlightResult r = attempt(session, battleStart, plan, goal);
                ++out.attempts;
                if (better(r, out.best, lock)) {
                    out.best = std::move(r);
                    improved = true;
                }
            }
            // Once the branch is held at `lock`, a larger distance would only give the same branch
            // again.
            if (improved || branch == lock) break;
        }
        if (!improved) {
            // With a loss at 5000 the lock becomes 5001: the loss is replayed as part of the
            // prefix, and the goal stops only at a later one.
            if (loss == std::numeric_limits<long>::max()) break;
            // This loss stays: fly on after it.
            lock = loss + 1;
            goal.stopAtLossFrom = lock;
            plan.prefix = before(out.best.events, lock);
            plan.branch = lock;
            plan.style = Style::variant(0);
            out.best = attempt(session, battleStart, plan, goal);
            ++out.attempts;
        }
    }
    // The best flight may have stopped at a loss it kept: fly it to its end.
    if (searching && !out.best.cleared && !out.best.gameOver && out.best.stop == "a plane was lost") {
        goal.stopAtLossFrom = -1;
        // This flight broke off at the frame of its loss, so replaying everything before that
        // frame leads back to the same moment.
        plan.prefix = before(out.best.events, out.best.frames);
        plan.branch = out.best.frames;
        plan.style = Style::variant(0);
        out.best = attempt(session, battleStart, plan, goal);
        ++out.attempts;
    }
    out.seconds = elapsed();
    return out;
}

bool writeReplay(GameSession& session, long battleStart, const FlightResult& flight) {
    const std::string text = inChild([&] {
        // The game's own summary line is not the pilot's; only the replay is wanted from this run.
        const int quiet = open("/dev/null", O_WRONLY);
        // Only the child's standard output is redirected. The answer goes through the pipe and is
        // not affected.
        if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
        ScriptPlayer player(flight.events);
        long frame = battleStart;
        for (; frame < flight.frames; ++frame) stepHeadless(frame, player, session);
        return std::string(endHeadless(frame, session) == 0 ? "ok" : "failed");
    });
    return text == "ok";
}

}  // namespace pilot
