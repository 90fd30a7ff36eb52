#pragma once

#include "engine/Audio.h"

// The one environment of every test binary that plays the game: a private profile folder, the
// generated content with the loading screen's frame lists registered, and silent audio that
// records its calls. Set up once before the first test; the folder goes when the tests end.
vx::NullAudio& testAudio();
