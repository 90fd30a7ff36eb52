/*
 * Forks a child that saves in an endless loop, waits for the byte it sends after a finished save,
 * then kills it and checks that this kill is what ended it.
 */
#include "CrashLoop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include <gtest/gtest.h>

bool saveInChildAndKill(const std::function<void()>& saveOnce, std::chrono::microseconds delay) {
    int progress[2];
    if (::pipe(progress) != 0) {
        ADD_FAILURE() << "pipe failed";
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "fork failed";
        return false;
    }
    if (child == 0) {
        ::close(progress[0]);
        // Never block on a full pipe: the kill must find the child saving, not waiting.
        ::fcntl(progress[1], F_SETFL, O_NONBLOCK);
        for (;;) {
            // Runs on the child's own copy of the callable, so what it changes there never reaches
            // the parent.
            saveOnce();
            const char tick = 1;
            [[maybe_unused]] const ssize_t ignored = ::write(progress[1], &tick, 1);
        }
    }
    ::close(progress[1]);
    pollfd waitFor{progress[0], POLLIN, 0};
    // A child that dies before its first save closes the pipe, which also wakes poll but without
    // POLLIN.
    const bool saved = ::poll(&waitFor, 1, 20000) == 1 && (waitFor.revents & POLLIN) != 0;
    if (saved) std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(progress[0]);
    if (!saved) {
        ADD_FAILURE() << "the child finished no save within 20 s";
        return false;
    }
    // SIGKILL does not alter the status of a child that has already exited, so an early exit still
    // shows here.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        ADD_FAILURE() << "the child stopped by itself, status " << status;
        return false;
    }
    return true;
}
