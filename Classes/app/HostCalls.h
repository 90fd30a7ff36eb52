#pragma once

// The host app's static "()V" methods on its Java class. A method the host does not offer is
// skipped and the caller carries on.
constexpr const char* kHostClassPath = "com/quorix/tvbnwqep/Vantorix";

// Looks the method up and calls it; false when the lookup failed (nothing was called).
bool callHostMethod(const char* methodName);
