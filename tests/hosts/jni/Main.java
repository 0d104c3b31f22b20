package com.lumavark.plumtide;

/** Hosts the game for a few frames. Arguments: the library, the data, the profile, and "probe" for the probe. */
class Main {
    static native void watchForeground();
    static native void pay(int index);
    static native void callTheRest();

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        boolean probe = arguments.length > 3;
        TilewanderRenderer renderer = new TilewanderRenderer();
        if (!renderer.nativeSetFolders(arguments[1], arguments[2]))
            throw new IllegalStateException("no profile");
        if (probe)
            watchForeground();

        renderer.nativeInit(720, 1280);
        renderer.nativeFrame(1 / 60f);
        renderer.nativeTouchDown(100, 100);
        renderer.nativeTouchMove(120, 100);
        renderer.nativeTouchUp(120, 100);
        renderer.nativeTouchCancel();
        renderer.nativeBackKey();
        renderer.nativePause();
        renderer.nativeInit(720, 1280);
        renderer.nativeResume();
        renderer.nativeFrame(1 / 60f);

        Tilewander activity = (Tilewander) Tilewander.rtnActivity();
        if (probe)
            pay(100);
        activity.paySeccess();
        if (probe)
            pay(7);
        activity.payFail();
        if (probe)
            callTheRest();
        renderer.nativePause();
    }
}
