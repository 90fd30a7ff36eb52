#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace vx {

// Sends the process's stderr to /dev/null while alive. Device probing in the system libraries
// (ALSA, Wayland) prints lines of its own when a device is missing; the caller reports the outcome
// in one line of its own instead. Only for start-up, before other threads may write.
class QuietStderr {
  public:
    QuietStderr() {
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace vx
