package com.quorix.tvbnwqep.host;

/**
 * The drawing context a phone's GLSurfaceView would make current on its GL thread. The JDK has
 * no EGL, so this test-only helper (libvxjvmgl.so) makes an off-screen one.
 */
final class OffscreenGl {
    private OffscreenGl() {}

    /** Makes a width x height context current on the calling thread; null, or why not. */
    static native String create(int width, int height);
    /** Drops the context, as a phone does in the background: every GL object in it is gone. */
    static native void destroy();
    /** A fresh context of the same size, current on the calling thread; null, or why not. */
    static native String recreate();
}
