package com.lumavark.plumtide;

/** An activity that reports every call. */
class Tilewander {
    private static final Tilewander instance = new Tilewander();

    static Object rtnActivity() { return instance; }

    native void paySeccess();
    native void payFail();

    void payBySms(String code) { report("payBySms " + code); }
    void agentEvent(String event, String label) { report("agentEvent " + event + " " + label.equals("岛𠮷")); }
    void moreGame() { report("moreGame"); }
    void finishTheGame() { report("finishTheGame"); }

    boolean isMusicOn() {
        report("isMusicOn");
        return true;
    }

    private static void report(String call) { System.err.println("activity: " + call); }
}
