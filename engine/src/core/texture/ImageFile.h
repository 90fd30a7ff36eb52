#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/texture/PictureBudget.h"
#include "engine/Texture.h"

namespace vx {

// A picture decoded to RGBA8 rows from the top, or the reason it could not be.
struct DecodedImage {
    int width = 0, height = 0;
    PixelBuffer pixels;
    std::string error;  // empty on success
    pictureBudget::Share share;  // the room its pixels take in the total, when counted
    bool ok() const { return error.empty(); }
};

// New pictures take room in the pictures' total; a picture decoded again for one already held (a
// reload, an upload after the pixels were dropped) uses the room its first decoding took.
enum class Budget { Counted, AlreadyHeld };

// Reads a PNG or JPEG content file by resource name and decodes it. Safe to call from any thread.
DecodedImage decodeImageFile(const std::string& name, Budget budget = Budget::Counted);

// Decodes many pictures already held at once on a few threads; results in the order of `names`.
std::vector<DecodedImage> decodeImageFilesAgain(const std::vector<std::string>& names);

}  // namespace vx
