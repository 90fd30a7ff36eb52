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
    /** Ends a frame, as GLSurfaceView swaps buffers after each onDrawFrame. */
    static native void swap();
    /** The share of the framebuffer's pixels that are not black: 0 when nothing was drawn. */
    static native double litFraction();
    /** Writes the framebuffer as a PNG; false when it could not. */
    static native boolean savePng(String path);
}
