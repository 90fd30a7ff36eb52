package com.quorix.tvbnwqep;

import com.quorix.tvbnwqep.host.HostCalls;

/** The host class the game calls: each static method records that it was called. */
public final class Vantorix {
    private Vantorix() {}

    public static void startGame() { HostCalls.record("startGame"); }
    public static void rateGame() { HostCalls.record("rateGame"); }
    public static void exitGame() { HostCalls.record("exitGame"); }
    public static void moreGame() { HostCalls.record("moreGame"); }
}
