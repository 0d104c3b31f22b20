package com.lumavark.plumtide;

class TilewanderRenderer {
    native boolean nativeSetFolders(String data, String profile);
    native void nativeInit(int width, int height);
    native void nativeFrame(float seconds);
    native void nativeTouchDown(float x, float y);
    native void nativeTouchMove(float x, float y);
    native void nativeTouchUp(float x, float y);
    native void nativeTouchCancel();
    native void nativeBackKey();
    native void nativePause();
    native void nativeResume();
}
