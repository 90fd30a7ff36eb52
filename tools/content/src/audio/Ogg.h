#pragma once

#include <string>
#include <vector>

namespace vx::content {

inline constexpr int kSampleRate = 44100;

// Interleaved float samples in [-1, 1].
struct Pcm {
    int channels = 1;
    std::vector<float> samples;
    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

// Ogg Vorbis at the given VBR quality (0 to 1). The stream serial number is fixed, so equal input
// gives equal bytes.
void writeOggVorbis(const Pcm& pcm, double quality, const std::string& path);

}  // namespace vx::content
