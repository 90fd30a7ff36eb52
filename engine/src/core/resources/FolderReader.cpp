/*
 * Serves content files from a directory on disk; the other methods all build their path with
 * locate().
 */
#include "core/resources/Readers.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vx {

FolderReader::FolderReader(std::string root) : root_(std::move(root)) {}

std::string FolderReader::locate(const std::string& name) const {
    // An empty root leaves the name relative to the working directory. The root "/" is handled
    // apart so that "a.png" gives "/a.png", not "//a.png".
    if (root_.empty()) return name;
    if (root_ == "/") return "/" + name;
    return root_ + "/" + name;
}

bool FolderReader::exists(const std::string& name) const {
    struct stat info {};
    // stat() succeeds on directories too, so the mode check limits this to regular files.
    return ::stat(locate(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string FolderReader::diskPath(const std::string& name) const {
    return exists(name) ? locate(name) : std::string();
}

bool FolderReader::read(const std::string& name, std::vector<unsigned char>& bytes,
                        std::string& error) const {
    bytes.clear();
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(locate(name).c_str(), "rb"), &std::fclose);
    if (!file) {
        error = errno == ENOENT ? "no such file" : std::strerror(errno);
        return false;
    }
    unsigned char buffer[64 * 1024];
    std::size_t got = 0;
    // fread() returns 0 both at the end of the file and on failure; ferror() below tells them
    // apart.
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    if (std::ferror(file.get())) {
        error = "read error";
        return false;
    }
    return true;
}

}  // namespace vx
