/*
 * Reads a whole file into memory within a fixed bound. The type and size are checked on the open
 * descriptor before any byte is read, and each failure closes it and leaves one line in the error.
 */
#include "RunFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool readRunFile(const std::string& path, const std::string& what, std::string& text, std::string& error) {
    const std::string named = "the " + what + " \"" + path + "\"";
    // Non-blocking, so that a pipe with no writer cannot hold the start up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = "cannot read " + named + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    // Asks about the descriptor, not the path, so the answer holds for the very file being read
    // even if the path is replaced meanwhile.
    const bool known = ::fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        // The message is built before the close, which could overwrite errno.
        error = !known                  ? "cannot read " + named + ": " + std::strerror(errno)
                : S_ISDIR(info.st_mode) ? named + " is a folder, not a file"
                                        : named + " is not a regular file";
        ::close(fd);
        return false;
    }
    // The shift turns bytes back into megabytes: 64 << 20 prints as 64.
    const std::string tooLarge = named + " is larger than " + std::to_string(kMaxRunFileBytes >> 20) +
                                 " MB, more than any run records";
    if (static_cast<unsigned long long>(info.st_size) > kMaxRunFileBytes) {
        error = tooLarge;
        ::close(fd);
        return false;
    }
    text.clear();
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data arrived; nothing is lost by trying again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = "cannot read " + named + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (got == 0) break;
        // A file that grows while it is read is held to the same bound.
        if (text.size() + static_cast<std::size_t>(got) > kMaxRunFileBytes) {
            error = tooLarge;
            ::close(fd);
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}
