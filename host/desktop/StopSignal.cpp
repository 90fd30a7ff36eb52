/*
 * Turns SIGTERM and SIGINT into a flag for the run to poll; the handler only stores the signal's
 * number.
 */
#include "StopSignal.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t received = 0;

void onStop(int signal) {
    received = signal;
}

}  // namespace

void installStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

bool stopRequested() {
    return received != 0;
}

int stopExitCode() {
    // SIGINT is 2 and gives 130; SIGTERM is 15 and gives 143.
    return received != 0 ? 128 + received : 0;
}
