/*
 * Writes RGBA pixels as a PNG under a ".part" name, then renames it to the target, so a failed
 * write leaves a picture already at `path` as it was.
 */
#include "engine/FramePicture.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vx {

bool saveFramePng(const std::string& path, int width, int height, std::vector<uint8_t>& rgba,
                  std::string* error) {
    // Alpha is forced to opaque in the caller's own buffer, not in a copy.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    const std::string partial = path + ".part";
    // Cleared so an errno left by an earlier call cannot end up in the message.
    errno = 0;
    if (!stbi_write_png(partial.c_str(), width, height, 4, rgba.data(), width * 4)) {
        if (error)
            *error = "cannot write \"" + path + "\"" + (errno ? std::string(": ") + std::strerror(errno) : "");
        std::remove(partial.c_str());
        return false;
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        if (error) *error = "cannot write \"" + path + "\": " + std::strerror(errno);
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace vx
