#include "app/HostCalls.h"

#include "engine/HostBridge.h"

bool callHostMethod(const char* methodName) {
    const auto* method = vx::HostBridge::shared().find(kHostClassPath, methodName, "()V");
    if (!method || !method->fn) return false;
    method->fn();
    return true;
}
