package com.quorix.tvbnwqep;

/** The entries of libvantorix.so. Any thread may call them; the game runs on the render thread. */
public final class VantorixNative {
    private VantorixNative() {}

    public static native boolean nativeSetPaths(String resourceRoot, String profileFile);
    public static native boolean nativeSetReplay(String recordFile, String checkFile);
    public static native void nativeSetLanguage(String tag);
    public static native void nativeInit(int width, int height);
    public static native void nativeResize(int width, int height);
    public static native void nativeRender();
    public static native void nativeRenderSteps(int steps);
    public static native void nativePause();
    public static native void nativeResume();
    public static native void nativeShutdown();
    public static native void nativeTouchDown(int id, float x, float y);
    public static native void nativeTouchUp(int id, float x, float y);
    public static native void nativeTouchMove(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchCancel(int[] ids, float[] xs, float[] ys);
    public static native boolean nativeKeyDown(int keyCode);
    public static native void nativeAccelerometer(float x, float y, float z, long timestampNanos);
    public static native String nativeSummary();
}
