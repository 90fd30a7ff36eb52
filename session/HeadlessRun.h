#pragma once

#include "GameSession.h"
#include "ScriptPlayer.h"

// A run with no window and no sound device, for the headless program and for drivers that decide
// the input as they go (the pilot): start the game, take one exact step, and end it.
void startHeadless(GameSession& session);
// Delivers the events due at `frame` (the steps run so far), then takes one step, waiting for the
// loader so that a run replays the same frames however fast the disk is.
void stepHeadless(long frame, ScriptPlayer& player, GameSession& session);
// The replay's finish, the summary line on stdout and the game's end; returns the replay's exit code.
int endHeadless(long frame, GameSession& session);
