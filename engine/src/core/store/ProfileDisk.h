#pragma once

#include <string>

namespace vx::store {

enum class ReadStatus { Ok, Missing, Failed };

// Reads a whole file; on Failed, `why` tells the reason.
ReadStatus readWholeFile(const std::string& path, std::string& out, std::string& why);

// Replaces `path` with `bytes` so that a crash at any moment leaves either the old or the new file:
// a temporary file in the same folder is written and fsync'd, renamed over `path`, and the folder is
// fsync'd. Missing folders are created. When `backupPath` is not empty, the file being replaced is
// first kept there (the old backup is replaced atomically too).
bool replaceFileAtomically(const std::string& path, const std::string& bytes, const std::string& backupPath,
                           std::string& why);

// Moves `path` to `path + suffix`, or `path + suffix + ".N"` with the first free N, never replacing
// an earlier file. Returns the new name, or an empty string when the file could not be moved.
std::string moveAside(const std::string& path, const std::string& suffix);

// $VX_PROFILE, else $XDG_DATA_HOME/vantorix/profile.xml, else ~/.local/share/vantorix/profile.xml.
std::string defaultProfilePath();

}  // namespace vx::store
