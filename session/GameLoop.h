#pragma once

#include <chrono>
#include <optional>

#include "GameSession.h"
#include "ScriptPlayer.h"
#include "engine/DrawList.h"
#include "engine/FixedStepClock.h"

// What a host reads from its own devices once a step, rather than as events arrive: the tilt, a
// gamepad's stick.
class DeviceInput {
  public:
    virtual ~DeviceInput() = default;
    virtual void beforeStep(double gameTime, float step) = 0;
};

// One step of the game once `frame` steps have run: the script's events due then (or, with no
// script, the devices' reading), the loader's wait where asked for, the director's step and the
// session's chores. Every loop below takes its steps through here.
void stepGame(GameSession& session, long frame, ScriptPlayer* script, DeviceInput* devices, bool waitForLoader);

// The game's frame loop, the same in every host: fixed steps of the game's frame length, each
// taking the input due then, waiting for the picture loader where a run must replay exactly, then
// the session's chores; the frame drawn into whatever renderer the host has; the app's pause,
// resume and end in one order.
class GameLoop {
  public:
    explicit GameLoop(GameSession& session);

    // A script to play as the player's input (a replay, a headless run's script); null for none.
    void play(ScriptPlayer* script) { script_ = script; }
    // The host's devices, read before each step while no script plays.
    void readDevices(DeviceInput* devices) { devices_ = devices; }

    // Real time: starts counting from now (at start-up, after a stall the game must not make up).
    void restartClock();
    // Takes the steps due since the clock last ran, but none past `until` steps in all (a frame
    // the host must see: a screenshot's, the run's last); returns how many. Steps left due are
    // taken next time. Only a recorded, replayed or scripted run waits for the loader here.
    int runDue(long until = kNoLimit);
    static constexpr long kNoLimit = -1;
    // Exactly `steps` steps, each waiting for the loader, so the run is the same however fast the
    // disk is. Returns how many ran (fewer once the run has stopped).
    int runSteps(int steps);
    // No more steps: the director ended, or a replay reached its end or a check that differs.
    bool stopped() const;
    long frame() const { return frame_; }

    // Whether the frame's list holds sliced frames' slices, as the renderer it goes to takes them
    // (vx::Renderer::takesSlices); draw() sets it from its renderer.
    void setSlicing(bool on) { list_.setSlicing(on); }
    // The frame's draw list, for a host that adds to it before handing it to its renderer.
    vx::DrawList& frameList();
    // The list frameList() built last, with whatever the host added.
    const vx::DrawList& lastFrameList() const { return list_; }
    void draw(vx::Renderer& renderer);

    // The app went to the background (a recording notes it) or came back; the time spent away is
    // not game time.
    void pause();
    void resume();
    bool paused() const { return paused_; }

    // Once a replay has stopped (its end, or a check that differs): its verdict, given once, as an
    // exit code. Empty while it runs, and for any other run.
    std::optional<int> replayVerdict();
    // The replay's verdict (or the recording written), then the game's end. The replay's exit code.
    int finish();

  private:

    GameSession& session_;
    ScriptPlayer* script_ = nullptr;
    DeviceInput* devices_ = nullptr;
    vx::FixedStepClock clock_;
    std::chrono::steady_clock::time_point last_;
    long frame_ = 0;
    int due_ = 0;  // steps due but held back by a limit
    bool paused_ = false;
    std::optional<int> verdict_;
    vx::DrawList list_;
};
