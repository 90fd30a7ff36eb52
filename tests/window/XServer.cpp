/*
 * Runs an Xvfb server and, on request, openbox as child processes, starts programs on that display
 * and finds their windows through Xlib. Every child goes through one spawn helper. Xvfb must
 * report its display number over a pipe before openbox or any Xlib call can use it. A started
 * program is polled until its exit status is collected, which works once per process id, and
 * waiting for it adds a deadline and a kill.
 */
#include "XServer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <utility>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The inherited DISPLAY is dropped even when `display` is empty, so a child can't reach the screen
// the tests were started from.
std::vector<std::string> environmentWith(const std::string& display, const std::vector<std::string>& extra) {
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "DISPLAY=", 8) == 0) continue;
        entries.emplace_back(*e);
    }
    if (!display.empty()) entries.push_back("DISPLAY=" + display);
    for (const std::string& e : extra) entries.push_back(e);
    return entries;
}

// The pointers lead into `strings`, which must stay alive and unchanged while they are used. The
// closing null marks the end of the list for the spawn call.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Spawned, not forked by hand: whatever threads the test has are not copied into a half-made child.
pid_t spawn(std::vector<std::string> argv, std::vector<std::string> environment, const std::string& log,
            int displayFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const char* out = log.empty() ? "/dev/null" : log.c_str();
    posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the opening of 1: stderr then shares that open file and its offset, so neither
    // stream overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // The copy made by dup2 has no close-on-exec flag, so descriptor 3 stays open in the new
    // program while the pipe's original ends close.
    if (displayFd >= 0) posix_spawn_file_actions_adddup2(&actions, displayFd, 3);
    std::vector<char*> args = pointers(argv), env = pointers(environment);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// An unset PATH falls back to two folders: "/usr/bin:/bin" has its colon at 8, so the first pass
// tries /usr/bin, the next starts at 9 and tries /bin, then the loop ends. Empty entries are
// skipped.
bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = dirs.find(':', start);
        const std::string dir =
            dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

void stop(pid_t& pid) {
    // kill() with 0 or -1 would signal a whole group of processes, so a child that never started
    // is left out here.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The wait above has collected the child and its id may be reused; -1 makes a second stop do
    // nothing.
    pid = -1;
}

// Polls `ready` every 20 ms for up to `seconds`.
bool waitFor(double seconds, const std::function<bool()>& ready) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // One last look, for a condition that came true during the final sleep.
    return ready();
}

bool windowManagerRuns(Display* x) {
    // True means "only if it exists": until some client has created this atom the answer is None,
    // and no window manager has announced itself.
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A missing property also returns Success, with a count of 0, so the count decides.
    const bool found = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, AnyPropertyType, &type,
                                          &format, &count, &after, &data) == Success &&
                       count == 1;
    if (data) XFree(data);
    return found;
}

// Searches depth first, each child before its own children, because a window manager puts the
// titled window inside a frame of its own. Only a viewable window with exactly this title counts;
// 0 means none.
Window findNamed(Display* x, Window under, const std::string& title) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x, under, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes{};
        if (XFetchName(x, children[i], &name) && name && title == name &&
            XGetWindowAttributes(x, children[i], &attributes) && attributes.map_state == IsViewable) {
            found = children[i];
        }
        if (name) XFree(name);
        if (!found) found = findNamed(x, children[i], title);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

bool windowTestsRequired() {
    const char* ci = std::getenv("CI");
    // Unset, empty and "false" mean no; any other value, even "0", means yes.
    return ci && *ci && std::string(ci) != "false";
}

std::unique_ptr<XServer> XServer::start(bool windowManager, std::string* why) {
    if (!onPath("Xvfb")) {
        *why = "no Xvfb on PATH (scripts/deps installs it)";
        return nullptr;
    }
    if (windowManager && !onPath("openbox")) {
        *why = "no openbox on PATH (scripts/deps installs it)";
        return nullptr;
    }
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        *why = "no pipe for Xvfb's display number";
        return nullptr;
    }
    if (fds[1] == 3) {  // dup2 onto itself would leave it closed on exec
        // The copy takes the lowest free descriptor from 10 up, so it can't be 3 again.
        const int moved = ::fcntl(fds[1], F_DUPFD_CLOEXEC, 10);
        ::close(fds[1]);
        fds[1] = moved;
    }
    // From here an early return destroys `server`, which stops whatever has been started.
    std::unique_ptr<XServer> server(new XServer);
    server->server_ = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                            environmentWith("", {}), "", fds[1]);
    ::close(fds[1]);
    std::string number;
    pollfd reading{fds[0], POLLIN, 0};
    const auto end = Clock::now() + std::chrono::seconds(20);
    // The number may arrive in pieces, so reading goes on until its newline. The short poll lets
    // the deadline be checked even when nothing comes.
    while (server->server_ > 0 && Clock::now() < end && number.find('\n') == std::string::npos) {
        if (::poll(&reading, 1, 100) <= 0) continue;
        char buffer[16];
        const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
        // Zero means that no writer is left, so Xvfb has ended; this shows only because our own
        // write end was closed above.
        if (got <= 0) break;
        number.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fds[0]);
    const std::size_t lineEnd = number.find('\n');
    if (lineEnd == std::string::npos) {
        *why = "Xvfb did not report a display";
        return nullptr;
    }
    // The display's number becomes ":N" in place: GCC 12's -O3 warns falsely (-Wrestrict) on ":" + substr().
    number.resize(lineEnd);
    // "99\n" was cut to "99" and now becomes ":99".
    number.insert(number.begin(), ':');
    server->display_ = std::move(number);
    if (!windowManager) return server;

    server->windowManager_ =
        spawn({"openbox", "--sm-disable"}, environmentWith(server->display_, {}), "", -1);
    Display* x = XOpenDisplay(server->display_.c_str());
    // Openbox needs a moment after its start; returning earlier could let a test's window open
    // before anything manages it.
    const bool managed = x && waitFor(20, [x] { return windowManagerRuns(x); });
    if (x) XCloseDisplay(x);
    if (!managed) {
        *why = "openbox did not start managing " + server->display_;
        return nullptr;
    }
    return server;
}

XServer::~XServer() {
    // The window manager is a client of the server, so it goes first.
    stop(windowManager_);
    stop(server_);
}

std::optional<XServer::Place> XServer::windowPlace(const std::string& title) const {
    // Windows come and go while the tree is walked: a vanished one is no reason to end the test
    // (Xlib's own handler exits).
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Display* x = XOpenDisplay(display_.c_str());
    if (!x) return std::nullopt;
    std::optional<Place> place;
    if (const Window window = findNamed(x, DefaultRootWindow(x), title)) {
        XWindowAttributes attributes{};
        int rootX = 0, rootY = 0;
        Window child = 0;
        // A window's own x and y are relative to its parent, here possibly a frame. Translating
        // its corner 0,0 to the root gives the screen position: a frame at 300,100 holding the
        // window at 1,20 yields 301,120.
        if (XGetWindowAttributes(x, window, &attributes) &&
            XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &rootX, &rootY, &child)) {
            place = Place{rootX, rootY, attributes.width, attributes.height};
        }
    }
    XCloseDisplay(x);
    return place;
}

std::vector<std::string> windowRunEnvironment(const std::string& home) {
    return {"HOME=" + home, "XDG_PICTURES_DIR=" + home, "SDL_AUDIODRIVER=dummy"};
}

pid_t startProgram(const std::vector<std::string>& argv, const std::string& display,
                   const std::vector<std::string>& environment, const std::string& log) {
    return spawn(argv, environmentWith(display, environment), log, -1);
}

bool programEnded(pid_t pid, int& code) {
    int status = 0;
    // An id of -1 would make waitpid collect any child, Xvfb included, so it is never passed on.
    const pid_t ended = pid > 0 ? ::waitpid(pid, &status, WNOHANG) : -1;
    if (ended == 0) return false;
    // An exit with 2 gives 2; death by a signal, a failed start or an id already collected gives
    // -1. The last two also count as ended, so polling loops finish.
    code = ended == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

int waitProgram(pid_t pid) {
    int code = -1;
    // A hung run fails its test in minutes rather than holding the suite up to ctest's limit.
    if (waitFor(kProgramDeadline, [&] { return programEnded(pid, code); })) return code;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

int runProgram(const std::vector<std::string>& argv, const std::string& display,
               const std::vector<std::string>& environment, const std::string& log) {
    // A failed start passes -1 on, which the wait reports at once as ended with code -1.
    return waitProgram(startProgram(argv, display, environment, log));
}
