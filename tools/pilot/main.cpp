// vantorix-pilot: plays a battle through the same input a player has and writes a replay of the run
// it found. See README.md beside this file.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "ContentCheck.h"
#include "GameSession.h"
#include "HeadlessRun.h"
#include "MessageText.h"
#include "ReplayRun.h"
#include "SessionOptions.h"
#include "ScriptPlayer.h"
#include "Search.h"
#include "Soak.h"
#include "RunningBattle.h"
#include "app/RunSummary.h"
#include "data/CGlobalData.h"
#include "engine/Texture.h"

namespace {

// Turns the command line into one headless game session and hands it to the pilot, either to
// search for a good run of one battle or to soak the endless level. Options are parsed first, then
// the content is located, then a temporary profile folder is made, because the session is built
// from all three. The session is stepped without input until a battle is running, and the frame
// count reached there is passed on to the search or soak. A search ends in a replay and a JSON
// summary. Setup failures exit with 2, a replay that could not be written with 1.
const char* kUsage =
    "Usage: vantorix-pilot --battle LEVEL --plane KIND [--seed S] [--profile P] [--budget SECONDS]\n"
    "                      [--cycles N] [--human [--reaction FRAMES] [--finger-speed POINTS]] --out RUN\n"
    "       vantorix-pilot --soak HOURS [--plane KIND] [--seed S] [--profile P]\n"
    "\n"
    "Flies a battle headless through the player's input (touches and the bomb button) and writes a\n"
    "replay of the run it found to RUN, then prints a JSON summary. LEVEL is the level index (0-6 the\n"
    "campaign levels 1-7, 7 the endless level), KIND the plane (0-5). With --budget 0 it flies once,\n"
    "reactively; with a budget (seconds, default 60) it searches: where a plane is lost it goes back and\n"
    "flies again until the level is cleared without loss or the budget is spent. The endless level is\n"
    "flown through --cycles boss cycles (default 2). PROFILE is copied, never changed.\n"
    "--soak flies the endless level reactively for HOURS of game time, starting over after each game\n"
    "over, and prints a JSON line every simulated hour.\n"
    "--human flies once as a person would: it acts on what it saw FRAMES frames ago (default 15, a\n"
    "quarter of a second) and its finger moves at most POINTS design points a second (default 1500).\n";

// The defaults double as "not given" marks: level -1 and an empty out are refused for a battle,
// and soakHours above 0 is what selects the soak. budgetGiven is needed because a budget of 60 may
// be the default or the user's own choice, and --human treats the two differently.
struct PilotOptions {
    int level = -1, plane = 0, cycles = 2;
    long seed = 1;
    double budget = 60, soakHours = 0;
    bool budgetGiven = false;
    pilot::HumanLimits human;
    std::string profile, out;
};

// Returns the exit code so that main can report and leave in one statement.
int usage(const std::string& why) {
    std::fprintf(stderr, "vantorix-pilot: %s\n\n%s", why.c_str(), kUsage);
    return 2;
}

// Returns false with the reason in error, which has to be empty on entry because the closing
// checks test it. Single options are checked in the loop; rules that join several options wait
// until the whole line is read, so their order doesn't matter. A repeated option overwrites the
// earlier value.
bool parse(int argc, char** argv, PilotOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        // Handled before the value check below, since it takes no value and may be the last
        // argument.
        if (name == "--human") {
            o.human.on = true;
            continue;
        }
        if (i + 1 >= argc) {
            error = name + " needs a value";
            return false;
        }
        // Steps past the value, so it is taken as it stands even if it begins with dashes.
        const std::string value = argv[++i];
        long number = 0;
        // Leaves the parsed value in number, or the complaint in error, so each numeric option
        // needs just a range and a cast. The ranges keep those casts within their target types.
        auto whole = [&](long low, long high) {
            if (parseWhole(value, low, high, number)) return true;
            error = name + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                    ", not \"" + value + "\"";
            return false;
        };
        if (name == "--battle") {
            if (!whole(0, 7)) return false;
            o.level = static_cast<int>(number);
        } else if (name == "--plane") {
            if (!whole(0, 5)) return false;
            o.plane = static_cast<int>(number);
        } else if (name == "--seed") {
            // Both bounds fit a 32-bit long, so the same seeds are accepted where long is that
            // narrow.
            if (!whole(-2'000'000'000L, 2'000'000'000L)) return false;
            o.seed = number;
        } else if (name == "--budget") {
            if (!whole(0, 86400)) return false;
            o.budget = static_cast<double>(number);
            o.budgetGiven = true;
        } else if (name == "--reaction") {
            if (!whole(0, 600)) return false;
            o.human.reactionFrames = static_cast<int>(number);
        } else if (name == "--finger-speed") {
            if (!whole(1, 100000)) return false;
            o.human.fingerSpeed = static_cast<float>(number);
        } else if (name == "--cycles") {
            if (!whole(1, 1000)) return false;
            o.cycles = static_cast<int>(number);
        } else if (name == "--soak") {
            if (!whole(1, 1000)) return false;
            o.soakHours = static_cast<double>(number);
        } else if (name == "--profile") {
            o.profile = value;
        } else if (name == "--out") {
            o.out = value;
        } else {
            error = "unknown option \"" + name + "\"";
            return false;
        }
    }
    // A soak needs neither a level nor an output path, so it skips the checks below.
    if (o.soakHours > 0) return true;
    if (o.human.on) {
        // A person gets one go: going back over a loss is the search's privilege.
        if (o.budgetGiven && o.budget > 0) error = "--human flies once: it takes no --budget";
        // Replaces the default of 60 too, so --human alone flies once; an explicit --budget 0 is
        // also accepted.
        o.budget = 0;
    }
    // Keeps the --human complaint from being overwritten by one about a missing option.
    if (!error.empty()) return false;
    if (o.level < 0) error = "--battle LEVEL is needed";
    else if (o.out.empty()) error = "--out RUN is needed";
    return error.empty();
}

// Level and plane are reported counting from 1, though the options count from 0: --battle 0
// appears as level 1.
std::string summaryJson(const PilotOptions& o, const pilot::SearchOutcome& s, bool replayWritten) {
    const pilot::FlightResult& r = s.best;
    SummaryFields f;
    f.add("level", o.level + 1);
    f.add("plane", o.plane + 1);
    f.add("seed", static_cast<long long>(o.seed));
    f.add("cleared", r.cleared);
    f.add("planesLost", static_cast<int>(r.losses.size()));
    f.add("score", r.score);
    f.add("killPercent", r.killPercent);
    // Only an assisted battle says so: the summaries of the game's own settings stay as they were.
    if (const int assist = CGlobalData::getSingleton()->getBattleAssist(); assist > 0) f.add("assist", assist);
    if (o.human.on) {
        f.add("human", true);
        f.add("reactionFrames", o.human.reactionFrames);
        f.add("fingerSpeed", static_cast<int>(o.human.fingerSpeed));
        // Loss frames count from the session's start, so the lead-in before the battle is
        // subtracted. With 4000 frames, 3400 of them in battle, the battle starts at 600, and a
        // loss at frame 1500 gives (1500 - 600) / 60 = 15 seconds.
        const long battleStart = r.frames - r.battleFrames;
        f.add("firstLossSeconds", r.losses.empty() ? std::numeric_limits<double>::quiet_NaN() : static_cast<double>(r.losses[0].frame - battleStart) / 60.0);
    }
    if (o.level == 7) {
        f.add("bossCycles", r.cycles);
        f.add("survivedSeconds", static_cast<double>(r.battleFrames) / 60.0);
    }
    f.add("battleFrames", static_cast<long long>(r.battleFrames));
    f.add("frames", static_cast<long long>(r.frames));
    f.add("stop", r.stop);
    // Cuts to tenths without rounding: 12.37 becomes 123, then 12.3.
    f.add("searchSeconds", static_cast<double>(static_cast<long long>(s.seconds * 10)) / 10.0);
    f.add("attempts", s.attempts);
    std::string losses = "[";
    // Appended piece by piece: GCC 12's -O3 warns falsely (-Wrestrict) on "," + std::string(...).
    for (const pilot::Loss& l : r.losses) {
        // A length above 1 means an entry already follows the opening bracket; with no losses the
        // result is an empty array.
        if (losses.size() > 1) losses += ',';
        losses.append("{\"frame\":").append(std::to_string(l.frame)).append(",\"cause\":");
        losses.append(jsonQuoted(l.cause)).append("}");
    }
    std::string bosses;
    for (long b : r.bossFrames) {
        if (!bosses.empty()) bosses += ' ';
        bosses += std::to_string(b);
    }
    f.add("bossFrames", bosses);
    f.add("landingFrame", static_cast<long long>(r.landingFrame));
    f.add("resultFrame", static_cast<long long>(r.resultFrame));
    f.add("replay", o.out);
    f.add("replayWritten", replayWritten);
    return "{" + f.json() + ",\"losses\":" + losses + "]}";
}

}  // namespace

int main(int argc, char** argv) {
    PilotOptions o;
    std::string error;
    if (!parse(argc, argv, o, error)) return usage(error);
    const std::string problem = useContentFromEnvironment();
    if (!problem.empty()) {
        std::fprintf(stderr, "vantorix-pilot: %s\n", problem.c_str());
        return 2;
    }

    // The game plays over a private copy of the profile: battles store their rewards.
    char folder[] = "/tmp/vantorix-pilot-XXXXXX";
    // mkdtemp overwrites the X's in place, so folder must be a writable array and holds the real
    // path from here on.
    if (!mkdtemp(folder)) return usage("cannot make a private folder");
    const std::filesystem::path privateProfile = std::filesystem::path(folder) / "profile.xml";
    std::error_code ec;
    if (!o.profile.empty() && !std::filesystem::copy_file(o.profile, privateProfile, ec)) {
        std::filesystem::remove_all(folder, ec);
        return usage("cannot read the profile \"" + o.profile + "\"");
    }

    SessionOptions options;
    options.headless = true;
    options.frames = std::numeric_limits<long>::max();  // no end but the pilot's own: long is 32 bits on 32-bit ARM
    options.seed = o.seed;
    // A soak flies level 7 whatever --battle said.
    options.battleLevel = o.soakHours > 0 ? 7 : o.level;
    options.battlePlane = o.plane;
    options.profilePath = privateProfile.string();
    if (o.soakHours == 0) options.recordPath = o.out;

    ReplayRun replay;
    // Must precede the session, which is constructed from both options and replay.
    if (const std::string why = replay.prepare(options); !why.empty()) return usage(why);
    GameSession session(options, std::chrono::steady_clock::now(), replay);
    startHeadless(session);

    // Up to the battle's start, as --battle gets there; the pilot gives no input before it.
    const std::vector<ScriptEvent> none;
    ScriptPlayer idle(none);
    long frame = 0;
    // Gives up after 3000 frames, 50 seconds at 60 a second, so a battle that never starts can't
    // hang the tool.
    for (; frame < 3000 && !(session.battleStartFrame() && runningBattleLayer()); ++frame)
        stepHeadless(frame, idle, session);
    if (!runningBattleLayer()) return usage("the battle did not start");

    int code = 0;
    if (o.soakHours > 0) {
        code = pilot::soak(session, frame, o.plane, o.soakHours);
    } else {
        pilot::FlightGoal goal;
        goal.endless = o.level == 7;
        goal.cycles = o.cycles;
        const pilot::SearchOutcome outcome = pilot::search(session, frame, goal, o.budget, o.human);
        const bool written = pilot::writeReplay(session, frame, outcome.best);
        std::printf("%s\n", summaryJson(o, outcome, written).c_str());
        // The code tells whether the replay was written, not whether the level was cleared; that
        // is in the summary.
        code = written ? 0 : 1;
    }
    // _Exit neither flushes stdio nor runs destructors, so the output and the folder must be dealt
    // with before it.
    std::fflush(stdout);
    std::filesystem::remove_all(folder, ec);
    // The game's own shutdown would store the private profile once more; nothing of it is wanted.
    std::_Exit(code);
}
