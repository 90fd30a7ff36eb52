/*
 * Turns the text of an input script into a list of events, or into an error for the first bad
 * line. Each line is cut at '#', split at white space and checked from left to right, with the
 * finger's state checked last. Only the last frame and that state carry over between lines. The
 * first failure empties the list, so a caller gets a whole script or none of it.
 */
#include "InputScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

struct Verb {
    const char* name;
    ScriptAction action;
    int numbers;
};

constexpr Verb kVerbs[] = {
    {"down", ScriptAction::Down, 2},
    {"move", ScriptAction::Move, 2},
    {"up", ScriptAction::Up, 2},
    {"back", ScriptAction::Back, 0},
    {"tilt", ScriptAction::Tilt, 3},
    {"background", ScriptAction::Background, 0},
    {"foreground", ScriptAction::Foreground, 0},
};

// Digits are checked first because strtol alone would take a sign or trailing text: "-5" and "12a"
// stop here. A number too large for long shows only in errno, hence the reset.
bool parseFrame(const std::string& word, long& out) {
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    out = std::strtol(word.c_str(), nullptr, 10);
    return errno == 0;
}

// The whole word must be used up, so "1.5x" fails; "nan" and "inf" do parse and need the isfinite
// test. On failure `out` keeps its value.
bool parseFinite(const std::string& word, float& out) {
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    if (word.empty() || errno != 0 || end != word.c_str() + word.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

}  // namespace

InputScript parseInputScript(std::string_view text) {
    InputScript script;
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNumber = 0;
    long lastFrame = 0;
    bool fingerDown = false;

    auto fail = [&](const std::string& why) {
        script.error = "line " + std::to_string(lineNumber) + ": " + why;
        script.events.clear();
        return script;
    };

    while (std::getline(in, raw)) {
        ++lineNumber;
        if (const auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        std::vector<std::string> parts;
        for (std::string w; words >> w;) parts.push_back(w);
        if (parts.empty()) continue;

        ScriptEvent event;
        event.line = lineNumber;
        if (!parseFrame(parts[0], event.frame)) return fail("\"" + parts[0] + "\" is not a frame number");
        // Equal frames pass, so several events can share one: after 10, another 10 is fine but 9
        // is not.
        if (event.frame < lastFrame) {
            return fail("frame " + parts[0] + " is earlier than the frame before it, " +
                        std::to_string(lastFrame));
        }
        if (parts.size() < 2) return fail("an event is missing after the frame number");

        const Verb* verb = nullptr;
        for (const Verb& v : kVerbs) {
            if (parts[1] == v.name) verb = &v;
        }
        if (!verb) return fail("unknown event \"" + parts[1] + "\"");
        // The frame and the name do not count: "5 down 10 20" has four parts and gives two
        // numbers.
        const int given = static_cast<int>(parts.size()) - 2;
        if (given != verb->numbers) {
            return fail(std::string("\"") + verb->name + "\" takes " + std::to_string(verb->numbers) +
                        " number" + (verb->numbers == 1 ? "" : "s") + ", not " + std::to_string(given));
        }
        // Numbers fill x, y, z in that order; those a verb does not take stay 0.
        float* targets[3] = {&event.x, &event.y, &event.z};
        for (int i = 0; i < verb->numbers; ++i) {
            if (!parseFinite(parts[2 + i], *targets[i]))
                return fail("\"" + parts[2 + i] + "\" is not a number");
        }
        event.action = verb->action;

        if (event.action == ScriptAction::Down) {
            if (fingerDown) return fail("\"down\" while the finger is already down");
            fingerDown = true;
        } else if (event.action == ScriptAction::Move || event.action == ScriptAction::Up) {
            if (!fingerDown) return fail(std::string("\"") + verb->name + "\" with no finger down");
            if (event.action == ScriptAction::Up) fingerDown = false;
        }
        lastFrame = event.frame;
        script.events.push_back(event);
    }
    return script;
}
