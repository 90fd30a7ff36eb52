/*
 * Finds EGL's surfaceless platform by searching the client extension string for whole names before
 * asking for its display.
 */
#include "gles/SurfacelessDisplay.h"

#include <EGL/eglext.h>

#include <cstring>

namespace vx {

bool hasEglExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t length = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length) {
        // In "EGL_KHR_image_base EGL_KHR_image" a search for "EGL_KHR_image" rejects the first
        // hit, followed by '_', and accepts the second.
        if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0')) return true;
    }
    return false;
}

EGLDisplay surfacelessDisplay() {
    // Without a display this asks for client extensions; an EGL lacking them returns null.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasEglExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) return EGL_NO_DISPLAY;
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace vx
