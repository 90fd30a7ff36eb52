/*
 * Writes a recorded run as text and reads it back. The text is a header (version, seed, optional
 * battle, profile entries), then the input events with state checks among them, then one line for
 * the ending. Each check line and the end line close with a digest of the lines since the digest
 * before, so formatReplay and parseReplay must feed LineDigest the same text in the same order.
 * parseReplay stops at the first error and gives the event lines to one ScriptReader, which also
 * holds the checks to the frame order.
 */
#include "ReplayFile.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "HashText.h"
#include "LineDigest.h"
#include "MessageText.h"
#include "RunFile.h"

namespace {

// Compared with the whole first line, so even a trailing space gets a file refused.
constexpr const char* kMagic = "vantorix-replay 1";

// These words are the ones parseValue accepts; the two must change together.
const char* typeName(vx::Store::Type type) {
    switch (type) {
        case vx::Store::Type::Int:
            return "int";
        case vx::Store::Type::Bool:
            return "bool";
        case vx::Store::Type::Float:
            return "float";
    }
    return "int";
}

std::string valueText(const vx::Store::Value& value) {
    char buffer[32];
    switch (value.type) {
        case vx::Store::Type::Int:
            return std::to_string(value.i);
        case vx::Store::Type::Bool:
            return value.b ? "1" : "0";
        case vx::Store::Type::Float:
            std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value.f));
            return buffer;
    }
    return "0";
}

bool parseValue(const std::string& type, const std::string& text, vx::Store::Value& out) {
    long number = 0;
    // The limits are those of an int, so the cast below loses nothing.
    if (type == "int" && parseWhole(text, INT_MIN, INT_MAX, number)) {
        out = {vx::Store::Type::Int, static_cast<int>(number), false, 0.0f};
        return true;
    }
    if (type == "bool" && (text == "0" || text == "1")) {
        out = {vx::Store::Type::Bool, 0, text == "1", 0.0f};
        return true;
    }
    if (type == "float") {
        char* end = nullptr;
        errno = 0;
        const float f = std::strtof(text.c_str(), &end);
        if (!text.empty() && errno == 0 && end == text.c_str() + text.size() && std::isfinite(f)) {
            out = {vx::Store::Type::Float, 0, false, f};
            return true;
        }
    }
    return false;
}

// Splits a text into lines without their newlines; a last line without one still counts.
std::vector<std::string_view> splitLines(std::string_view text) {
    // The lines are views into text and stay valid only as long as its characters do.
    std::vector<std::string_view> lines;
    // Empty lines in between are kept, but a newline at the very end adds no empty line after it:
    // "a\n\nb\n" gives "a", "" and "b".
    while (!text.empty()) {
        const auto nl = text.find('\n');
        lines.push_back(text.substr(0, nl));
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return lines;
}

}  // namespace

const char* gameVersion() {
    return VX_VERSION;
}

std::string formatReplay(const Replay& r) {
    std::string out;
    LineDigest digest;
    // Digests each line just as it is written; LineDigest adds the newline itself.
    auto line = [&](const std::string& text) {
        digest.add(text);
        out += text;
        out += '\n';
    };
    line(kMagic);
    line("version " + r.version);
    line("seed " + std::to_string(r.seed));
    if (r.battleLevel && r.battlePlane)
        line("battle " + std::to_string(*r.battleLevel) + " " + std::to_string(*r.battlePlane));
    for (const Replay::ProfileEntry& p : r.profile)
        line("profile " + p.key + " " + typeName(p.value.type) + " " + valueText(p.value));
    line("input");
    // A check at frame F is taken after step F, so it comes before the events delivered at F.
    std::size_t e = 0;
    for (const Replay::Check& c : r.checks) {
        // Strictly less: with a check at frame 600, an event at 599 is written before it and one
        // at 600 after it.
        for (; e < r.events.size() && r.events[e].frame < c.frame; ++e) line(formatScriptEvent(r.events[e]));
        const std::string text = std::to_string(c.frame) + " check " + hashText(c.hash);
        // The digest covers the check's own words but not itself; take then starts afresh for the
        // lines that follow.
        digest.add(text);
        out += text + " " + hashText(digest.take()) + "\n";
    }
    for (; e < r.events.size(); ++e) line(formatScriptEvent(r.events[e]));
    const Replay::Ending& end = r.ending;
    // An empty scene is written as "-", because the reader splits at spaces and counts words: a
    // gap would leave 16 instead of 17.
    const std::string endText = "end frames " + std::to_string(end.frames) + " scene " +
                                (end.scene.empty() ? "-" : end.scene) + " ended " + (end.ended ? "1" : "0") +
                                " battleState " + std::to_string(end.battleState) + " score " +
                                std::to_string(end.score) + " lives " + std::to_string(end.lives) + " hash " +
                                hashText(end.hash);
    digest.add(endText);
    out += endText + " digest " + hashText(digest.take()) + "\n";
    return out;
}

ReplayRead parseReplay(std::string_view text, const std::string& expectedVersion) {
    ReplayRead result;
    Replay& r = result.replay;
    const std::vector<std::string_view> lines = splitLines(text);
    int n = 0;  // number of the line being read
    // n must be set before each call, as the message names that line. The replay comes back with
    // whatever was read so far, so a caller must look at the error first.
    auto fail = [&](const std::string& why) {
        result.error = "line " + std::to_string(n) + ": " + why;
        return result;
    };

    if (lines.empty() || lines[0] != kMagic) return n = 1, fail("not a Vantorix replay (it must start with \"" + std::string(kMagic) + "\")");
    LineDigest digest;
    digest.add(lines[0]);
    n = 2;
    const std::vector<std::string> version = lines.size() > 1 ? ScriptReader::words(lines[1]) : std::vector<std::string>{};
    if (version.size() != 2 || version[0] != "version") return fail("the second line must be \"version V\"");
    r.version = version[1];
    if (r.version != expectedVersion) {
        // A flag of its own lets the caller tell another version from a damaged file; nothing
        // after the version line is read.
        result.otherVersion = true;
        result.error = "made by Vantorix " + quotedForMessage(r.version) + ", and this is " +
                       expectedVersion + ": a replay plays back only in the version that recorded it";
        return result;
    }
    digest.add(lines[1]);

    // The header, up to "input".
    bool seeded = false, input = false;
    std::size_t i = 2;
    for (; i < lines.size() && !input; ++i) {
        n = static_cast<int>(i) + 1;
        // Blank and comment lines count in the digest too, exactly as they stand, spacing
        // included.
        digest.add(lines[i]);
        const std::vector<std::string> w = ScriptReader::words(lines[i]);
        long number = 0, plane = 0;
        if (w.empty()) continue;
        // Between the version and the input the order is free; a repeated seed or battle replaces
        // the earlier one, while profile lines add up.
        if (w[0] == "input" && w.size() == 1) {
            input = true;
        } else if (w[0] == "seed" && w.size() == 2 && parseWhole(w[1], LONG_MIN, LONG_MAX, number)) {
            r.seed = number;
            seeded = true;
        } else if (w[0] == "battle" && w.size() == 3 && parseWhole(w[1], 0, 7, number) && parseWhole(w[2], 0, 5, plane)) {
            r.battleLevel = static_cast<int>(number);
            r.battlePlane = static_cast<int>(plane);
        } else if (w[0] == "profile" && w.size() == 4) {
            Replay::ProfileEntry entry{w[1], {}};
            if (!parseValue(w[2], w[3], entry.value)) return fail(quotedForMessage(w[2] + " " + w[3]) + " is not a profile value");
            r.profile.push_back(entry);
        } else {
            return fail("unknown header line " + quotedForMessage(lines[i]));
        }
    }
    if (!input) {
        // There is no line to point at, so the number is one past the last.
        n = static_cast<int>(lines.size()) + 1;
        return fail("the file stops before its input (cut short?)");
    }
    if (!seeded) return fail("the header has no seed");

    // The input with its checks, up to "end".
    ScriptReader reader;
    // The first digest reaches back to the top of the file, header included.
    int segmentStart = 1;
    bool ended = false;
    for (; i < lines.size() && !ended; ++i) {
        n = static_cast<int>(i) + 1;
        const std::vector<std::string> w = ScriptReader::words(lines[i]);
        // The line's own words but its digest take part, as the writer put them down.
        auto checkDigest = [&](const std::string& word) -> std::string {
            std::string own;
            // Leaves off the digest, and on the end line the word before it too: "600 check H D"
            // is digested as "600 check H". The words are joined by single spaces, so extra
            // spacing here does not change the digest, as it would on an event line.
            const std::size_t ownWords = w.size() - (w[0] == "end" ? 2 : 1);
            for (std::size_t k = 0; k < ownWords; ++k) own += (k ? " " : "") + w[k];
            digest.add(own);
            uint64_t expected = 0;
            if (!parseHashText(word, expected)) return quotedForMessage(word) + " is not a digest";
            if (digest.take() != expected) {
                return "the lines from " + std::to_string(segmentStart) + " to here were changed after recording";
            }
            segmentStart = n + 1;
            return {};
        };
        if (!w.empty() && w[0] == "end") {
            // end frames F scene S ended B battleState N score N lives N hash H digest D
            std::map<std::string, std::string> fields;
            // The word "end" and eight pairs of name and value make 17.
            if (w.size() != 17) return fail("the \"end\" line is damaged");
            for (std::size_t k = 1; k + 1 < w.size(); k += 2) fields[w[k]] = w[k + 1];
            Replay::Ending& end = r.ending;
            long frames = 0, state = 0, score = 0, lives = 0;
            if (parseWhole(fields["frames"], 0, LONG_MAX, frames) && frames > kMaxRunFrames)
                return fail("a run is at most " + std::to_string(kMaxRunFrames) + " frames long");
            // A name that is absent gives an empty text from the map, which the tests here refuse.
            if (!parseWhole(fields["frames"], 0, LONG_MAX, frames) || !parseWhole(fields["battleState"], -1, 100, state) ||
                !parseWhole(fields["score"], 0, LONG_MAX, score) || !parseWhole(fields["lives"], INT_MIN, INT_MAX, lives) ||
                !parseHashText(fields["hash"], end.hash) || (fields["ended"] != "0" && fields["ended"] != "1") ||
                fields["scene"].empty())
                return fail("the \"end\" line is damaged");
            if (const std::string why = checkDigest(fields["digest"]); !why.empty()) return fail(why);
            end.frames = frames;
            end.scene = fields["scene"] == "-" ? "" : fields["scene"];
            end.ended = fields["ended"] == "1";
            end.battleState = static_cast<int>(state);
            end.score = score;
            end.lives = static_cast<int>(lives);
            // Frames never decrease, so the last event is the latest. One at the final count is
            // accepted: with 900 frames, 900 passes and 901 does not.
            if (!r.events.empty() && r.events.back().frame > end.frames)
                return fail("an event comes after the last frame, " + std::to_string(end.frames));
            ended = true;
            continue;
        }
        // Has to come before the reader gets the line, since "check" is not one of its events and
        // would be refused as unknown.
        if (w.size() >= 2 && w[1] == "check") {
            Replay::Check check;
            check.line = n;
            if (w.size() != 4 || !ScriptReader::parseFrame(w[0], check.frame) || !parseHashText(w[2], check.hash))
                return fail("a check line is \"FRAME check HASH DIGEST\"");
            // Moves the reader's last frame too: after a check at 600, an event at 599 is refused.
            if (const std::string why = reader.checkFrameOrder(check.frame, w[0]); !why.empty()) return fail(why);
            if (const std::string why = checkDigest(w[3]); !why.empty()) return fail(why);
            r.checks.push_back(check);
            continue;
        }
        digest.add(lines[i]);
        if (const std::string why = reader.read(lines[i], n, r.events); !why.empty()) return fail(why);
    }
    if (!ended) {
        n = static_cast<int>(lines.size()) + 1;
        return fail("the file stops before its \"end\" line (cut short?)");
    }
    for (; i < lines.size(); ++i) {
        n = static_cast<int>(i) + 1;
        if (!ScriptReader::words(lines[i]).empty()) return fail("text after the \"end\" line");
    }
    return result;
}

std::string describeEnding(const Replay::Ending& e) {
    std::string text = "frame " + std::to_string(e.frames) + ", scene " + (e.scene.empty() ? "none" : e.scene);
    // parseReplay accepts a state of -1, and the battle fields are then left out.
    if (e.battleState >= 0) {
        text += ", battle state " + std::to_string(e.battleState) + ", score " + std::to_string(e.score) +
                ", lives " + std::to_string(e.lives);
    }
    if (e.ended) text += ", the game had ended";
    return text + ", state hash " + hashText(e.hash);
}
