#pragma once

#include <jni.h>

// The Java side of the library: the VM stored at load, the host class cached as a global
// reference (a lookup from a native thread would go through the wrong class loader), and the
// host's static "()V" methods called through them.
namespace javahost {

// At library load, on a thread that runs Java code: keeps the VM and the host class, for as long
// as the process lives (a phone's next launch may come in the same one).
void remember(JavaVM* vm, JNIEnv* env);
// The calling thread's environment, attaching the thread first when it is not attached (it is
// detached again when it ends). Null when the library was never loaded by a VM.
JNIEnv* environment();
// Calls the host class's static method `name` with signature "()V". A method the class lacks,
// or one that throws, clears the pending Java exception, writes one log line and is skipped:
// false. Offered to the game as the host bridge's fallback.
bool callStatic(const char* name);

}  // namespace javahost
