#pragma once

#include "CommandLine.h"
#include "GameSession.h"

// Plays in a resizable window with sound, fixed 1/60 s steps and one draw per displayed frame.
// Returns the exit code (2 when no display is available).
int runWindow(const HostOptions& options, GameSession& session);
