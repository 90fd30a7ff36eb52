#include "engine/gles/DriverWarmUp.h"

#include "gles/SurfacelessDisplay.h"

namespace vx {

DriverWarmUp::DriverWarmUp() {
    thread_ = std::thread([] {
        EGLDisplay display = surfacelessDisplay();
        EGLint major = 0, minor = 0;
        if (display != EGL_NO_DISPLAY) eglInitialize(display, &major, &minor);
    });
}

DriverWarmUp::~DriverWarmUp() {
    // The side display stays initialised, as an off-screen context leaves it: EGL hands out one
    // surfaceless display per process, and terminating it would take it from under any other user.
    wait();
}

void DriverWarmUp::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace vx
