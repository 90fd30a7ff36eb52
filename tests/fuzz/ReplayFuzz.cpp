// The replay reader: any text either reads as a replay the game can play (frames in order, an ending
// within the longest run, every event before it) that writes out and reads back the same, or is
// refused in one short line. The digests are put right before reading, as a recorder would have
// written them, so that mutations reach the lines behind them instead of stopping at the first check.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzChecks.h"
#include "HashText.h"
#include "InputScript.h"
#include "LineDigest.h"
#include "ReplayFile.h"
#include "RunFile.h"

namespace {

// The version the seeds name: a mutated one takes the "another version" way out.
constexpr const char* kVersion = "fuzz-1";

std::string joined(const std::vector<std::string>& words, std::size_t count) {
    std::string out;
    for (std::size_t k = 0; k < count; ++k) out += (k ? " " : "") + words[k];
    return out;
}

// The text with the digest of every check line and of the end line recomputed, the way the reader
// checks them: from the line after the last check, each line whole, a check or end line by its
// words without the digest.
std::string resigned(std::string_view text) {
    std::string out;
    LineDigest digest;
    bool input = false;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        const std::vector<std::string> w = ScriptReader::words(line);
        std::string written(line);
        if (input && w.size() == 4 && w[1] == "check") {
            digest.add(joined(w, 3));
            written = joined(w, 3) + " " + hashText(digest.take());
        } else if (input && w.size() == 17 && w[0] == "end") {
            digest.add(joined(w, 15));
            written = joined(w, 15) + " digest " + hashText(digest.take());
        } else {
            digest.add(line);
            if (w.size() == 1 && w[0] == "input") input = true;
        }
        out += written;
        if (nl != std::string_view::npos) out += '\n';
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = resigned(std::string_view(reinterpret_cast<const char*>(data), size));
    const ReplayRead read = parseReplay(text, kVersion);
    if (!read.error.empty()) {
        FUZZ_CHECK(read.error.find('\n') == std::string::npos);
        FUZZ_CHECK(read.error.size() < 300);  // words, the version among them, are quoted by their start
        FUZZ_CHECK(read.otherVersion || read.error.rfind("line ", 0) == 0);
        for (const char c : read.error) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 || c == '\t');
        return 0;
    }
    const Replay& r = read.replay;
    FUZZ_CHECK(r.version == kVersion);
    FUZZ_CHECK(r.ending.frames >= 0 && r.ending.frames <= kMaxRunFrames);
    long last = 0;
    for (const ScriptEvent& e : r.events) {
        FUZZ_CHECK(e.frame >= last && e.frame <= r.ending.frames);
        last = e.frame;
    }
    for (std::size_t i = 1; i < r.checks.size(); ++i) FUZZ_CHECK(r.checks[i].frame >= r.checks[i - 1].frame);

    // What is read writes out as a replay that reads back to the same text.
    const std::string written = formatReplay(r);
    const ReplayRead again = parseReplay(written, kVersion);
    FUZZ_CHECK(again.error.empty());
    FUZZ_CHECK(formatReplay(again.replay) == written);
    FUZZ_CHECK(again.replay.events.size() == r.events.size());
    FUZZ_CHECK(again.replay.checks.size() == r.checks.size());
    FUZZ_CHECK(again.replay.seed == r.seed && again.replay.profile.size() == r.profile.size());
    return 0;
}
