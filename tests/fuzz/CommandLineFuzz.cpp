// The command line: any arguments (NUL-separated in the input) are either understood within their
// ranges or refused with one line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back().push_back(static_cast<char>(data[i]));
        }
    }
    const CommandLineResult result = parseCommandLine(args);
    if (!result.error.empty()) return 0;
    const HostOptions& o = result.options;
    // Help and version end the program before anything else is used, so nothing else is checked.
    if (o.help || o.version) return 0;
    FUZZ_CHECK(o.frames >= -1);
    // A replay brings its own length.
    const bool replaying = !o.replayPath.empty();
    FUZZ_CHECK(!o.headless || o.frames >= 0 || replaying);
    for (const ScreenshotRequest& shot : o.screenshots) FUZZ_CHECK(shot.frame >= 0 && (replaying || shot.frame <= o.frames));
    if (o.battleLevel) FUZZ_CHECK(*o.battleLevel >= 0 && *o.battleLevel <= 7);
    if (o.battlePlane) FUZZ_CHECK(*o.battlePlane >= 0 && *o.battlePlane <= 5);
    return 0;
}
