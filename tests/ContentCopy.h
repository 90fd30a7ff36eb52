#pragma once

#include <filesystem>

namespace vxtest {

// A content folder at `to` whose every file is a link into `from`: a test damages one file of it
// (removing the link first) and leaves the real content alone.
inline void linkContentCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path there = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(there);
        } else {
            fs::create_directories(there.parent_path());
            fs::create_symlink(entry.path(), there);
        }
    }
}

}  // namespace vxtest
