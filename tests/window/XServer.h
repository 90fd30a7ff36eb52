#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Whether a missing X server or GL context fails a test instead of skipping it: on CI, where the
// window tests are the only ones that see what a player sees.
bool windowTestsRequired();

// An Xvfb server of the test's own on a display it picks itself (-displayfd: no clash with any
// other server), with openbox managing it when asked. Both are stopped when this goes.
class XServer {
  public:
    // Null, with the reason in `why`, when Xvfb (or openbox) is missing or does not come up.
    static std::unique_ptr<XServer> start(bool windowManager, std::string* why);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& display() const { return display_; }  // ":N"

    // Where the inside of the top-level window titled `title` is on the screen, if one is mapped.
    struct Place {
        int x = 0, y = 0, width = 0, height = 0;
    };
    std::optional<Place> windowPlace(const std::string& title) const;

  private:
    XServer() = default;

    std::string display_;
    pid_t server_ = -1, windowManager_ = -1;
};

// Starts the test's own server, managed by openbox, as `server`; where there can be none the test
// fails on CI and is skipped elsewhere.
#define VX_START_X_SERVER(server)                                               \
    std::string server##Why;                                                    \
    const std::unique_ptr<XServer> server = XServer::start(true, &server##Why); \
    if (!server) {                                                              \
        if (windowTestsRequired()) FAIL() << server##Why;                       \
        GTEST_SKIP() << server##Why;                                            \
    }

// What every window run of the game adds to its environment: a home folder of its own (nothing of
// the real one is touched) and SDL's silent sound device.
std::vector<std::string> windowRunEnvironment(const std::string& home);

// Runs `argv` with DISPLAY set to `display` (or unset when empty) and the extra `environment`
// entries, waits for it and returns its exit status: -1 when it could not start, died of a signal or
// was still running after `kProgramDeadline` seconds (then it is killed). `log` receives its
// stdout and stderr.
constexpr int kProgramDeadline = 300;
int runProgram(const std::vector<std::string>& argv, const std::string& display,
               const std::vector<std::string>& environment, const std::string& log);
// The same, not waited for: its process id, or -1.
pid_t startProgram(const std::vector<std::string>& argv, const std::string& display,
                   const std::vector<std::string>& environment, const std::string& log);
int waitProgram(pid_t pid);
// Whether it has ended; its status in `code` (as above) once it has.
bool programEnded(pid_t pid, int& code);
