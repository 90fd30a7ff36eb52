/*
 * Turns a 64-bit hash into fixed-width hex text and back.
 */
#include "HashText.h"

std::string hashText(uint64_t hash) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    // Filled from the right, lowest four bits first: 0xab gives fourteen zeros, then "ab".
    for (int i = 15; i >= 0; --i, hash >>= 4) text[static_cast<std::size_t>(i)] = kDigits[hash & 15];
    return text;
}

bool parseHashText(const std::string& text, uint64_t& out) {
    // A refused text leaves out as it was.
    if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
    out = 0;
    for (char c : text) out = (out << 4) | static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    return true;
}
