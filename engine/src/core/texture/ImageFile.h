#pragma once

#include <cstdint>
#include <functional>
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

// Pictures decoding or decoded and not yet taken by the cache, at most: a decode holds about twice
// its picture's bytes while it runs, and an atlas is up to 15 MB, so four at once made start-up's
// peak; two keep loading about as fast (the largest atlas decodes as long as the rest together).
inline constexpr std::size_t kDecodesInFlight = 2;
// And the pictures decoding side by side may not pass this many bytes together, unless one alone
// does: two of the largest atlases never decode at once.
inline constexpr std::size_t kDecodingBytes = std::size_t{16} << 20;

// New pictures take room in the pictures' total; a picture decoded again for one already held (a
// reload, an upload after the pixels were dropped) uses the room its first decoding took.
enum class Budget { Counted, AlreadyHeld };

// Reads a PNG or JPEG content file by resource name and decodes it. Safe to call from any thread.
// `admit`, when given, is told the picture's decoded bytes once its header is read, and may wait
// before the decoding starts.
DecodedImage decodeImageFile(const std::string& name, Budget budget = Budget::Counted,
                             const std::function<void(std::size_t bytes)>& admit = {});

// Decodes many pictures already held at once on a few threads; results in the order of `names`.
std::vector<DecodedImage> decodeImageFilesAgain(const std::vector<std::string>& names);

}  // namespace vx
