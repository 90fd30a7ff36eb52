// Test-only: gives the Java host an off-screen GLES context current on its render thread.
#include <jni.h>

#include <memory>

#include "engine/gles/OffscreenContext.h"

namespace {

// The one context all three entry points share. A second create builds the new context before the
// old one is deleted, and destroy keeps the object, so a later recreate still has something to
// call.
std::unique_ptr<vx::OffscreenContext> context;

// Null tells Java that all is well. Testing the pointer first lets recreate before any create
// answer "no context".
jstring problem(JNIEnv* env) {
    if (context && context->isValid()) return nullptr;
    return env->NewStringUTF(context ? context->error().c_str() : "no context");
}

}  // namespace

extern "C" JNIEXPORT jstring JNICALL Java_com_quorix_tvbnwqep_host_OffscreenGl_create(JNIEnv* env, jclass,
                                                                                      jint width, jint height) {
    context = std::make_unique<vx::OffscreenContext>(width, height);
    if (context->isValid()) context->makeCurrent();
    return problem(env);
}

extern "C" JNIEXPORT void JNICALL Java_com_quorix_tvbnwqep_host_OffscreenGl_destroy(JNIEnv*, jclass) {
    if (context) context->destroy();
}

extern "C" JNIEXPORT jstring JNICALL Java_com_quorix_tvbnwqep_host_OffscreenGl_recreate(JNIEnv* env, jclass) {
    if (context) context->recreate();
    return problem(env);
}
