#pragma once

#include <cstddef>
#include <string>

namespace vx {

// What decoded pictures may cost the process: a side no longer than the drawing context takes, and
// a total for every picture held at once. Both are checked from the picture's header, before the
// decoder allocates anything. Safe from any thread.
namespace pictureBudget {

void setMaxSide(int side);
int maxSide();
void setMaxTotalBytes(std::size_t bytes);
std::size_t maxTotalBytes();

// Why a w x h picture may not be decoded, or empty.
std::string sideProblem(int w, int h);

// Room for one decoded picture, given back when the share goes. Move-only.
class Share {
  public:
    Share() = default;
    ~Share() { release(); }
    Share(Share&& other) noexcept : bytes_(other.bytes_) { other.bytes_ = 0; }
    Share& operator=(Share&& other) noexcept {
        if (this != &other) {
            release();
            bytes_ = other.bytes_;
            other.bytes_ = 0;
        }
        return *this;
    }
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;

    // Takes room for `bytes`; false (and `why` set) when the total would pass its limit.
    bool take(std::size_t bytes, std::string& why);
    void release();

  private:
    std::size_t bytes_ = 0;
};

}  // namespace pictureBudget

}  // namespace vx
