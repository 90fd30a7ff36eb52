// The input script: any text either gives events the game can take (frames in order, finite numbers,
// one finger) or one short error naming the line, and never both.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzChecks.h"
#include "InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const InputScript script = parseInputScript(text);
    if (!script.error.empty()) {
        FUZZ_CHECK(script.events.empty());
        FUZZ_CHECK(script.error.rfind("line ", 0) == 0);
        FUZZ_CHECK(script.error.size() < 200);  // a word is quoted by its start only
        return 0;
    }
    long lastFrame = 0;
    bool down = false;
    for (const ScriptEvent& e : script.events) {
        FUZZ_CHECK(e.frame >= lastFrame);
        FUZZ_CHECK(std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.z));
        if (e.action == ScriptAction::Down) {
            FUZZ_CHECK(!down);
            down = true;
        } else if (e.action == ScriptAction::Move || e.action == ScriptAction::Up || e.action == ScriptAction::Cancel) {
            FUZZ_CHECK(down);
            down = e.action == ScriptAction::Move;
        }
        lastFrame = e.frame;
    }
    return 0;
}
