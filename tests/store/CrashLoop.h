#pragma once

#include <chrono>
#include <functional>

// Runs `saveOnce` over and over in a child process and kills the child with SIGKILL `delay` after
// its first completed save, so the kill lands somewhere in a later save. Returns false (with a
// test failure recorded) when the child died by itself or never finished a save.
bool saveInChildAndKill(const std::function<void()>& saveOnce, std::chrono::microseconds delay);
