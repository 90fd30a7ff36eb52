/*
 * Registers the host's four methods on the bridge: three only print, and the fourth also passes
 * the exit request on.
 */
#include "HostMethods.h"

#include <cstdio>
#include <string>

#include "app/HostCalls.h"
#include "engine/HostBridge.h"

void registerHostMethods(std::function<void()> onExit) {
    vx::HostBridge& bridge = vx::HostBridge::shared();
    for (const char* name : {"startGame", "rateGame", "moreGame"}) {
        // Capturing the bare pointer is enough: the names are string literals and last for the
        // whole program.
        bridge.registerMethod(kHostClassPath, name, "()V",
                              [name] { std::fprintf(stderr, "vantorix: host method %s called\n", name); });
    }
    bridge.registerMethod(kHostClassPath, "exitGame", "()V", [onExit = std::move(onExit)] {
        std::fputs("vantorix: host method exitGame called\n", stderr);
        if (onExit) onExit();
    });
}
