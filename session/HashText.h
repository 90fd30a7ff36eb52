#pragma once

#include <cstdint>
#include <string>

// Sixteen lower-case hex digits, and back; false unless the text is exactly that. How replays write
// their state hashes and digests.
std::string hashText(uint64_t hash);
bool parseHashText(const std::string& text, uint64_t& out);
