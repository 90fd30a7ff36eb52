#pragma once

#include <string_view>

namespace vx {

// Where every log line of the engine and the game goes: stderr on the desktop, the Android log on
// a phone. Each line is written whole, so lines from the loader thread never break into others.
void logLine(std::string_view line);
// printf-style, without the trailing newline.
void logFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace vx
