#pragma once

// The game started headless on the generated content (silent audio, a profile under /tmp) and
// stepped past the loading fade, once per process.
void startBenchGame();
