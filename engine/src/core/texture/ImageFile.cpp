/*
 * Turns a named content file into RGBA8 pixels, or into an error text in the returned image. The
 * path runs from raw bytes to header, then through the side limit, the shared total and the
 * caller's admit, and only then to the full decode. The batch form sends pictures whose room is
 * already taken down the same path on several threads, leaving the total alone.
 */
#include "core/texture/ImageFile.h"

#include <stb_image.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/Resources.h"

namespace vx {

DecodedImage decodeImageFile(const std::string& name, Budget budget,
                             const std::function<void(std::size_t bytes)>& admit) {
    DecodedImage image;
    std::vector<unsigned char> bytes;
    if (!Resources::read(name, bytes, image.error)) return image;
    if (bytes.empty()) {
        image.error = "empty file";
        return image;
    }
    // stb takes an int length, so a larger buffer is presented cut to 2147483647 bytes.
    const int length = static_cast<int>(std::min<std::size_t>(bytes.size(), 0x7fffffff));
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) {
        image.error = std::string("not a PNG or JPEG picture (") + stbi_failure_reason() + ")";
        return image;
    }
    // From the header alone, before the decoder allocates: a small file may ask for gigabytes.
    image.error = pictureBudget::sideProblem(w, h);
    if (!image.ok()) return image;
    // Widened before multiplying, so the product is not computed in int. The share travels with
    // the image, even when decoding fails below, and is given back with it.
    if (budget == Budget::Counted && !image.share.take(static_cast<std::size_t>(w) * h * 4, image.error)) {
        image.error = "picture size " + std::to_string(w) + "x" + std::to_string(h) + ": " + image.error;
        return image;
    }
    if (admit) admit(static_cast<std::size_t>(w) * h * 4);
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
    if (!decoded) {
        image.error = std::string("cannot decode (") + stbi_failure_reason() + ")";
        return image;
    }
    image.width = w;
    image.height = h;
    image.pixels = PixelBuffer(decoded, static_cast<std::size_t>(w) * h * 4, &stbi_image_free);
    return image;
}

std::vector<DecodedImage> decodeImageFilesAgain(const std::vector<std::string>& names) {
    std::vector<DecodedImage> images(names.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each index is handed out once, so threads write separate elements without a lock.
        for (std::size_t i; (i = next.fetch_add(1)) < names.size();)
            images[i] = decodeImageFile(names[i], Budget::AlreadyHeld);
    };
    // A reload blocks the frame it happens in: spread it over a few cores.
    const std::size_t helpers = std::min<std::size_t>(
        {std::max(1u, std::thread::hardware_concurrency()), kDecodesInFlight, names.size()});
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread works too: two helpers mean one new thread.
    for (std::size_t t = 1; t < helpers; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    return images;
}

}  // namespace vx
