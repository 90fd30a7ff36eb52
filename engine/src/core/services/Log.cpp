/*
 * Writes log lines to the Android log or, elsewhere, to stderr.
 */
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#ifdef __ANDROID__
#include <android/log.h>

#include "engine/Log.h"
#endif

namespace vx {

void logLine(std::string_view line) {
#ifdef __ANDROID__
    // The length is passed along because a string_view need not end in a null character.
    __android_log_print(ANDROID_LOG_INFO, "vantorix", "%.*s", static_cast<int>(line.size()), line.data());
#else
    std::string whole(line);
    whole += '\n';
    std::fwrite(whole.data(), 1, whole.size(), stderr);
#endif
}

void logFormat(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // vsnprintf() returns the full length, even when cut: for 3000 characters the buffer holds
    // 1023, hence the min below.
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) return;
    // A longer line is cut rather than dropped.
    logLine(
        std::string_view(buffer, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof buffer - 1)));
}

}  // namespace vx
