/*
 * Keeps the VM and host class that remember stores, and calls the class's static methods by name
 * from whichever thread asks. Until remember has run, environment returns null and callStatic
 * returns false. callStatic gets its JNIEnv from environment, which attaches an unknown thread and
 * marks it for detaching at its end.
 */
#include "JavaHost.h"

#include <string>

#include "app/HostCalls.h"
#include "engine/Log.h"

namespace javahost {

namespace {

JavaVM* javaVm = nullptr;
jclass hostClass = nullptr;

// A thread we attached is detached when it ends: a VM must not outlive an attached native thread.
struct AttachedHere {
    bool attached = false;
    ~AttachedHere() {
        if (attached && javaVm) javaVm->DetachCurrentThread();
    }
};
thread_local AttachedHere attachedHere;

// Clears a pending exception; true when there was one.
bool clearException(JNIEnv* env) {
    // JNI permits few calls while an exception is pending, so it must go before env is used
    // further.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

void remember(JavaVM* vm, JNIEnv* env) {
    javaVm = vm;
    jclass local = env->FindClass(kHostClassPath);
    if (!local) {
        clearException(env);
        vx::logFormat("vantorix: host class %s not found; host calls are skipped", kHostClassPath);
        return;
    }
    // The local reference ends with the native call; the global one serves later calls on other
    // threads.
    hostClass = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
}

JNIEnv* environment() {
    if (!javaVm) return nullptr;
    void* env = nullptr;
    // Threads already attached return here unmarked, so their end triggers no detach.
    if (javaVm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) return static_cast<JNIEnv*>(env);
    JavaVMAttachArgs args{JNI_VERSION_1_4, const_cast<char*>("vantorix"), nullptr};
    if (javaVm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        vx::logLine("vantorix: cannot attach this thread to the Java VM");
        return nullptr;
    }
    attachedHere.attached = true;
    return static_cast<JNIEnv*>(env);
}

bool callStatic(const char* name) {
    JNIEnv* env = environment();
    if (!env || !hostClass) return false;
    // A failed lookup returns null with a Java exception pending.
    jmethodID method = env->GetStaticMethodID(hostClass, name, "()V");
    if (!method) {
        clearException(env);
        vx::logFormat("vantorix: host method %s.%s()V not found; skipped", kHostClassPath, name);
        return false;
    }
    env->CallStaticVoidMethod(hostClass, method);
    if (clearException(env)) {
        vx::logFormat("vantorix: host method %s.%s()V threw; carrying on", kHostClassPath, name);
    }
    return true;
}

}  // namespace javahost
