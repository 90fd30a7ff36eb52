#pragma once

// The app leaving the screen and coming back, and its end, in one order for every host and for a
// script's "background" and "foreground".

// The game's frame loop and music stop, and what it has saved goes to disk: a phone may end a
// paused app without another word. False when there is no game yet.
bool pauseGame();
// The frame loop and music start again and the game hears it is back. False when there is no game.
bool resumeGame();
// The end of a run: the picture loader stops, the application goes (and the audio service with
// it), then every save is on disk.
void shutdownGame();
