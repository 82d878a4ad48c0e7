package com.qel.vostrel2;

// What the Java test reads of the library's state (libvostrel2_jvmtest).
final class BridgeDriver {
    static native void setUp(String writableDir);
    static native void tearDown();
    static native void step();
    // Runs a named platform operation with fixed arguments; its result as UTF-8.
    static native byte[] call(String operation);
    static native boolean classCached();
    static native boolean methodCached(int index);
    static native int methodLookups();
    static native long qelId();
    static native int prefInt(String key);
    static native int loadingStep();
    static native int messageCount(int id);
    static native boolean logContains(String text);
    static native int friendsNotInGame();
    static native String friendInGameName(String facebookId);
    static native void setChangeAccount(boolean on);
}
