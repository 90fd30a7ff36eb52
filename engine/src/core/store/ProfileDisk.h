#pragma once

#include <string>

namespace vx::store {

enum class ReadStatus { Ok, Missing, Failed };

// Reads a whole file; on Failed, `why` tells the reason.
ReadStatus readWholeFile(const std::string& path, std::string& out, std::string& why);

// Replaces `path` with `bytes` so that a crash at any moment leaves either the old or the new file:
// a temporary file of a name unique to this process and save is written in the same folder and
// fsync'd, renamed over `path`, and the folder is fsync'd. Missing folders are created. When
// `backupPath` is not empty, the file being replaced is first kept there (the old backup is replaced
// atomically too). `path` must be the file itself, not a link to it (see resolveLinks); when it is
// anything but a regular file (isSomethingElse), nothing is written and false is returned.
bool replaceFileAtomically(const std::string& path, const std::string& bytes, const std::string& backupPath,
                           std::string& why);

// Removes temporary files beside `target` that a process no longer running left behind (killed in the
// middle of a save). Those of running processes stay: they may be saving right now.
void removeStaleTemporaries(const std::string& target);

// True when something is at `path` (not following a final link) that is not a regular file: a pipe,
// a device, a folder, a socket, a link loop. Such a thing is never replaced by a save.
bool isSomethingElse(const std::string& path);

// Follows `path` while it is a symbolic link (dangling or not) and returns the name it ends at, so
// that saves go to the link's target and the link stays a link.
std::string resolveLinks(const std::string& path);

// Moves (or, with Aside::Copy, links without removing) `path` to `path + suffix`, or
// `path + suffix + ".N"` with the first free N, never replacing an earlier file. Returns the new name,
// or an empty string when the file could not be kept.
enum class Aside { Move, Copy };
std::string moveAside(const std::string& path, const std::string& suffix, Aside how = Aside::Move);

// An advisory lock on a file beside the profile, held until release or destruction, so that a second
// running game can tell that the profile is in use.
class ProfileLock {
  public:
    enum class Result { Held, HeldElsewhere, Unavailable };
    ProfileLock() = default;
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    Result acquire(const std::string& lockPath);
    void release();
    bool isHeld() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// $VX_PROFILE, else $XDG_DATA_HOME/vantorix/profile.xml, else ~/.local/share/vantorix/profile.xml.
std::string defaultProfilePath();

}  // namespace vx::store
