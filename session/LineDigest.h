#pragma once

#include <cstdint>
#include <string_view>

// FNV-1a of each line with its newline: the digest a replay's check line keeps of the lines before
// it.
class LineDigest {
  public:
    void add(std::string_view line) {
        for (char c : line) mix(static_cast<unsigned char>(c));
        mix('\n');
    }
    uint64_t take() {
        const uint64_t value = hash_;
        hash_ = kStart;
        return value;
    }

  private:
    static constexpr uint64_t kStart = 0xcbf29ce484222325ULL;
    void mix(unsigned char b) { hash_ = (hash_ ^ b) * 0x100000001b3ULL; }
    uint64_t hash_ = kStart;
};
