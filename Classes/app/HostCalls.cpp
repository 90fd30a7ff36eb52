/*
 * Calls a named static host method, without arguments, through the engine's bridge.
 */
#include "app/HostCalls.h"

#include "engine/HostBridge.h"

bool callHostMethod(const char* methodName) {
    return vx::HostBridge::shared().callStatic(kHostClassPath, methodName, "()V");
}
