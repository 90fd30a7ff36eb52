#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vx {

// Writes a frame read back from a renderer (RGBA8, rows from the top) as an opaque PNG: alpha is set
// to 255 in `rgba` whatever the target kept. The file is written beside `path` and renamed, so a
// failed write never leaves half a picture. False, with the reason in `error`, when writing fails.
bool saveFramePng(const std::string& path, int width, int height, std::vector<uint8_t>& rgba,
                  std::string* error);

}  // namespace vx
