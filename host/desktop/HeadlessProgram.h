#pragma once

#include "CommandLine.h"
#include "GameSession.h"

// Runs the requested number of fixed steps as fast as possible with no window and no sound device,
// replaying the input script (or the replay) and writing the screenshots, then prints the JSON
// summary on stdout. Returns the exit code.
int runHeadless(const HostOptions& options, GameSession& session);
