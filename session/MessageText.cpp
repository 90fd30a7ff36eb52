#include "MessageText.h"

#include <cerrno>
#include <cstdlib>

namespace {

constexpr std::size_t kMaxQuoted = 40;

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Control bytes but tabs as \xNN, so that a word cannot move the cursor, clear the terminal or break
// the line.
std::string shown(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string quotedForMessage(std::string_view text) {
    std::size_t cut = text.size();
    if (cut > kMaxQuoted) {
        cut = kMaxQuoted;
        while (cut > 0 && isContinuationByte(text[cut])) --cut;
    }
    // Appended, not "\"" + shown(...): GCC 12's -O3 warns falsely (-Wrestrict) on that form.
    std::string quoted = "\"";
    quoted.append(shown(text.substr(0, cut))).append(cut < text.size() ? "...\"" : "\"");
    return quoted;
}

bool isPlainWholeNumber(std::string_view text, bool signAllowed) {
    if (signAllowed && !text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// strtol alone would let " 5" and "+5" through: only plain digits (and a minus where negatives are
// allowed) are a number here.
bool parseWhole(const std::string& text, long low, long high, long& out) {
    if (!isPlainWholeNumber(text, low < 0)) return false;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size() || value < low || value > high) return false;
    out = value;
    return true;
}
