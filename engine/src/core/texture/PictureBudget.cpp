/*
 * Holds the process-wide picture limits and one running byte count in atomics, so threads can
 * check them without a lock. A share adds its bytes to the count when taken and subtracts them
 * when released. A changed limit affects later checks only; shares already held keep their room.
 */
#include "core/texture/PictureBudget.h"

#include <atomic>

#include "engine/Texture.h"

namespace vx::pictureBudget {

namespace {

std::atomic<int> maxSide_{TextureCache::kDefaultMaxPictureSide};
std::atomic<std::size_t> maxTotal_{TextureCache::kDefaultMaxDecodedBytes};
std::atomic<std::size_t> held_{0};

std::string megabytes(std::size_t bytes) {
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

}  // namespace

void setMaxSide(int side) {
    maxSide_ = side;
}

int maxSide() {
    return maxSide_;
}

void setMaxTotalBytes(std::size_t bytes) {
    maxTotal_ = bytes;
}

std::size_t maxTotalBytes() {
    return maxTotal_;
}

std::string sideProblem(int w, int h) {
    const int side = maxSide_;
    if (w > 0 && h > 0 && w <= side && h <= side) return {};
    return "picture size " + std::to_string(w) + "x" + std::to_string(h) + " out of range (at most " +
           std::to_string(side) + " a side here)";
}

bool Share::take(std::size_t bytes, std::string& why) {
    // Old room goes back first, so a refused take leaves the share empty.
    release();
    const std::size_t limit = maxTotal_;
    std::size_t held = held_.load();
    do {
        // Subtracting avoids overflow: with limit 100 and 70 held, 40 is refused because 70 > 60.
        // A failed exchange reloads `held` and checks again.
        if (bytes > limit || held > limit - bytes) {
            why = "decoded, it would bring the pictures held to " + megabytes(held + bytes) + ", above the " +
                  megabytes(limit) + " they may take";
            return false;
        }
    } while (!held_.compare_exchange_weak(held, held + bytes));
    bytes_ = bytes;
    return true;
}

void Share::release() {
    if (bytes_ != 0) held_ -= bytes_;
    bytes_ = 0;
}

}  // namespace vx::pictureBudget
