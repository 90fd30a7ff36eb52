// The entries of com.quorix.tvbnwqep.VantorixNative, the interface a phone host is written
// against. Each one converts its Java arguments and hands over to PhoneSession.
#include <jni.h>

#include <algorithm>
#include <string>
#include <vector>

#include "JavaHost.h"
#include "PhoneSession.h"
#include "app/HostEntries.h"

// Builds the exported name by which the VM finds a native method, so the package, class and method
// names must match the Java declarations letter for letter. extern "C" keeps C++ name mangling out
// of the symbol. The jclass parameter of the entries means that the Java methods are static.
#define VX_ENTRY(returns, name) extern "C" JNIEXPORT returns JNICALL Java_com_quorix_tvbnwqep_VantorixNative_##name

namespace {

// Copies a Java string out as JNI's modified UTF-8. A null reference gives an empty string, and so
// does GetStringUTFChars returning null, which it does when memory runs out. The copy is made
// before the release, after which the characters may no longer be read.
std::string text(JNIEnv* env, jstring value) {
    if (!value) return {};
    const char* chars = env->GetStringUTFChars(value, nullptr);
    if (!chars) return {};
    std::string out(chars);
    env->ReleaseStringUTFChars(value, chars);
    return out;
}

// One event per finger of the three parallel arrays (the shortest decides how many).
void postFingers(JNIEnv* env, PhoneEvent::Kind kind, jintArray ids, jfloatArray xs, jfloatArray ys) {
    // A null array posts nothing; asking JNI for the length of a null array is not allowed.
    if (!ids || !xs || !ys) return;
    const jsize count = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    if (count <= 0) return;
    // Ten fingers at most on any phone; a stack buffer keeps the touch path free of allocation.
    constexpr jsize kMaxFingers = 16;
    jint idBuffer[kMaxFingers];
    jfloat xBuffer[kMaxFingers], yBuffer[kMaxFingers];
    // Works through the arrays in pieces of kMaxFingers, so longer ones are not cut off: 20
    // fingers go out as 16 and then 4. The Region calls copy into the buffers, so there is nothing
    // to release afterwards.
    for (jsize first = 0; first < count; first += kMaxFingers) {
        const jsize n = std::min(kMaxFingers, count - first);
        env->GetIntArrayRegion(ids, first, n, idBuffer);
        env->GetFloatArrayRegion(xs, first, n, xBuffer);
        env->GetFloatArrayRegion(ys, first, n, yBuffer);
        for (jsize i = 0; i < n; ++i) PhoneSession::shared().post({kind, idBuffer[i], xBuffer[i], yBuffer[i]});
    }
}

}  // namespace

// The VM takes the result as the JNI version the library needs; JNI_ERR makes the load fail on the
// Java side. The VM and the host class are remembered before hostLibraryLoaded runs.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return JNI_ERR;
    javahost::remember(vm, env);
    return hostLibraryLoaded(vm);
}

VX_ENTRY(jboolean, nativeSetPaths)(JNIEnv* env, jclass, jstring resourceRoot, jstring profileFile) {
    return PhoneSession::shared().setPaths(text(env, resourceRoot), text(env, profileFile)) ? JNI_TRUE
                                                                                            : JNI_FALSE;
}

// Either file may be null. Before the first nativeInit; false, with the reason in the summary's
// "error", when the replay cannot be read or written.
VX_ENTRY(jboolean, nativeSetReplay)(JNIEnv* env, jclass, jstring recordFile, jstring checkFile) {
    return PhoneSession::shared().setReplay(text(env, recordFile), text(env, checkFile)) ? JNI_TRUE : JNI_FALSE;
}

VX_ENTRY(void, nativeSetLanguage)(JNIEnv* env, jclass, jstring tag) {
    PhoneSession::shared().setLanguage(text(env, tag));
}

VX_ENTRY(void, nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    PhoneSession::shared().init(width, height);
}

VX_ENTRY(void, nativeResize)(JNIEnv*, jclass, jint width, jint height) {
    PhoneSession::shared().resize(width, height);
}

VX_ENTRY(void, nativeRender)(JNIEnv*, jclass) {
    PhoneSession::shared().render();
}

VX_ENTRY(void, nativeRenderSteps)(JNIEnv*, jclass, jint steps) {
    PhoneSession::shared().renderSteps(steps);
}

VX_ENTRY(void, nativePause)(JNIEnv*, jclass) {
    PhoneSession::shared().pause();
}

VX_ENTRY(void, nativeResume)(JNIEnv*, jclass) {
    PhoneSession::shared().resume();
}

VX_ENTRY(void, nativeShutdown)(JNIEnv*, jclass) {
    PhoneSession::shared().shutdown();
}

VX_ENTRY(void, nativeTouchDown)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    PhoneSession::shared().post({PhoneEvent::Kind::TouchDown, id, x, y});
}

VX_ENTRY(void, nativeTouchUp)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    PhoneSession::shared().post({PhoneEvent::Kind::TouchUp, id, x, y});
}

VX_ENTRY(void, nativeTouchMove)(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    postFingers(env, PhoneEvent::Kind::TouchMove, ids, xs, ys);
}

VX_ENTRY(void, nativeTouchCancel)(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    postFingers(env, PhoneEvent::Kind::TouchCancel, ids, xs, ys);
}

VX_ENTRY(jboolean, nativeKeyDown)(JNIEnv*, jclass, jint keyCode) {
    // Only the back key is the game's; every other key (the volume keys) stays the phone's.
    if (keyCode != PhoneSession::kBackKeyCode) return JNI_FALSE;
    PhoneSession::shared().post({PhoneEvent::Kind::Back});
    return JNI_TRUE;
}

VX_ENTRY(void, nativeAccelerometer)(JNIEnv*, jclass, jfloat x, jfloat y, jfloat z, jlong timestampNanos) {
    // Tilt belongs to no finger, so the id is 0. The timestamp goes from nanoseconds to seconds:
    // 2,500,000,000 becomes 2.5.
    PhoneSession::shared().post({PhoneEvent::Kind::Tilt, 0, x, y, z, static_cast<double>(timestampNanos) * 1e-9});
}

VX_ENTRY(jstring, nativeSummary)(JNIEnv* env, jclass) {
    // The summary is a temporary that lives until this statement ends, long enough for
    // NewStringUTF to copy it into a Java string.
    return env->NewStringUTF(PhoneSession::shared().summary().c_str());
}
