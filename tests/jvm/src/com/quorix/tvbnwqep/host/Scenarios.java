package com.quorix.tvbnwqep.host;

import static com.quorix.tvbnwqep.VantorixNative.*;

import java.io.IOException;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Stream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;

/**
 * Plays libvantorix.so as a phone's activity would, through the real Java native interface, and
 * checks what a player or the host would see. One scenario per process, as one app per process:
 *   Scenarios SCENARIO RESOURCES WORK_FOLDER [SCRIPT DESKTOP_PROGRAM GOLDEN_REPLAY]
 * (replay_check takes the replay to check in place of SCRIPT).
 * Exits 0 when every check held; otherwise prints the failed check and exits 1.
 */
public final class Scenarios {
    // A 1080 x 2340 phone in portrait.
    static final int WIDTH = 1080, HEIGHT = 2340;
    static final float GRAVITY = 9.80665f;

    final Path resources, work;
    final String[] args;

    Scenarios(String[] args) {
        this.args = args;
        resources = Paths.get(args[1]);
        work = Paths.get(args[2]);
    }

    public static void main(String[] args) throws Exception {
        long loading = System.nanoTime();
        System.loadLibrary("vantorix");
        System.out.printf("library load: %.1f ms%n", (System.nanoTime() - loading) / 1e6);
        System.loadLibrary("vxjvmgl");
        Scenarios s = new Scenarios(args);
        // A fresh folder: nothing a previous run left (a profile above all) may pass for this run's.
        if (Files.exists(s.work)) {
            try (Stream<Path> old = Files.walk(s.work)) {
                old.sorted(java.util.Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
            }
        }
        Files.createDirectories(s.work);
        switch (args[0]) {
            case "first_start": s.firstStart(); break;
            case "new_player_flow": s.newPlayerFlow(); break;
            case "pause_resume": s.pauseResume(); break;
            case "context_loss": s.contextLoss(); break;
            case "resize": s.resize(); break;
            case "second_thread_touches": s.secondThreadTouches(); break;
            case "back_exit": s.backExit(); break;
            case "missing_host_method": s.missingHostMethod(); break;
            case "zip_content": s.zipContent(); break;
            case "replay_record": s.replayRecord(); break;
            case "replay_check": s.replayCheck(Paths.get(args[3])); break;
            case "replay_golden": s.replayCheck(Paths.get(args[5])); break;
            case "second_launch":
                s.secondLaunch();
                break;
            case "damaged_content":
                s.damagedContent();
                break;
            case "jni_misuse":
                s.jniMisuse();
                break;
            case "battle_minute": s.battleMinute(); break;  // a measurement, not a check
            default: throw new IllegalArgumentException("no scenario " + args[0]);
        }
        System.out.println(args[0] + ": passed");
    }

    // --- Checks and the summary ---------------------------------------------------------------

    static void check(boolean holds, String what) {
        if (holds) return;
        System.out.println("FAILED: " + what + "\n  summary: " + nativeSummary());
        System.exit(1);
    }

    static String field(String name) {
        Matcher m = Pattern.compile("\"" + name + "\":(\"(?:[^\"\\\\]|\\\\.)*\"|[^,}]*)").matcher(nativeSummary());
        if (!m.find()) return null;
        String value = m.group(1);
        return value.startsWith("\"") ? value.substring(1, value.length() - 1) : value;
    }

    static double number(String name) {
        String value = field(name);
        return value == null || value.equals("null") ? Double.NaN : Double.parseDouble(value);
    }

    // --- The host's part ------------------------------------------------------------------------

    /** Paths, language and a current context, then the first renderer initialisation. */
    void start(String root) {
        check(nativeSetPaths(root, work.resolve("profile.xml").toString()), "the content at " + root + " is readable");
        startWithPaths();
    }

    /** The rest of start() once the paths are set (and a replay asked for). */
    void startWithPaths() {
        nativeSetLanguage("en-US");
        String why = OffscreenGl.create(WIDTH, HEIGHT);
        check(why == null, "an off-screen GL context: " + why);
        nativeInit(WIDTH, HEIGHT);
        check("".equals(field("error")), "the game starts without an error");
    }

    /** Fixed steps until the main menu shows, its fade over; answers how many it took. */
    /** Starts the desktop program (args[4]) with these arguments, its output discarded. */
    Process desktopProgram(String... arguments) throws IOException {
        List<String> command = new ArrayList<>(List.of(args[4]));
        command.addAll(List.of(arguments));
        ProcessBuilder run = new ProcessBuilder(command).redirectErrorStream(true)
                                 .redirectOutput(ProcessBuilder.Redirect.DISCARD);
        // The sanitizer runtime preloaded for this JVM is not the program's: clang links its own in.
        run.environment().remove("LD_PRELOAD");
        return run.start();
    }

    static int stepToMenu() {
        for (int steps = 0; steps < 1200; ++steps) {
            if ("CMainUIScene".equals(field("scene")) && "false".equals(field("inTransition"))) return steps;
            steps(1);
        }
        check(false, "the main menu within 20 s of game time");
        return -1;
    }

    /** Frames as GLSurfaceView draws them: the library's frame, then the swap. */
    static void steps(int count) {
        nativeRenderSteps(count);
        OffscreenGl.swap();
    }

    static void render() {
        nativeRender();
        OffscreenGl.swap();
    }

    /** A phone pixel for a design point (480 x 800, origin bottom left) of a portrait screen. */
    static float px(float designX) { return designX * WIDTH / 480f; }
    static float py(float designY) { return (800f - designY) * HEIGHT / 800f; }

    static void tap(float designX, float designY) {
        nativeTouchDown(0, px(designX), py(designY));
        steps(2);
        nativeTouchUp(0, px(designX), py(designY));
        steps(2);
    }

    /** Runs `action` on another thread, as a phone's UI thread delivers, and waits for it. */
    static void onUiThread(Runnable action) throws InterruptedException {
        Thread ui = new Thread(action, "ui");
        ui.start();
        ui.join();
    }

    // --- Scenarios ------------------------------------------------------------------------------

    void firstStart() {
        start(resources.toString());
        long began = System.nanoTime();
        // Real time, as a GLSurfaceView renders: loading runs beside the frames.
        while (!("CMainUIScene".equals(field("scene")) && "false".equals(field("inTransition")))) {
            check(System.nanoTime() - began < 30_000_000_000L, "the main menu within 30 s");
            render();
        }
        System.out.printf("first init to menu: %.0f ms (%d frames)%n", (System.nanoTime() - began) / 1e6,
                          (long) number("frames"));
        check(Files.exists(work.resolve("profile.xml")), "the profile appears at the given path");
        // The library drew the menu with the GLES renderer into the host's context.
        steps(1);
        check(OffscreenGl.litFraction() > 0.5, "the menu is drawn into the host's context");
        OffscreenGl.savePng(work.resolve("menu.png").toString());
        check(HostCalls.all().isEmpty(), "no host method called on the way");
        nativeShutdown();
        nativeShutdown();  // twice is safe
        steps(10);  // and nothing runs after it
    }

    void newPlayerFlow() throws IOException, InterruptedException {
        Path script = Paths.get(args[3]);
        Map<Integer, List<String[]>> events = readFlow(script);
        start(resources.toString());
        final int frames = 900;
        playFlow(events, frames);
        check("CMainUIScene".equals(field("scene")), "the flow ends on the main menu");
        nativeShutdown();  // stores the profile

        Path desktopProfile = work.resolve("desktop-profile.xml");
        Process desktop = desktopProgram("--headless", "--lang", "en", "--seed", "7", "--frames", String.valueOf(frames),
                                         "--profile", desktopProfile.toString(), "--input", script.toString());
        check(desktop.waitFor() == 0, "the desktop program plays the same flow");
        String phone = Files.readString(work.resolve("profile.xml"));
        check(phone.equals(Files.readString(desktopProfile)),
              "the same profile as the desktop run:\n" + phone + "\n---\n" + Files.readString(desktopProfile));
    }

    static Map<Integer, List<String[]>> readFlow(Path script) throws IOException {
        Map<Integer, List<String[]>> events = new TreeMap<>();
        for (String line : Files.readAllLines(script)) {
            String text = line.strip();
            if (text.isEmpty() || text.startsWith("#")) continue;
            String[] words = text.split("\\s+");
            events.computeIfAbsent(Integer.parseInt(words[0]), k -> new ArrayList<>()).add(words);
        }
        return events;
    }

    /** The flow's touches and back key as a phone delivers them, one step a frame, lying flat. */
    static void playFlow(Map<Integer, List<String[]>> events, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            for (String[] e : events.getOrDefault(frame, List.of())) {
                switch (e[1]) {
                    case "down": nativeTouchDown(0, px(Float.parseFloat(e[2])), py(Float.parseFloat(e[3]))); break;
                    case "move":
                        nativeTouchMove(new int[] {0}, new float[] {px(Float.parseFloat(e[2]))},
                                        new float[] {py(Float.parseFloat(e[3]))});
                        break;
                    case "up": nativeTouchUp(0, px(Float.parseFloat(e[2])), py(Float.parseFloat(e[3]))); break;
                    case "back": check(nativeKeyDown(4), "the back key is the game's"); break;
                    default: check(false, "an event the flow uses: " + e[1]);
                }
            }
            // Lying flat, as the desktop run reports the device between tilts.
            nativeAccelerometer(0, 0, GRAVITY, frame * 16_666_667L);
            steps(1);
        }
    }

    /**
     * A run recorded by the library itself: the new player's flow into the menus, a tilt, a pause
     * and the return. The replay it writes at shutdown plays to the same end on the desktop
     * program and, in a second process, on the library again.
     */
    void replayRecord() throws IOException, InterruptedException {
        Path replay = work.resolve("phone.replay");
        check(nativeSetPaths(resources.toString(), work.resolve("profile.xml").toString()), "the content is readable");
        check(!nativeSetReplay(replay.toString(), work.resolve("other.replay").toString()),
              "a run records a replay or checks one, not both");
        check(nativeSetReplay(replay.toString(), null), "a recording is taken before the first init");
        startWithPaths();
        check("recording".equals(field("replay")), "the summary says the run is recorded");
        playFlow(readFlow(Paths.get(args[3])), 900);
        for (int i = 0; i < 60; ++i) {
            nativeAccelerometer(1.5f + i * 0.01f, -0.8f, 9.6f, (900 + i) * 16_666_667L);
            steps(1);
        }
        onUiThread(() -> nativePause());
        steps(20);
        onUiThread(() -> nativeResume());
        steps(60);
        check(number("replayCode") == -1, "no verdict while the run goes on");
        nativeShutdown();  // writes the replay
        check(number("replayCode") == 0, "the replay is written at shutdown");
        String text = Files.readString(replay);
        for (String event : new String[] {" down ", " up ", " back", " tilt ", " background", " foreground"}) {
            check(text.contains(event), "the replay holds the run's \"" + event.strip() + "\"");
        }

        Process desktop = desktopProgram("--headless", "--replay", replay.toString());
        check(desktop.waitFor() == 0, "the desktop program plays the phone's replay to its recorded end");

        String java = Paths.get(System.getProperty("java.home"), "bin", "java").toString();
        Process phone = new ProcessBuilder(java, "-Xss4m", "-Djava.library.path=" + System.getProperty("java.library.path"),
                                           "-cp", System.getProperty("java.class.path"), Scenarios.class.getName(),
                                           "replay_check", resources.toString(), work.resolve("check").toString(),
                                           replay.toString())
                            .inheritIO()
                            .start();
        check(phone.waitFor() == 0, "the library checks its own replay in a new process");
    }

    /**
     * The library checks a replay: a damaged copy is refused, naming it; the good one plays to its
     * recorded end over a private profile, whatever the host's fingers do meanwhile.
     */
    void replayCheck(Path replay) throws IOException {
        Path damaged = work.resolve("damaged.replay");
        Files.writeString(damaged, Files.readString(replay).replaceFirst("\nseed (-?[0-9]+)", "\nseed 1$1"));
        Path profile = work.resolve("profile.xml");
        check(nativeSetPaths(resources.toString(), profile.toString()), "the content is readable");
        check(!nativeSetReplay(null, damaged.toString()), "a damaged replay is refused");
        check(field("error").contains("damaged.replay"), "the error names the replay: " + field("error"));
        check(nativeSetReplay(null, replay.toString()), "the replay is taken");
        startWithPaths();
        check("checking".equals(field("replay")), "the summary says a replay is checked");
        for (int chunk = 0; number("replayCode") == -1; ++chunk) {
            check(chunk < 400, "the replay ends within 240 000 steps");
            nativeTouchDown(0, px(100 + chunk % 300), py(300));
            nativeTouchUp(0, px(100 + chunk % 300), py(300));
            steps(600);
        }
        check(number("replayCode") == 0, "the replay ended as recorded, at step " + field("replayFrames"));
        System.out.printf("replay %s checked: %d steps%n", replay.getFileName(), (long) number("replayFrames"));
        nativeShutdown();
        check(number("replayCode") == 0, "the verdict holds after shutdown");
        check(!Files.exists(profile), "the host's profile is left alone");
    }

    void pauseResume() throws InterruptedException {
        start(resources.toString());
        stepToMenu();
        check("true".equals(field("musicPlaying")), "the menu's music plays");
        double before = number("frames");
        onUiThread(() -> nativePause());
        steps(30);
        check(number("frames") == before, "no step runs while paused");
        check("false".equals(field("musicPlaying")), "the music pauses");
        onUiThread(() -> nativeResume());
        steps(30);
        check(number("frames") == before + 30, "steps run again after the resume");
        check("true".equals(field("musicPlaying")), "the music resumes");
        check("CMainUIScene".equals(field("scene")), "the scene is unchanged");
    }

    void contextLoss() {
        start(resources.toString());
        stepToMenu();
        String screen = field("menuScreen");
        OffscreenGl.destroy();
        String why = OffscreenGl.recreate();
        check(why == null, "a new context: " + why);
        nativeInit(WIDTH, HEIGHT);
        double textures = number("reloadTextures");
        // Those the menu cannot draw are released: they are decoded again when brought back.
        check(textures >= 14 && number("reloadedTextures") + number("releasedTextures") == textures
                && number("reloadedTextures") > 0, "every texture held is reloaded");
        check(number("foregroundNotices") == 1, "event_come_to_foreground is seen once");
        System.out.printf("texture reload: %.1f ms for %d textures%n", number("reloadMs"), (long) textures);
        steps(10);
        check("CMainUIScene".equals(field("scene")) && screen.equals(field("menuScreen")), "the scene is unchanged");
    }

    void resize() {
        start(resources.toString());
        stepToMenu();
        // Landscape: the design area now stretches over 2340 x 1080.
        nativeResize(HEIGHT, WIDTH);
        nativeTouchDown(1, HEIGHT / 2f, WIDTH / 4f);
        nativeTouchUp(1, HEIGHT / 2f, WIDTH / 4f);
        steps(1);
        check(number("lastTouchX") == 240 && number("lastTouchY") == 600, "a landscape touch maps onto the design area");
        nativeResize(WIDTH, HEIGHT);
        nativeTouchDown(1, px(120), py(200));
        nativeTouchUp(1, px(120), py(200));
        steps(1);
        check(Math.abs(number("lastTouchX") - 120) < 0.01 && Math.abs(number("lastTouchY") - 200) < 0.01,
              "back in portrait the touch maps as before");
    }

    void secondThreadTouches() throws InterruptedException {
        start(resources.toString());
        stepToMenu();
        // The title strip at the top holds no button: fingers there change nothing on screen.
        Thread ui = new Thread(() -> {
            for (int i = 0; i < 3000; ++i) {
                float x = 100 + (i % 880), y = 60 + (i % 40);
                nativeTouchDown(i % 5, x, y);
                nativeTouchMove(new int[] {i % 5}, new float[] {x + 3}, new float[] {y + 2});
                if (i % 7 == 0) {
                    nativeTouchCancel(new int[] {i % 5}, new float[] {x}, new float[] {y});
                } else {
                    nativeTouchUp(i % 5, x + 3, y + 2);
                }
                nativeAccelerometer(0.1f, 0.2f, GRAVITY, i);
            }
        }, "ui");
        ui.start();
        double before = number("frames");
        int steps = 0;
        while (ui.isAlive()) {
            steps(1);
            ++steps;
        }
        ui.join();
        steps(1);
        check(number("frames") == before + steps + 1, "every render ran its step");
        check("CMainUIScene".equals(field("scene")) && "false".equals(field("ended")), "the menu is still up");
        check(Math.abs(number("lastTouchY") - (800 - 99 * 800f / HEIGHT)) < 20, "the touches arrived");
    }

    void backExit() {
        start(resources.toString());
        stepToMenu();
        check(!nativeKeyDown(24), "the volume key stays the phone's");
        check(nativeKeyDown(4), "the back key is the game's");
        steps(2);
        check("exitDialog".equals(field("menuScreen")),
            "the back key opens the exit dialog: " + field("menuScreen"));
        // Yes sits a quarter of the 380 x 230 dialog left of and below the screen centre.
        tap(240 - 95, 400 - 57.5f);
        check(HostCalls.all().contains("exitGame"), "Yes calls exitGame");
        check("true".equals(field("ended")), "the game has ended its director");
    }

    void missingHostMethod() {
        start(resources.toString());
        stepToMenu();
        // New game, the carousel's first entry: the host lacks startGame.
        tap(240, 80);
        steps(10);
        check("CSelectScene".equals(field("scene")), "the plane selection follows the skipped call");
        check(HostCalls.all().isEmpty(), "nothing else was called in its place");
    }

    /** The new player's flow into a battle, then a minute of it; prints the process's memory. */
    void battleMinute() throws IOException {
        start(resources.toString());
        List<String> lines = Files.readAllLines(Paths.get(args[3]));
        int frame = 0;
        for (String line : lines) {
            String[] e = line.strip().split("\\s+");
            if (e.length < 4 || e[0].startsWith("#")) continue;
            int at = Integer.parseInt(e[0]);
            if (at >= 700) break;  // the flow's pause comes after this
            for (; frame < at; ++frame) steps(1);
            float x = px(Float.parseFloat(e[2])), y = py(Float.parseFloat(e[3]));
            if (e[1].equals("down")) nativeTouchDown(0, x, y);
            if (e[1].equals("up")) nativeTouchUp(0, x, y);
        }
        for (; frame < 700; ++frame) steps(1);
        check("CGameScene".equals(field("scene")), "the flow reached a battle");
        long before = residentKb();
        for (int i = 0; i < 3600; ++i) {
            steps(1);
            if (i % 30 == 0) {  // a finger wandering over the lower screen keeps the plane busy
                nativeTouchDown(0, px(100 + (i * 7) % 280), py(150 + (i * 3) % 200));
                nativeTouchUp(0, px(100 + (i * 7) % 280), py(150 + (i * 3) % 200));
            }
        }
        System.out.printf("resident memory: %d kB entering the battle, %d kB after a minute of it (%s)%n", before,
                          residentKb(), field("battleState"));
        OffscreenGl.savePng(work.resolve("battle.png").toString());
    }

    static long residentKb() throws IOException {
        for (String line : Files.readAllLines(Paths.get("/proc/self/status"))) {
            if (line.startsWith("VmRSS:")) return Long.parseLong(line.replaceAll("[^0-9]", ""));
        }
        return -1;
    }

    void zipContent() throws IOException {
        check(!nativeSetPaths(work.resolve("no-such.zip").toString(), work.resolve("profile.xml").toString()),
              "an archive that is not there is refused");
        check(field("error").contains("no-such.zip"), "the error names the archive: " + field("error"));
        check(!nativeSetPaths(work.toString(), work.resolve("profile.xml").toString()),
              "a folder without the content is refused");
        // Packed as an app packs its assets.
        Path archive = work.resolve("app.zip");
        try (ZipOutputStream zip = new ZipOutputStream(Files.newOutputStream(archive));
             Stream<Path> files = Files.walk(resources)) {
            for (Path file : (Iterable<Path>) files.filter(Files::isRegularFile)::iterator) {
                zip.putNextEntry(new ZipEntry("assets/" + resources.relativize(file).toString().replace('\\', '/')));
                Files.copy(file, (OutputStream) zip);
                zip.closeEntry();
            }
        }
        start(archive.toString());
        stepToMenu();
        check(number("textures") >= 14, "every atlas came from the archive");
    }

    // --- One process, several games, and a host that gets things wrong ------------------------

    /** The options page opened from the menu and closed again, which stores the options. */
    static void openAndCloseOptions() {
        for (float[] at : new float[][] {{380, 80}, {380, 80}, {240, 80}}) {
            tap(at[0], at[1]);
            steps(8);
        }
        check("page".equals(field("menuScreen")), "the options page opens");
        tap(240, 40);
        steps(8);
        check("carousel".equals(field("menuScreen")), "the options page closes");
        // Two steps left: back to "new game".
        for (int step = 0; step < 2; ++step) {
            tap(94, 80);
            steps(8);
        }
    }

    /** From "new game", leaves as the documented activity does: back, Yes (exitGame), nativeShutdown. */
    static void exitAndShutDown() {
        steps(30);
        check(nativeKeyDown(4), "the back key is the game's");
        steps(2);
        check("exitDialog".equals(field("menuScreen")),
            "the back key opens the exit dialog: " + field("menuScreen"));
        tap(240 - 95, 400 - 57.5f);
        check("true".equals(field("ended")), "Yes ends the game");
        nativeShutdown();
    }

    /**
     * A phone keeps the process when the activity finishes; the next launch makes a new activity in
     * it. Each launch here reaches the main menu, reads its own profile afresh and saves to it.
     */
    void secondLaunch() throws IOException {
        nativeShutdown(); // before any game: must not spoil the ones that follow
        Path first = work.resolve("first.xml"), second = work.resolve("second.xml");
        for (int launch = 1; launch <= 3; ++launch) {
            Path profile = launch == 2 ? second : first;
            check(nativeSetPaths(resources.toString(), profile.toString()),
                "launch " + launch + ": paths are taken");
            startWithPaths();
            stepToMenu();
            check(OffscreenGl.litFraction() > 0.5, "launch " + launch + ": the menu is drawn");
            if (launch == 1) {
                // Effects muted and tilt steering chosen, as a player does on the options page.
                playFlow(readFlow(Paths.get(args[3])), 336);
                check("CMainUIScene".equals(field("scene")), "launch 1 is on the main menu");
            } else {
                openAndCloseOptions();
            }
            exitAndShutDown();
            String text = Files.readString(profile);
            // The second game starts from a new profile: a game that kept the first one's values
            // would write them there.
            boolean muted = launch != 2;
            check(text.contains("key=\"FX\" value=\"" + muted + "\""),
                "launch " + launch + " saved its own options to " + profile.getFileName() + ":\n" + text);
            check(text.contains("key=\"Gravity\" value=\"" + muted + "\""),
                "launch " + launch + " read " + profile.getFileName() + " afresh:\n" + text);
            System.out.printf("launch %d: menu and save on %s%n", launch, profile.getFileName());
        }
        long exits = HostCalls.all().stream().filter("exitGame" ::equals).count();
        check(exits == 3, "every launch reached the host's exitGame: " + HostCalls.all());
    }

    /** A picture cut short passes the look at start; once loaded it ends the start with its name. */
    void damagedContent() throws IOException {
        Path content = work.resolve("content");
        try (Stream<Path> files = Files.walk(resources)) {
            for (Path file : (Iterable<Path>) files::iterator) {
                Path there = content.resolve(resources.relativize(file).toString());
                if (Files.isDirectory(file)) {
                    Files.createDirectories(there);
                } else {
                    Files.createSymbolicLink(there, file);
                }
            }
        }
        Path picture = content.resolve("UI/UI.png");
        byte[] bytes = Files.readAllBytes(picture);
        Files.delete(picture);
        Files.write(picture, java.util.Arrays.copyOf(bytes, bytes.length / 3));
        check(nativeSetPaths(content.toString(), work.resolve("profile.xml").toString()),
            "every file is there");
        nativeSetLanguage("en-US");
        check(OffscreenGl.create(WIDTH, HEIGHT) == null, "an off-screen GL context");
        nativeInit(WIDTH, HEIGHT);
        for (int i = 0; i < 600 && "".equals(field("error")); ++i) steps(1);
        check(field("error").contains("UI/UI.png") && field("error").contains("cannot decode"),
            "the error names the atlas and why: " + field("error"));
        check(!"CMainUIScene".equals(field("scene")), "no menu with an atlas missing");
        nativeShutdown();
    }

    /** One misuse of the entries and what must hold after it. */
    record Misuse(String what, Runnable call, java.util.function.BooleanSupplier holds) {}

    static Misuse misuse(String what, Runnable call, java.util.function.BooleanSupplier holds) {
        return new Misuse(what, call, holds);
    }

    static void run(List<Misuse> table) {
        for (Misuse m : table) {
            m.call().run();
            check(m.holds().getAsBoolean(), "after " + m.what());
            System.out.println("misuse handled: " + m.what());
        }
    }

    static boolean errorSays(String words) {
        String error = field("error");
        return error != null && error.contains(words);
    }

    /**
     * Four threads of fingers and tilt, as fast as they go, while the game renders: the most events
     * a frame took, and what the process's memory grew by.
     */
    static long[] flood(int perThread, boolean taps, String what) throws InterruptedException {
        List<Thread> threads = new ArrayList<>();
        for (int t = 0; t < 4; ++t) {
            final int finger = t;
            threads.add(new Thread(() -> {
                // The same arrays each time: the JVM's own garbage is not what is measured.
                int[] ids = {finger};
                float[] xs = {0}, ys = {0};
                // The title strip at the top holds no button.
                for (int i = 0; i < perThread; ++i) {
                    float x = 100 + i % 880, y = 60 + i % 40;
                    if (i == 0 || (taps && i % 2 == 0)) nativeTouchDown(finger, x, y);
                    xs[0] = x;
                    ys[0] = y;
                    nativeTouchMove(ids, xs, ys);
                    nativeAccelerometer(0.1f, 0.2f, GRAVITY, i);
                    if (i == perThread - 1 || (taps && i % 2 == 1)) nativeTouchUp(finger, x, y);
                }
            }, "finger-" + t));
        }
        long before = residentKbQuietly();
        for (Thread t : threads) t.start();
        long peakEvents = 0;
        while (threads.stream().anyMatch(Thread::isAlive)) {
            steps(1);
            peakEvents = Math.max(peakEvents, (long) number("inputEvents"));
        }
        for (Thread t : threads) t.join();
        steps(1);
        long grown = residentKbQuietly() - before;
        System.out.printf("four threads, %d %s: at most %d events a frame, resident memory %+d kB%n", 4 * perThread,
                          what, peakEvents, grown);
        return new long[] {peakEvents, grown};
    }

    static long residentKbQuietly() {
        try {
            return residentKb();
        } catch (IOException e) {
            return -1;
        }
    }

    /**
     * The entries called as no host should call them, each followed by what must still hold; then
     * the game still starts, plays and shuts down.
     */
    void jniMisuse() throws InterruptedException {
        String profile = work.resolve("profile.xml").toString();
        String root = resources.toString();
        long[] grown = {0};
        List<Misuse> beforeAGame = List.of(
            misuse("nativeInit before nativeSetPaths",
                ()
                    -> {
                    check(OffscreenGl.create(WIDTH, HEIGHT) == null, "an off-screen GL context");
                    nativeInit(WIDTH, HEIGHT);
                },
                () -> errorSays("nativeSetPaths") && number("textures") == 0),
            misuse("null paths",
                () -> check(!nativeSetPaths(null, null), "null paths are refused"), () -> errorSays("empty")),
            misuse("an empty profile path",
                ()
                    -> check(!nativeSetPaths(root, ""), "an empty profile is refused"),
                () -> errorSays("profile")),
            misuse("a folder as the profile",
                ()
                    -> check(!nativeSetPaths(root, work.toString()), "a folder is refused as the profile"),
                () -> errorSays("folder")),
            misuse("a null language", () -> nativeSetLanguage(null), () -> true),
            misuse("frames, keys and lifecycle before any game",
                ()
                    -> {
                    nativeRender();
                    nativeRenderSteps(5);
                    nativePause();
                    nativeResume();
                    nativeResize(WIDTH, HEIGHT);
                    nativeKeyDown(4);
                },
                () -> number("frames") == 0),
            misuse("five million tilt readings before the first init", () -> {
                // Once, so that the JVM's own first-call costs are not counted.
                for (int i = 0; i < 10_000; ++i) nativeAccelerometer(1, 2, 3, i);
                grown[0] = residentKbQuietly();
                for (int i = 0; i < 5_000_000; ++i) nativeAccelerometer(1, 2, 3, i);
                for (int i = 0; i < 100_000; ++i) nativeTouchDown(i % 10, 10, 10);
                grown[0] = residentKbQuietly() - grown[0];
                System.out.printf("resident memory after 5 000 000 readings before init: %+d kB%n", grown[0]);
            }, () -> grown[0] < 20_000));
        run(beforeAGame);

        check(nativeSetPaths(root, profile), "good paths after bad ones are taken");
        nativeSetLanguage("en-US");
        check(OffscreenGl.create(WIDTH, HEIGHT) == null, "an off-screen GL context");
        nativeInit(0, -3);
        check(errorSays("size"), "a surface of no size is refused: " + field("error"));
        nativeInit(WIDTH, HEIGHT);
        check("".equals(field("error")), "then the game starts");
        steps(1);
        check(
            number("inputEvents") <= 1, "nothing queued before the game reached it: " + field("inputEvents"));
        stepToMenu();

        List<Misuse> duringAGame = List.of(misuse("nativeSetPaths while a game runs",
                                               ()
                                                   -> check(!nativeSetPaths(root, profile), "refused"),
                                               () -> "CMainUIScene".equals(field("scene"))),
            misuse("nativeTouchMove with arrays of different lengths",
                ()
                    -> {
                    nativeTouchDown(3, 10, 10);
                    nativeTouchMove(new int[] {3, 4, 5}, new float[] {20}, new float[] {30, 40});
                    nativeTouchMove(null, new float[] {1}, null);
                    nativeTouchCancel(new int[0], new float[0], new float[0]);
                    nativeTouchUp(3, 20, 30);
                    steps(1);
                },
                () -> "CMainUIScene".equals(field("scene"))),
            misuse("nativeRenderSteps -1", () -> nativeRenderSteps(-1), () -> true),
            misuse("nativeRenderSteps 10^9",
                ()
                    -> {
                    double before = number("frames");
                    long began = System.nanoTime();
                    nativeRenderSteps(1_000_000_000);
                    check(System.nanoTime() - began < 60_000_000_000L, "returns within a minute");
                    check(number("frames") - before <= 36_000, "ran a bounded number of steps");
                },
                () -> true),
            misuse("sizes 0 and negative",
                ()
                    -> {
                    nativeResize(0, 0);
                    nativeResize(-WIDTH, -HEIGHT);
                    nativeInit(0, 0);
                    nativeInit(-1, -1);
                    nativeTouchDown(1, px(120), py(200));
                    nativeTouchUp(1, px(120), py(200));
                    steps(1);
                },
                ()
                    -> Math.abs(number("lastTouchX") - 120) < 0.01
                    && Math.abs(number("lastTouchY") - 200) < 0.01),
            misuse("NaN and infinite tilt and touches",
                ()
                    -> {
                    nativeAccelerometer(Float.NaN, Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY, 1);
                    nativeTouchDown(2, Float.NaN, Float.POSITIVE_INFINITY);
                    nativeTouchMove(new int[] {2}, new float[] {Float.NaN}, new float[] {1});
                    nativeTouchUp(2, Float.NaN, Float.NaN);
                    steps(2);
                },
                () -> !Double.isNaN(number("lastTouchX")) && Math.abs(number("lastTouchX") - 120) < 0.01),
            misuse("touches and tilt from four threads", () -> {
                try {
                    long[] moves = flood(250_000, false, "moves and readings");
                    check(moves[0] <= 16, "moves and tilt are coalesced per frame: " + moves[0]);
                    long[] taps = flood(250_000, true, "downs, moves, ups and readings");
                    check(taps[0] <= 512, "downs and ups are kept up to a bound: " + taps[0]);
                    // A sanitizer keeps freed blocks in quarantine, so resident memory grows
                    // without any live queue: there the bound only catches runaway growth.
                    long boundKb = Boolean.getBoolean("vx.sanitized") ? 160_000 : 40_000;
                    check(moves[1] < boundKb && taps[1] < boundKb, "memory stays bounded");
                } catch (InterruptedException e) {
                    throw new RuntimeException(e);
                }
            }, () -> "CMainUIScene".equals(field("scene")) && "false".equals(field("ended"))));
        run(duringAGame);

        nativeShutdown();
        long before = residentKbQuietly();
        for (int i = 0; i < 5_000_000; ++i) nativeAccelerometer(1, 2, 3, i);
        nativeRenderSteps(10);
        long after = residentKbQuietly() - before;
        System.out.printf("resident memory after 5 000 000 readings after shutdown: %+d kB%n", after);
        check(after < 20_000, "readings after shutdown are not kept");
        // And the next game in the same process still starts.
        check(nativeSetPaths(root, profile), "paths after shutdown are taken");
        startWithPaths();
        stepToMenu();
        nativeShutdown();
    }
}
