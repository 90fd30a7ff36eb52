#pragma once

// SIGTERM and SIGINT end a headless run the way its last frame would: the loop stops, the summary is
// printed and the profile's saves are finished, so a stop from outside loses nothing. (In a window,
// SDL turns both signals into a quit event, which ends the run the same way.)
void installStopSignals();
bool stopRequested();
// 128 plus the signal's number, as a shell reports a process ended by it; 0 when none came.
int stopExitCode();
