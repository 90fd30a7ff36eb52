// Test-only: gives the Java host an off-screen GLES context current on its render thread.
#include <GLES2/gl2.h>
#include <jni.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gles/OffscreenContext.h"

namespace {

// Holds the one off-screen context that the Java host creates, recreates, reads and destroys
// through these functions. Creation comes first; without it the functions report a problem or do
// nothing. Both picture functions read the framebuffer through the same helper, so they have to
// run on the thread where the context is current. Problems go back to Java as text, with null
// meaning success.
std::unique_ptr<vx::OffscreenContext> context;

jstring problem(JNIEnv* env) {
    if (context && context->isValid()) return nullptr;
    return env->NewStringUTF(context ? context->error().c_str() : "no context");
}

// The framebuffer as RGBA rows from the top.
std::vector<std::uint8_t> framePixels() {
    std::vector<std::uint8_t> pixels;
    if (!context || !context->isValid()) return pixels;
    const int w = context->width(), h = context->height();
    // Widening the width first makes the whole product std::size_t, so a large picture cannot
    // overflow int.
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(w) * h * 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    pixels.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // GL delivers the bottom row first, so rows swap ends: with a height of 3, row 0 is copied
    // from row 2.
    for (int y = 0; y < h; ++y) std::copy_n(&bottomUp[(h - 1 - y) * row], row, &pixels[y * row]);
    return pixels;
}

}  // namespace

extern "C" JNIEXPORT jstring JNICALL Java_com_quorix_tvbnwqep_host_OffscreenGl_create(JNIEnv* env, jclass,
                                                                                      jint width, jint height) {
    // The new context is built before the assignment destroys the old one, and it is made current
    // after that.
    context = std::make_unique<vx::OffscreenContext>(width, height);
    if (context->isValid()) context->makeCurrent();
    return problem(env);
}

extern "C" JNIEXPORT void JNICALL Java_com_quorix_tvbnwqep_host_OffscreenGl_destroy(JNIEnv*, jclass) {
    // The object stays behind the pointer, so a later recreate still has something to work on.
    if (context) context->destroy();
}

extern "C" JNIEXPORT jstring JNICALL Java_com_quorix_tvbnwqep_host_OffscreenGl_recreate(JNIEnv* env, jclass) {
    if (context) context->recreate();
    return problem(env);
}

extern "C" JNIEXPORT jdouble JNICALL Java_com_quorix_tvbnwqep_host_OffscreenGl_litFraction(JNIEnv*, jclass) {
    const std::vector<std::uint8_t> pixels = framePixels();
    if (pixels.empty()) return 0;
    std::size_t lit = 0;
    // The channels are combined bit by bit, not added, and alpha is ignored: 8, 4 and 16 give 28
    // and count as lit, 16 alone does not.
    for (std::size_t i = 0; i < pixels.size(); i += 4) lit += (pixels[i] | pixels[i + 1] | pixels[i + 2]) > 16;
    return static_cast<double>(lit) / static_cast<double>(pixels.size() / 4);
}

extern "C" JNIEXPORT jboolean JNICALL Java_com_quorix_tvbnwqep_host_OffscreenGl_savePng(JNIEnv* env, jclass,
                                                                                        jstring path) {
    const std::vector<std::uint8_t> pixels = framePixels();
    const char* file = env->GetStringUTFChars(path, nullptr);
    // The order of the tests matters: pixels exist only with a valid context, so the pointer is
    // not followed when there is none.
    const bool saved = !pixels.empty() && file &&
                       stbi_write_png(file, context->width(), context->height(), 4, pixels.data(),
                                      context->width() * 4) != 0;
    if (file) env->ReleaseStringUTFChars(path, file);
    return saved ? JNI_TRUE : JNI_FALSE;
}

extern "C" JNIEXPORT void JNICALL Java_com_quorix_tvbnwqep_host_OffscreenGl_swap(JNIEnv*, jclass) {
    // What eglSwapBuffers does for a window: the frame's drawing is handed to the driver.
    glFlush();
}
