#pragma once

#include <string>

// What the host app calls, in this order: the library load once, then the renderer initialisation
// each time it has a fresh drawing context.

// Java native interface version 1.4, the answer to the library load.
constexpr int kHostInterfaceVersion = 0x00010004;

// Keeps the host's virtual machine for later host calls.
int hostLibraryLoaded(void* javaVm);
void* hostJavaVm();

// First call: the drawing area becomes width x height, the one GameApplication is created and
// launched. Every later call (the context was lost and made again): every cached texture is
// reloaded and "event_come_to_foreground" is posted; the running scene stays.
void hostRendererInitialised(int width, int height);

// Why the last start could not go on (an atlas of the loading screen cannot be used), in one line;
// empty while it goes well. The director has ended by then: the host reports it and stops.
std::string hostStartProblem();

// Before a new game in a process whose earlier game was shut down (a phone keeps the process
// between launches): the scenes, pictures and atlases of the old one go, and the shared game state
// is read afresh, profile included, at its next use. The director's language stays.
void hostPrepareNextGame();

// Ends the application object (audio shut down). The host calls it once, when it closes.
void hostShutdown();
