/*
 * Turns the program's arguments into a HostOptions or a one-line error. The loop reads them left
 * to right through the Parser's cursor, which the value readers move on when a value is an
 * argument of its own, and it stops at the first failure. Rules between options are checked only
 * after the loop, on the complete set, so the order of options does not matter to them. The
 * renderer names that are accepted and the default that the help text prints both come from
 * rendererName.
 */
#include "CommandLine.h"

#include <climits>

#include "MessageText.h"
#include "RunFile.h"

namespace {

// The cursor and the first error of one parse. `args` is a reference, so the list must outlive the
// Parser. `next` is the index of the first unread argument, and an empty `error` means all is well
// so far.
struct Parser {
    const std::vector<std::string>& args;
    std::size_t next = 0;
    std::string error;

    // Returning false lets a reader fail and return in one statement. A later failure does not
    // replace the first message.
    bool fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }

    // The option's value: the part after '=' or the following argument.
    bool value(const std::string& name, const std::optional<std::string>& inline_, std::string& out) {
        // An inline value wins even when it is empty, as in "--input=", and the following argument
        // is then left unread.
        if (inline_) {
            out = *inline_;
            return true;
        }
        if (next >= args.size()) return fail(name + " needs a value");
        // The argument is taken whatever it looks like, so a value may begin with a dash: "--input
        // --headless" reads a file named "--headless".
        out = args[next++];
        return true;
    }

    bool number(const std::string& name, const std::optional<std::string>& inline_, long low, long high,
                const char* what, long& out) {
        std::string text;
        if (!value(name, inline_, text)) return false;
        // `low` and `high` are the limits handed to parseWhole, and `what` words the same limits
        // for the user, so a caller must change them together.
        if (!parseWhole(text, low, high, out))
            return fail(name + " takes " + what + ", not " + quotedForMessage(text));
        return true;
    }
};

// Splits at the first colon, so the path may hold more of them: "120:shots/a:b.png" gives frame
// 120 and path "shots/a:b.png". In "120:" the colon is at 3 and the size is 4, so the empty path
// is refused.
bool parseScreenshot(const std::string& text, ScreenshotRequest& out) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon + 1 >= text.size()) return false;
    if (!parseWhole(text.substr(0, colon), 0, kMaxRunFrames, out.frame)) return false;
    out.path = text.substr(colon + 1);
    return true;
}

}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    HostOptions& o = result.options;
    Parser p{args, 0, {}};

    // A failure inside any branch ends the loop here, which is why the branches need no break of
    // their own.
    while (p.next < args.size() && p.error.empty()) {
        std::string name = args[p.next++];
        std::optional<std::string> inlineValue;
        // Only names starting with "--" are split, and only at the first '=': "--input=a=b.txt"
        // has the value "a=b.txt", while "-h=x" stays whole and ends as an unknown option.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            // Cut only after the value has been copied out, since both come from the same string.
            name.resize(eq);
        }
        // Lists the options without a value. A new flag has to be added here as well as in the
        // chain below, or "--flag=x" would pass with its value ignored. Unknown names count as
        // taking a value, so they reach the "unknown option" message instead.
        const bool takesValue = !(name == "--help" || name == "-h" || name == "--version" || name == "--headless" ||
                                  name == "--stretch" || name == "--timings");
        if (!takesValue && inlineValue) {
            p.fail(name + " takes no value");
            break;
        }
        std::string text;
        long number = 0;
        if (name == "--help" || name == "-h") {
            // Parsing goes on after --help, so a bad option later on the line still gives an
            // error.
            o.help = true;
        } else if (name == "--version") {
            o.version = true;
        } else if (name == "--headless") {
            o.headless = true;
        } else if (name == "--stretch") {
            o.stretch = true;
        } else if (name == "--timings") {
            o.timings = true;
        } else if (name == "--frames") {
            if (p.number(name, inlineValue, 0, kMaxRunFrames, "a whole number of steps", number))
                o.frames = number;
        } else if (name == "--seed") {
            if (p.number(name, inlineValue, LONG_MIN, LONG_MAX, "a whole number", number)) o.seed = number;
        } else if (name == "--input") {
            if (p.value(name, inlineValue, text)) {
                // An empty name is refused because an empty path stands for "not given" in the
                // checks after the loop. The assignment that follows does no harm, since the error
                // already ends the parse.
                if (text.empty()) p.fail("--input needs a file name");
                o.inputPath = text;
            }
        } else if (name == "--screenshot") {
            if (p.value(name, inlineValue, text)) {
                ScreenshotRequest shot;
                if (!parseScreenshot(text, shot)) {
                    p.fail("--screenshot takes FRAME:PATH, not " + quotedForMessage(text));
                } else {
                    // Screenshots add up, while a repeated single-valued option overwrites the
                    // earlier one: "--frames 10 --frames 20" runs 20.
                    o.screenshots.push_back(shot);
                }
            }
        } else if (name == "--profile") {
            if (p.value(name, inlineValue, text)) {
                if (text.empty()) p.fail("--profile needs a file name");
                o.profilePath = text;
            }
        } else if (name == "--record" || name == "--replay") {
            if (p.value(name, inlineValue, text)) {
                if (text.empty()) p.fail(name + " needs a file name");
                (name == "--record" ? o.recordPath : o.replayPath) = text;
            }
        } else if (name == "--renderer") {
            if (p.value(name, inlineValue, text)) {
                if (text == rendererName(RendererChoice::Gles)) {
                    o.renderer = RendererChoice::Gles;
                } else if (text == rendererName(RendererChoice::Sdl)) {
                    o.renderer = RendererChoice::Sdl;
                } else {
                    p.fail("--renderer takes gles or sdl, not " + quotedForMessage(text));
                }
            }
        } else if (name == "--lang") {
            if (p.value(name, inlineValue, text)) {
                if (text == "en") {
                    o.language = 0;
                } else if (text == "zh") {
                    o.language = 1;
                } else {
                    p.fail("--lang takes en or zh, not " + quotedForMessage(text));
                }
            }
        } else if (name == "--draw-every") {
            // The range starts at 1 because a drawEvery of 0 means the option was not given.
            if (p.number(name, inlineValue, 1, 60, "a whole number of steps from 1 to 60", number))
                o.drawEvery = static_cast<int>(number);
        } else if (name == "--battle") {
            if (p.number(name, inlineValue, 0, 7, "a level index from 0 to 7", number))
                o.battleLevel = static_cast<int>(number);
        } else if (name == "--plane") {
            if (p.number(name, inlineValue, 0, 5, "a plane kind from 0 to 5", number))
                o.battlePlane = static_cast<int>(number);
        } else {
            p.fail("unknown option " + quotedForMessage(name));
        }
    }

    const bool replaying = !o.replayPath.empty();
    // Help and version skip these checks, so "--help --headless" is accepted without --frames. As
    // this is one else-if chain, the first rule broken is the one reported.
    if (p.error.empty() && !o.help && !o.version) {
        if (replaying && !o.recordPath.empty()) {
            p.fail("--record and --replay do not go together");
        } else if (replaying && (o.seed || o.battleLevel || o.battlePlane || !o.inputPath.empty() ||
                                 !o.profilePath.empty() || o.frames >= 0)) {
            // A negative `frames` means no length was given, so even "--frames 0" clashes with a
            // replay. Screenshots, --draw-every and --renderer are not in this list and may go
            // with one.
            p.fail("--replay brings its own seed, battle, profile, input and length");
        } else if (o.headless && o.frames < 0 && !replaying) {
            p.fail("--headless needs --frames N");
        } else if (!o.headless && o.drawEvery > 0) {
            p.fail("--draw-every needs --headless");
        } else if (o.battleLevel.has_value() != o.battlePlane.has_value()) {
            // True when exactly one of the two was given. They are optionals, so level 0 and plane
            // 0 count as given.
            p.fail("--battle and --plane go together");
        } else if (!replaying && o.frames >= 0) {
            // Checked only when the length is known here, which it is not for a replay or a window
            // without --frames. The last step itself is allowed: with "--frames 100", "100:a.png"
            // passes and "101:a.png" fails.
            for (const ScreenshotRequest& shot : o.screenshots) {
                if (shot.frame > o.frames) {
                    p.fail("--screenshot " + std::to_string(shot.frame) + ":" + shot.path +
                           " is past --frames " + std::to_string(o.frames));
                    break;
                }
            }
        }
    }
    // The options are returned alongside the error and may be half filled, so a caller has to look
    // at `error` before using them.
    result.error = p.error;
    return result;
}

// Whatever is not Gles is named "sdl", so a further choice needs its own case here.
const char* rendererName(RendererChoice choice) {
    return choice == RendererChoice::Gles ? "gles" : "sdl";
}

std::string helpText() {
    // The std::string makes the later + signs join text, as two string literals cannot be added.
    // The level and plane ranges below are typed by hand and have to follow the limits in
    // parseCommandLine.
    return std::string("Usage: vantorix [options]\n"
           "\n"
           "Plays Vantorix in a window. Mouse or touch steers, Escape or Backspace is the back key,\n"
           "the arrow keys or WASD tilt the device, F11 toggles fullscreen and F12 saves a screenshot\n"
           "into Vantorix/ in the pictures folder ($XDG_PICTURES_DIR, else ~/Pictures). A gamepad alone\n"
           "plays too: in the menus its left stick moves a pointer and A presses; in battle the stick\n"
           "steers (or tilts, under tilt control), X fires the bombs and Y uses the held item; B or\n"
           "Back is the back key. The window's size, place and fullscreen state are kept beside the\n"
           "profile.\n"
           "\n"
           "Options:\n"
           "  --headless              run with no window and no sound device, as fast as possible\n"
           "  --frames N              run N fixed steps of 1/60 s, then stop (headless: as fast as possible,\n"
           "                          then print a JSON summary; a replay brings its own length)\n"
           "  --seed S                seed the game's random source (replays a run exactly)\n"
           "  --input FILE            play an input script as the player's input (in a window, the\n"
           "                          player's own is not taken), one event a line:\n"
           "                            FRAME down X Y | move X Y | up X Y   (design points, origin bottom "
           "left)\n"
           "                            FRAME back | tilt X Y Z | background | foreground\n"
           "                          an event at FRAME happens once FRAME steps have run; '#' starts a "
           "comment\n"
           "  --screenshot FRAME:PATH write a PNG of the screen once FRAME steps have run (repeatable; in a\n"
           "                          window, what the window shows then, as F12 saves it)\n"
           "  --draw-every N          headless: draw a frame after every N steps, as a phone showing 60/N\n"
           "                          frames a second does (with the renderer --renderer names, else none)\n"
           "  --profile PATH          the profile file (default $VX_PROFILE, else\n"
           "                          $XDG_DATA_HOME/vantorix/profile.xml, else ~/.local/share/vantorix/profile.xml)\n"
           "  --lang en|zh            language (default from LANGUAGE, LC_ALL, LC_MESSAGES or LANG)\n"
           "  --battle LEVEL          once loading is done, go straight to a battle of level index LEVEL\n"
           "                          (0-6 the campaign levels 1-7, 7 the endless level)\n"
           "  --plane KIND            the plane of that battle, kind 0-5\n"
           "  --record FILE           write a replay of this run (seed, profile values, input, state checks)\n"
           "                          to FILE when it ends, in a window or headless\n"
           "  --replay FILE           play a replay back, in a window to watch or headless to check; at the\n"
           "                          end it says whether the run ended as recorded (exit 1 if not)\n"
           "  --stretch               window: stretch the game over the whole window instead of a 3:5 area\n"
           "  --renderer gles|sdl     draw with OpenGL ES 2 or with SDL's renderer (window default: ") +
           rendererName(kWindowDefaultRenderer) +
           ";\n"
           "                          headless screenshots: the software renderer unless gles is asked for,\n"
           "                          which draws off-screen through EGL)\n"
           "  --timings               on stderr: the time to the first frame and to the end of loading, and "
           "in a\n"
           "                          window, at the end, the CPU time per drawn frame and how many screens\n"
           "                          a drawn frame filled\n"
           "  --version               print the program's version\n"
           "  --help                  show this text\n";
}
