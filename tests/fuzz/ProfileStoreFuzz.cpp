// The store on disk: whatever bytes lie in the profile file, loading either takes them as they parse,
// or keeps them aside unchanged under ".corrupt" and loads the backup, and nothing else is touched.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzChecks.h"
#include "FuzzScratch.h"
#include "core/store/ProfileFormat.h"
#include "engine/Store.h"

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

const std::string& backupText() {
    static const std::string text = [] {
        vx::Store::Values values;
        values["level"] = vx::Store::Value{vx::Store::Type::Int, 4, false, 0.0f};
        return vx::store::formatProfile(values);
    }();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = scratchFolder() + "/profile.xml";
    put(path, bytes);
    put(path + ".bak", backupText());
    ::unlink((path + ".corrupt").c_str());

    vx::Store::Values expected;
    std::string why;
    const bool parses = vx::store::parseProfile(bytes, expected, why);
    std::fflush(stderr);
    {
        vx::Store store;
        store.setPath(path);
        const int level = store.getInt("level", -1);
        if (parses) {
            FUZZ_CHECK(!exists(path + ".corrupt"));
            FUZZ_CHECK(slurp(path) == bytes);
            const auto it = expected.find("level");
            if (it == expected.end()) FUZZ_CHECK(level == -1);
            if (it != expected.end() && it->second.type == vx::Store::Type::Int) FUZZ_CHECK(level == it->second.i);
        } else {
            // Refused: kept aside byte for byte, and the backup is what loads.
            FUZZ_CHECK(slurp(path + ".corrupt") == bytes);
            FUZZ_CHECK(level == 4);
            FUZZ_CHECK(slurp(path + ".bak") == backupText());
        }
    }
    return 0;
}
