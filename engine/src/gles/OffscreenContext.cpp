/*
 * Sets up an OpenGL ES 2 context with no window and a texture-backed framebuffer to draw into, on
 * the surfaceless platform or else with a tiny pbuffer. The constructor runs create(), which fills
 * the members step by step; a failing step goes through fail(), which stores the reason and lets
 * destroy() release what exists so far. Null or zero in a handle member means "not made", and
 * destroy() relies on that. makeCurrent() works only after create() has succeeded, since valid_ is
 * set last.
 */
#include "engine/gles/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdio>

#include "gles/SurfacelessDisplay.h"

namespace vx {

namespace {

// Must run straight after the failing call: eglGetError() reports only the latest EGL call on this
// thread and resets the code. A failed allocation reads "eglCreateContext failed (EGL error
// 0x3003)".
std::string eglErrorText(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height) : width_(width), height_(height) {
    create();
}

OffscreenContext::~OffscreenContext() {
    destroy();
}

// destroy() leaves error_ alone, so the reason outlives the clean-up.
bool OffscreenContext::fail(const std::string& why) {
    error_ = why;
    destroy();
    return false;
}

bool OffscreenContext::create() {
    error_.clear();
    if (width_ <= 0 || height_ <= 0) return fail("off-screen size must be positive");

    // Surfaceless first; a pbuffer on the default display where that platform is missing.
    EGLDisplay display = surfacelessDisplay();
    bool surfaceless = display != EGL_NO_DISPLAY;
    EGLint major = 0, minor = 0;
    if (surfaceless && !eglInitialize(display, &major, &minor)) {
        surfaceless = false;
        display = EGL_NO_DISPLAY;
    }
    if (!surfaceless) {
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor))
            return fail(eglErrorText("eglInitialize"));
    }
    // Stored only once initialised: a failure before this leaves display_ null, and destroy() then
    // has nothing to release.
    display_ = display;
    if (surfaceless &&
        !hasEglExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context"))
        surfaceless = false;  // the display exists, but cannot make a context current without a surface

    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail(eglErrorText("eglBindAPI"));
    // The surface type is a bit mask, so 0 accepts configurations of any kind; left out, it would
    // default to demanding window support.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       surfaceless ? 0 : EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configs) || configs < 1)
        return fail("no EGL configuration offers OpenGL ES 2 with 8-bit RGBA");

    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context_ == EGL_NO_CONTEXT) {
        context_ = nullptr;
        return fail(eglErrorText("eglCreateContext"));
    }
    if (!surfaceless) {
        // The frame goes into the framebuffer object below; the pbuffer only makes the context current.
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface_ = eglCreatePbufferSurface(display, config, pbufferAttributes);
        if (surface_ == EGL_NO_SURFACE) {
            surface_ = nullptr;
            return fail(eglErrorText("eglCreatePbufferSurface"));
        }
    }
    // Tells how the context is made current, not which display it uses: the surfaceless display
    // without the extension gives "pbuffer".
    platform_ = surfaceless ? "surfaceless" : "pbuffer";
    const EGLSurface surface = surface_ ? static_cast<EGLSurface>(surface_) : EGL_NO_SURFACE;
    if (!eglMakeCurrent(display, surface, surface, static_cast<EGLContext>(context_)))
        return fail(eglErrorText("eglMakeCurrent"));

    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    rendererName_ = name ? name : "";

    GLuint colour = 0, framebuffer = 0;
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    // Kept before the completeness check so that destroy() can delete both if it fails.
    colour_ = colour;
    framebuffer_ = framebuffer;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return fail("the off-screen framebuffer is incomplete");
    // A context's viewport starts at the size of its first surface, 1 by 1 for the pbuffer, so it
    // has to be set.
    glViewport(0, 0, width_, height_);
    valid_ = true;
    return true;
}

bool OffscreenContext::makeCurrent() {
    if (!valid_) return false;
    const EGLSurface surface = surface_ ? static_cast<EGLSurface>(surface_) : EGL_NO_SURFACE;
    if (!eglMakeCurrent(static_cast<EGLDisplay>(display_), surface, surface, static_cast<EGLContext>(context_)))
        return false;
    // The binding belongs to the context and may have been changed since, so drawing is pointed at
    // our framebuffer again.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void OffscreenContext::destroy() {
    valid_ = false;
    if (!display_) return;
    const auto display = static_cast<EGLDisplay>(display_);
    // Names such as framebuffer_ mean something only in their own context; deleting them under
    // another one could hit that context's objects.
    if (context_ && eglGetCurrentContext() == static_cast<EGLContext>(context_)) {
        // Our own objects go with the context; deleting them first keeps the driver's books tidy.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (colour_) glDeleteTextures(1, &colour_);
    }
    framebuffer_ = colour_ = 0;
    // Released first, because EGL puts off destroying a context or surface that is still current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display, static_cast<EGLSurface>(surface_));
    if (context_) eglDestroyContext(display, static_cast<EGLContext>(context_));
    surface_ = context_ = nullptr;
    // The display is never terminated: EGL hands out one per platform for the whole process, so
    // other contexts may be using it, and terminating it unloads the driver only to load it again.
    display_ = nullptr;
}

// Starts afresh at the same size. Nothing is shared with the old context, so textures, shaders and
// buffers made in it have to be made again.
bool OffscreenContext::recreate() {
    destroy();
    return create();
}

}  // namespace vx
