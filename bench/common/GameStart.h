#pragma once

// The game started headless on the generated content (silent audio, a profile under /tmp) and
// stepped past the loading fade, once per process.
void startBenchGame();

// Level 1's battle with the first plane, the random generator seeded with 1: what the battle
// benchmarks fly.
void enterLevelOneBattle();
