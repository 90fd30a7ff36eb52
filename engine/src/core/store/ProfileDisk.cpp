#include "core/store/ProfileDisk.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vx::store {

namespace {

std::string errnoText() {
    return std::strerror(errno);
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// mkdir -p; an existing folder is fine.
bool makeFolders(const std::string& folder, std::string& why) {
    std::string partial;
    size_t start = 0;
    while (start <= folder.size()) {
        size_t slash = folder.find('/', start);
        if (slash == std::string::npos) slash = folder.size();
        partial = folder.substr(0, slash);
        if (!partial.empty() && ::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) {
            why = "cannot create folder " + partial + ": " + errnoText();
            return false;
        }
        start = slash + 1;
    }
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        why = folder + " is not a folder";
        return false;
    }
    return true;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Temporary files are "<target>.tmp-<pid>-<n>": unique per process and save, so two processes saving
// the same profile never write into each other's file, and a leftover names the process it was from.
std::string temporaryPrefix(const std::string& target) {
    return target + ".tmp-";
}

std::string nextTemporaryName(const std::string& target) {
    static std::atomic<unsigned long> counter{0};
    return temporaryPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// Creates a fresh temporary file beside `target`, writes `bytes` and makes them durable. Returns its
// name, or an empty string with `why` set.
std::string writeTemporary(const std::string& target, const std::string& bytes, std::string& why) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path = nextTemporaryName(target);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;  // left by an earlier process with our number
            why = "cannot create " + path + ": " + errnoText();
            return std::string();
        }
        bool ok = writeAll(fd, bytes.data(), bytes.size());
        if (!ok) why = "cannot write " + path + ": " + errnoText();
        if (ok && ::fsync(fd) != 0) {
            why = "cannot sync " + path + ": " + errnoText();
            ok = false;
        }
        if (::close(fd) != 0 && ok) {
            why = "cannot close " + path + ": " + errnoText();
            ok = false;
        }
        if (ok) return path;
        ::unlink(path.c_str());
        return std::string();
    }
    why = "cannot find a free temporary name beside " + target;
    return std::string();
}

bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Points `backupPath` at the current contents of `path` without ever leaving `path` missing: a hard
// link when the file system has them, a durable copy otherwise.
bool keepBackup(const std::string& path, const std::string& backupPath, std::string& why) {
    std::string staging = nextTemporaryName(path);
    if (::link(path.c_str(), staging.c_str()) != 0) {
        if (errno == ENOENT) return true;  // nothing to keep yet
        std::string bytes;
        if (readWholeFile(path, bytes, why) != ReadStatus::Ok) return false;
        staging = writeTemporary(path, bytes, why);
        if (staging.empty()) return false;
    }
    if (::rename(staging.c_str(), backupPath.c_str()) != 0) {
        why = "cannot replace " + backupPath + ": " + errnoText();
        ::unlink(staging.c_str());
        return false;
    }
    return true;
}

bool processIsGone(const std::string& pidText) {
    if (pidText.empty() || pidText.find_first_not_of("0123456789") != std::string::npos || pidText.size() > 9)
        return false;
    const pid_t pid = static_cast<pid_t>(std::atol(pidText.c_str()));
    return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

ReadStatus readWholeFile(const std::string& path, std::string& out, std::string& why) {
    // Non-blocking, so a pipe or device at the path cannot hang the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A path through a plain file cannot hold a profile yet either: nothing to load.
        if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
        why = errnoText();
        return ReadStatus::Failed;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = "not a regular file";
        ::close(fd);
        return ReadStatus::Failed;
    }
    out.clear();
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            why = errnoText();
            ::close(fd);
            return ReadStatus::Failed;
        }
        if (got == 0) break;
        out.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

bool isSomethingElse(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

bool replaceFileAtomically(const std::string& path, const std::string& bytes, const std::string& backupPath,
                           std::string& why) {
    // rename() would put a plain file in place of a pipe or a device node without a word.
    if (isSomethingElse(path)) {
        why = path + " is not a regular file and is never replaced";
        return false;
    }
    const std::string folder = folderOf(path);
    if (!makeFolders(folder, why)) return false;
    const std::string temporary = writeTemporary(path, bytes, why);
    if (temporary.empty()) return false;
    // A backup that cannot be made does not stop the save: the new file matters more.
    std::string backupWhy;
    if (!backupPath.empty()) keepBackup(path, backupPath, backupWhy);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        why = "cannot rename " + temporary + " to " + path + ": " + errnoText();
        ::unlink(temporary.c_str());
        return false;
    }
    if (!syncFolder(folder)) {
        why = "cannot sync folder " + folder + ": " + errnoText();
        return false;
    }
    return true;
}

void removeStaleTemporaries(const std::string& target) {
    const std::string folder = folderOf(target);
    const size_t slash = target.find_last_of('/');
    const std::string prefix = temporaryPrefix(slash == std::string::npos ? target : target.substr(slash + 1));
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        if (processIsGone(rest.substr(0, rest.find('-')))) ::unlinkat(::dirfd(dir), name.c_str(), 0);
    }
    ::closedir(dir);
}

std::string resolveLinks(const std::string& path) {
    std::string current = path;
    // As many hops as the kernel itself follows; a loop ends at the last name reached.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info;
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::string target(static_cast<size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<size_t>(length) >= target.size()) return current;
        target.resize(static_cast<size_t>(length));
        if (target[0] != '/') {
            const size_t slash = current.find_last_of('/');
            if (slash != std::string::npos) target = current.substr(0, slash + 1) + target;
        }
        current = target;
    }
    return current;
}

ProfileLock::~ProfileLock() {
    release();
}

ProfileLock::Result ProfileLock::acquire(const std::string& lockPath) {
    release();
    const std::string folder = folderOf(lockPath);
    std::string why;
    if (!makeFolders(folder, why)) return Result::Unavailable;
    fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) return Result::Unavailable;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return Result::Held;
    const bool busy = errno == EWOULDBLOCK;
    release();
    return busy ? Result::HeldElsewhere : Result::Unavailable;
}

void ProfileLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::string moveAside(const std::string& path, const std::string& suffix, Aside how) {
    // Only a damaged file is moved; a folder or device named by mistake stays where it is.
    struct stat original;
    if (::lstat(path.c_str(), &original) != 0 || !S_ISREG(original.st_mode)) return std::string();
    for (int number = 0; number < 1000; ++number) {
        // Appended piece by piece: GCC 12's -O3 warns (falsely, -Wrestrict) on "." + std::to_string().
        std::string target = path + suffix;
        if (number > 0) target.append(".").append(std::to_string(number));
        // link() refuses an existing target, so an earlier file is never replaced.
        if (::link(path.c_str(), target.c_str()) == 0) {
            if (how == Aside::Move) ::unlink(path.c_str());
            syncFolder(folderOf(path));
            return target;
        }
        if (errno == EEXIST) continue;
        if (how == Aside::Copy) return std::string();
        // No hard links here: rename, after checking the name is free.
        struct stat info;
        if (::lstat(target.c_str(), &info) == 0) continue;
        if (::rename(path.c_str(), target.c_str()) == 0) {
            syncFolder(folderOf(path));
            return target;
        }
        return std::string();
    }
    return std::string();
}

std::string defaultProfilePath() {
    const char* explicitPath = std::getenv("VX_PROFILE");
    if (explicitPath != nullptr && explicitPath[0] != '\0') return explicitPath;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid for this variable and are ignored.
    if (dataHome != nullptr && dataHome[0] == '/') return std::string(dataHome) + "/vantorix/profile.xml";
    std::string home;
    const char* homeEnv = std::getenv("HOME");
    if (homeEnv != nullptr && homeEnv[0] != '\0') {
        home = homeEnv;
    } else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
        home = user->pw_dir;
    }
    if (home.empty()) return "vantorix-profile.xml";
    return home + "/.local/share/vantorix/profile.xml";
}

}  // namespace vx::store
