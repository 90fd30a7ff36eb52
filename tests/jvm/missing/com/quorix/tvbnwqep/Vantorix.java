package com.quorix.tvbnwqep;

import com.quorix.tvbnwqep.host.HostCalls;

/** A host that lacks "startGame": the game must skip that call and carry on. */
public final class Vantorix {
    private Vantorix() {}

    public static void rateGame() { HostCalls.record("rateGame"); }
    public static void exitGame() { HostCalls.record("exitGame"); }
    public static void moreGame() { HostCalls.record("moreGame"); }
}
