package com.lumavark.plumtide;

/** An activity that lacks every method but one, which throws. */
class Tilewander {
    static Object rtnActivity() { return new Tilewander(); }

    native void paySeccess();
    native void payFail();

    void moreGame() { throw new UnsupportedOperationException(); }
}
