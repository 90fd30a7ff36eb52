/*
 * Reads input scripts line by line into events and writes events back as lines. One table of verbs
 * serves both directions, so the two cannot drift apart. ScriptReader keeps the last frame and the
 * finger state between lines, so a single reader has to take all the lines of a script in order;
 * parseInputScript does that for a whole text.
 */
#include "InputScript.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "MessageText.h"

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
    {"cancel", ScriptAction::Cancel, 2},
    {"back", ScriptAction::Back, 0},
    {"tilt", ScriptAction::Tilt, 3},
    {"background", ScriptAction::Background, 0},
    {"foreground", ScriptAction::Foreground, 0},
};

// Every action has a row in the table; the fallback to the first row is reached only by a value
// outside the enum.
const Verb& verbOf(ScriptAction action) {
    for (const Verb& v : kVerbs) {
        if (v.action == action) return v;
    }
    return kVerbs[0];
}

bool parseFinite(const std::string& word, float& out) {
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    // Refuses a number with something after it ("1.5x"), one out of range ("1e999") and the words
    // "nan" and "inf", which strtof itself accepts.
    if (word.empty() || errno != 0 || end != word.c_str() + word.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

}  // namespace

bool ScriptReader::parseFrame(const std::string& word, long& out) {
    if (!isPlainWholeNumber(word, false)) return false;
    errno = 0;
    // For a number too large for a long, strtol stores its limit in out and sets errno, so out
    // counts only when the result is true.
    out = std::strtol(word.c_str(), nullptr, 10);
    return errno == 0;
}

std::vector<std::string> ScriptReader::words(std::string_view line) {
    std::string raw(line);
    if (const auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream in(raw);
    std::vector<std::string> parts;
    // Splitting at whitespace also drops a carriage return at the end of a line.
    for (std::string w; in >> w;) parts.push_back(w);
    return parts;
}

std::string ScriptReader::checkFrameOrder(long frame, const std::string&) {
    // The number, not the word: a word of a million leading zeros must not be echoed.
    if (frame < lastFrame_)
        return "frame " + std::to_string(frame) + " is earlier than the frame before it, " + std::to_string(lastFrame_);
    lastFrame_ = frame;
    return {};
}

std::string ScriptReader::read(std::string_view line, int lineNumber, std::vector<ScriptEvent>& out) {
    const std::vector<std::string> parts = words(line);
    if (parts.empty()) return {};

    ScriptEvent event;
    event.line = lineNumber;
    if (!parseFrame(parts[0], event.frame)) return quotedForMessage(parts[0]) + " is not a frame number";
    // Called only for its message: lastFrame_ moves further down, once the whole line has proved
    // good.
    if (event.frame < lastFrame_) return checkFrameOrder(event.frame, parts[0]);
    if (parts.size() < 2) return "an event is missing after the frame number";

    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs) {
        if (parts[1] == v.name) verb = &v;
    }
    if (!verb) return "unknown event " + quotedForMessage(parts[1]);
    // The words left after the frame and the verb: "5 tilt 0 1" gives 2 where tilt wants 3, so it
    // is refused.
    const int given = static_cast<int>(parts.size()) - 2;
    if (given != verb->numbers) {
        return std::string("\"") + verb->name + "\" takes " + std::to_string(verb->numbers) + " number" +
               (verb->numbers == 1 ? "" : "s") + ", not " + std::to_string(given);
    }
    float* targets[3] = {&event.x, &event.y, &event.z};
    for (int i = 0; i < verb->numbers; ++i) {
        if (!parseFinite(parts[2 + i], *targets[i])) return quotedForMessage(parts[2 + i]) + " is not a number";
    }
    event.action = verb->action;

    if (event.action == ScriptAction::Down) {
        if (fingerDown_) return "\"down\" while the finger is already down";
        fingerDown_ = true;
    } else if (event.action == ScriptAction::Move || event.action == ScriptAction::Up ||
               event.action == ScriptAction::Cancel) {
        if (!fingerDown_) return std::string("\"") + verb->name + "\" with no finger down";
        // An up and a cancel both end the touch, so a new down may follow.
        if (event.action != ScriptAction::Move) fingerDown_ = false;
    }
    lastFrame_ = event.frame;
    out.push_back(event);
    return {};
}

InputScript parseInputScript(std::string_view text) {
    InputScript script;
    std::istringstream in{std::string(text)};
    ScriptReader reader;
    std::string raw;
    for (int lineNumber = 1; std::getline(in, raw); ++lineNumber) {
        const std::string why = reader.read(raw, lineNumber, script.events);
        if (!why.empty()) {
            script.error = "line " + std::to_string(lineNumber) + ": " + why;
            // A bad line empties the list, so a caller never gets half a script.
            script.events.clear();
            break;
        }
    }
    return script;
}

std::string formatScriptEvent(const ScriptEvent& event) {
    const Verb& verb = verbOf(event.action);
    std::string line = std::to_string(event.frame) + " " + verb.name;
    const float numbers[3] = {event.x, event.y, event.z};
    char buffer[32];
    // Only the numbers the verb takes are written: a down at (100.5, 240) on frame 12 becomes "12
    // down 100.5 240".
    for (int i = 0; i < verb.numbers; ++i) {
        // Nine significant digits read back to the same float.
        std::snprintf(buffer, sizeof buffer, " %.9g", static_cast<double>(numbers[i]));
        line += buffer;
    }
    return line;
}
