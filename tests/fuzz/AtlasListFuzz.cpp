// The atlas frame list: any file either reads as a list of sound frames or is refused with a reason;
// and the frame cache's numbered names take only a format that one int fills safely.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzChecks.h"
#include "FuzzScratch.h"
#include "core/frames/AtlasList.h"
#include "core/frames/NumberedName.h"
#include "engine/Resources.h"

namespace {

// A content folder of its own, holding the one list under test.
std::string listPath() {
    static const std::string path = [] {
        vx::Resources::setRoot(scratchFolder());
        return scratchFolder() + "/atlas.plist";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(listPath(), std::ios::binary | std::ios::trunc) << bytes;
    vx::AtlasList list;
    std::string error;
    if (vx::readAtlasList("atlas.plist", list, error)) {
        FUZZ_CHECK(!list.texture.empty());
        for (const vx::AtlasListFrame& f : list.frames) {
            FUZZ_CHECK(!f.name.empty());
            FUZZ_CHECK(f.x >= 0 && f.y >= 0 && f.w > 0 && f.h > 0);
        }
    } else {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(error.find('\n') == std::string::npos);
    }

    // The first line as a picture-sequence format, filled the way the frame cache fills it.
    const std::string format = bytes.substr(0, bytes.find_first_of("\n\0", 0, 2));
    if (vx::isNumberedNameFormat(format.c_str())) {
        char name[256];
        for (int number : {1, 32, -2147483647 - 1}) {
            const int written = std::snprintf(name, sizeof name, format.c_str(), number);
            FUZZ_CHECK(written >= 0);
        }
    }
    return 0;
}
