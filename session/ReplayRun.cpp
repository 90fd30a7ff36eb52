/*
 * Carries one recording or one replay through a run. The calls go in order: prepare settles the
 * options, begin exchanges profile values with the store, afterStep follows each step, and finish
 * gives the exit code. They share replay_, which a recording fills and writes out at the end,
 * while a replay loads it first and then measures the game against it. Both directions take their
 * state from gameStateHash, so a recorded check and a replayed one are comparable.
 */
#include "ReplayRun.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "RunFile.h"
#include "RunningBattle.h"
#include "StateHash.h"
#include "battle/CGameLayer.h"
#include "data/CGlobalData.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Store.h"

namespace {

using Type = vx::Store::Type;

// Written beside itself first and renamed over, so a crash never leaves half a replay.
bool writeFile(const std::string& path, const std::string& text, std::string& error) {
    const std::string partial = path + ".partial";
    {
        // The inner scope closes the stream before the rename, so the final name is only given to
        // a file that is fully written.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        // Flushing here makes a full disk show up as an error; the stream's destructor would
        // swallow it.
        if (!file || !(file << text) || !file.flush()) {
            error = "cannot write \"" + partial + "\": " + std::strerror(errno);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        error = "cannot write \"" + path + "\": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

// The dispatcher was given a plain pointer to the recorder, so it is cleared here, before
// recorder_ is destroyed along with the members. A failure to remove the folder is dropped, since
// a destructor cannot report it.
ReplayRun::~ReplayRun() {
    vx::InputDispatcher::shared().setObserver(nullptr);
    if (!privateFolder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(privateFolder_, ec);
    }
}

std::string ReplayRun::prepare(SessionOptions& options) {
    recordPath_ = options.recordPath;
    replayPath_ = options.replayPath;
    if (recording()) {
        replay_.version = gameVersion();
        if (!options.seed) {
            // A recording must know its seed; one from the clock is as good as the menu's own.
            options.seed = static_cast<long>(
                std::chrono::system_clock::now().time_since_epoch().count() % 2'000'000'000L);
        }
        // Copied after the choice above, so the game and the file carry the same seed.
        replay_.seed = *options.seed;
        replay_.battleLevel = options.battleLevel;
        replay_.battlePlane = options.battlePlane;
        return {};
    }
    if (!replaying()) return {};

    std::string text, error;
    if (!readRunFile(replayPath_, "replay", text, error)) return error;
    ReplayRead read = parseReplay(text);
    // parseReplay sees only the text, so the path is added here; readRunFile already names it in
    // its own errors.
    if (!read.error.empty()) return replayPath_ + ": " + read.error;
    replay_ = std::move(read.replay);

    // Below $TMPDIR where it is set (a phone app has no /tmp), else /tmp.
    std::error_code noTemp;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(noTemp);
    // mkdtemp needs the six trailing X's and overwrites them in place, which is why the name is a
    // mutable string and is kept only after the call.
    std::string folder = (noTemp ? std::filesystem::path("/tmp") : temp) / "vantorix-replay-XXXXXX";
    if (!mkdtemp(folder.data())) return std::string("cannot make a private profile folder: ") + std::strerror(errno);
    privateFolder_ = folder;
    options.profilePath = privateFolder_ + "/profile.xml";
    options.seed = replay_.seed;
    options.battleLevel = replay_.battleLevel;
    options.battlePlane = replay_.battlePlane;
    // Only a headless run takes its length from here; in a window, afterStep ends the replay by
    // returning false.
    if (options.headless) options.frames = replay_.ending.frames;
    return {};
}

void ReplayRun::begin() {
    vx::Store& store = vx::Store::shared();
    if (recording()) {
        for (const CGlobalData::StoredValue& k : CGlobalData::playProfileValues()) {
            // A key the store lacks is left out, so the replay does not set it either and its
            // absence is reproduced.
            if (!store.has(k.key)) continue;
            vx::Store::Value value;
            value.type = k.type;
            if (k.type == Type::Int) value.i = store.getInt(k.key);
            if (k.type == Type::Bool) value.b = store.getBool(k.key);
            if (k.type == Type::Float) value.f = store.getFloat(k.key);
            replay_.profile.push_back({k.key, value});
        }
        // The recorder gets a function rather than a number, so each call reads the current
        // frameNow_, the step last passed to afterStep. The captured pointer stays valid because a
        // ReplayRun cannot be copied.
        recorder_ = std::make_unique<InputRecorder>([this] { return frameNow_; });
        vx::InputDispatcher::shared().setObserver(recorder_.get());
    } else if (replaying() && !replay_.profile.empty()) {
        for (const Replay::ProfileEntry& p : replay_.profile) {
            if (p.value.type == Type::Int) store.setInt(p.key, p.value.i);
            if (p.value.type == Type::Bool) store.setBool(p.key, p.value.b);
            if (p.value.type == Type::Float) store.setFloat(p.key, p.value.f);
        }
        store.flush();
    }
}

const std::vector<ScriptEvent>& ReplayRun::recordedEvents() const {
    // A static empty list gives the returned reference something that outlives the call when there
    // is no recorder.
    static const std::vector<ScriptEvent> none;
    return recorder_ ? recorder_->events() : none;
}

void ReplayRun::noteBackground(bool inBackground) {
    if (recorder_) recorder_->background(inBackground);
}

Replay::Ending ReplayRun::endingNow(long frames) {
    Replay::Ending end;
    vx::Director& director = vx::Director::shared();
    end.frames = frames;
    if (const vx::Scene* scene = director.getRunningScene()) end.scene = scene->getName();
    end.ended = director.hasEnded();
    // Without a battle the defaults stay: state -1, score 0, lives 0. The shared data is not
    // touched then, as its first use would build it.
    if (const CGameLayer* layer = runningBattleLayer()) {
        const CGlobalData* data = CGlobalData::getSingleton();
        end.battleState = layer->getBattleState();
        end.score = data->getCurScore();
        end.lives = data->getLife();
    }
    end.hash = gameStateHash();
    return end;
}

// Records or verifies the state after a step. With an interval of 600, a recording hashes at
// frames 600, 1200 and so on; a replay hashes only at frames its file lists.
bool ReplayRun::afterStep(long frame) {
    frameNow_ = frame;
    if (recording() && frame % Replay::kCheckInterval == 0) {
        replay_.checks.push_back({frame, gameStateHash(), 0});
        return true;
    }
    if (!replaying() || failed_) return !failed_;
    // nextCheck_ only moves forward, so each check is met once. With the next check at 600, the
    // loop does nothing at frame 599 and compares at 600; a check whose frame has already passed
    // is skipped uncompared.
    for (; nextCheck_ < replay_.checks.size() && replay_.checks[nextCheck_].frame <= frame; ++nextCheck_) {
        const Replay::Check& check = replay_.checks[nextCheck_];
        if (check.frame != frame) continue;
        const uint64_t now = gameStateHash();
        if (now != check.hash) {
            std::fprintf(stderr,
                         "vantorix: %s differs from its recording at the check of frame %ld (line %d): state "
                         "hash %s, recorded %s\n",
                         replayPath_.c_str(), check.frame, check.line, hashText(now).c_str(),
                         hashText(check.hash).c_str());
            // Stays set for the rest of the run: later steps keep returning false, and finish
            // returns 1 without printing a second verdict.
            failed_ = true;
            return false;
        }
    }
    // For a replay of 1500 frames, step 1499 returns true and step 1500 false. A check on the last
    // frame is still compared first.
    return frame < replay_.ending.frames;
}

// Exit codes: 0 for a saved recording or a matching replay, 1 for a replay that differed or
// stopped early, 2 for a recording that could not be written.
int ReplayRun::finish(long frame) {
    if (recording()) {
        vx::InputDispatcher::shared().setObserver(nullptr);
        replay_.events = recorder_ ? recorder_->events() : std::vector<ScriptEvent>{};
        replay_.ending = endingNow(frame);
        std::string error;
        if (!writeFile(recordPath_, formatReplay(replay_), error)) {
            std::fprintf(stderr, "vantorix: the replay was not saved: %s\n", error.c_str());
            return 2;
        }
        std::fprintf(stderr, "vantorix: recorded %ld frames to %s\n", frame, recordPath_.c_str());
        if (recorder_ && recorder_->extraFingerFrame()) {
            std::fprintf(stderr,
                         "vantorix: a second finger touched at frame %ld; the replay holds the first finger only\n",
                         *recorder_->extraFingerFrame());
        }
        return 0;
    }
    if (!replaying()) return 0;
    if (failed_) return 1;
    if (frame < replay_.ending.frames) {
        std::fprintf(stderr, "vantorix: %s stopped at frame %ld, before its end at frame %ld\n",
                     replayPath_.c_str(), frame, replay_.ending.frames);
        return 1;
    }
    // Taken the same way as the recorded ending. The frame count is compared too, so a run that
    // goes past its recorded end does not match.
    const Replay::Ending now = endingNow(frame);
    const Replay::Ending& recorded = replay_.ending;
    const bool same = now.frames == recorded.frames && now.scene == recorded.scene &&
                      now.ended == recorded.ended && now.battleState == recorded.battleState &&
                      now.score == recorded.score && now.lives == recorded.lives && now.hash == recorded.hash;
    if (same) {
        std::fprintf(stderr, "vantorix: %s ended as recorded: %s\n", replayPath_.c_str(),
                     describeEnding(now).c_str());
        return 0;
    }
    std::fprintf(stderr, "vantorix: %s did not end as recorded: recorded %s; now %s\n", replayPath_.c_str(),
                 describeEnding(recorded).c_str(), describeEnding(now).c_str());
    return 1;
}
