#pragma once

#include <EGL/egl.h>

namespace vx {

// Whether `name` is a whole word of an EGL extension list (null counts as empty).
bool hasEglExtension(const char* list, const char* name);

// EGL's surfaceless platform, which needs no display server and no pbuffer; EGL_NO_DISPLAY when
// EGL lacks it. Not initialised yet.
EGLDisplay surfacelessDisplay();

}  // namespace vx
