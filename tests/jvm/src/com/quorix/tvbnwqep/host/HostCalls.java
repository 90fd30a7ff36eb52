package com.quorix.tvbnwqep.host;

import java.util.ArrayList;
import java.util.List;

/** Every host method the game called, in order, whichever version of the host class took it. */
public final class HostCalls {
    private static final List<String> calls = new ArrayList<>();

    private HostCalls() {}

    public static synchronized void record(String name) {
        calls.add(name);
    }

    public static synchronized List<String> all() {
        return new ArrayList<>(calls);
    }
}
