#pragma once

#include "CommandLine.h"
#include "GameSession.h"
#include "ScriptPlayer.h"

// Runs the requested number of fixed steps as fast as possible with no window and no sound device,
// replaying the input script (or the replay) and writing the screenshots, then prints the JSON
// summary on stdout. Returns the exit code.
int runHeadless(const HostOptions& options, GameSession& session);

// The pieces of a headless run, for drivers that decide the input as they go (the pilot): start the
// game as a headless run does, take one step exactly as it does, and end it.
void startHeadless(GameSession& session);
// Delivers the events due at `frame` (the steps run so far), then takes one step.
void stepHeadless(long frame, ScriptPlayer& player, GameSession& session);
// The replay's finish, the summary line and the shutdown; returns the replay's exit code.
int endHeadless(long frame, GameSession& session);
