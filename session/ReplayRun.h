#pragma once

#include <memory>
#include <string>
#include <vector>

#include "InputRecorder.h"
#include "ReplayFile.h"
#include "SessionOptions.h"

// --record FILE and --replay FILE around a run, headless or in a window. Recording writes down the
// seed, the profile values that change play and every input the game receives, with a state check
// every ten seconds, and writes the replay at the end. Replaying plays one back over a private copy
// of its profile, stops at the first check that differs and says at its end whether the run ended as
// recorded.
class ReplayRun {
  public:
    ReplayRun() = default;
    ReplayRun(const ReplayRun&) = delete;
    ReplayRun& operator=(const ReplayRun&) = delete;
    ~ReplayRun();  // removes the private profile of a replay

    // Before the session starts: reads the replay and takes its seed, battle, profile and length into
    // `options`, or picks a seed for a recording that has none. Returns a one-line error, or "".
    std::string prepare(SessionOptions& options);

    bool recording() const { return !recordPath_.empty(); }
    bool replaying() const { return !replayPath_.empty(); }
    // Both wait for the loader at every step, as a headless run does, so the frames line up.
    bool active() const { return recording() || replaying(); }

    // After the profile's location is set and before the game starts: notes or restores the profile
    // values and starts listening to the input.
    void begin();
    // The replay's input, for the run to deliver.
    const std::vector<ScriptEvent>& script() const { return replay_.events; }
    // What a recording has received so far.
    const std::vector<ScriptEvent>& recordedEvents() const;
    // The window went to the background or came back (recorded; a replay brings its own).
    void noteBackground(bool inBackground);

    // After every step. False once the run must stop: the replay's last frame, or a check that differs.
    bool afterStep(long frame);
    // At the end of the run: writes the recording, or prints the replay's verdict. The exit code.
    int finish(long frame);

    // What a run has come to now, in the terms of a replay's ending.
    static Replay::Ending endingNow(long frames);

  private:
    std::string recordPath_, replayPath_;
    Replay replay_;  // being recorded, or being played back
    std::unique_ptr<InputRecorder> recorder_;
    long frameNow_ = 0;
    std::size_t nextCheck_ = 0;
    bool failed_ = false;
    std::string privateFolder_;  // a replay's own profile lives here
};
