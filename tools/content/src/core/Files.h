#pragma once

#include <string>

#include "core/Image.h"

namespace vx::content {

// Writers that fail with a one-line std::runtime_error naming the file.
void writePng(const Image& image, const std::string& path);
void writeJpeg(const Image& image, const std::string& path, int quality);
void writeText(const std::string& text, const std::string& path);
void makeParentDirectories(const std::string& path);

}  // namespace vx::content
