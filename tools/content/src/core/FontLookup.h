#pragma once

#include <array>
#include <string>

namespace vx::content {

// A font the pictures are drawn with, as fontconfig names it, and the Debian package that has it.
struct WantedFont {
    const char* family;   // "DejaVu Sans"
    int weight;           // FC_WEIGHT_*
    int width;            // FC_WIDTH_*
    const char* package;  // "fonts-dejavu-core": the package that holds this very face, not just the family
};

struct FoundFont {
    std::string file;  // empty when the font is not installed
    int index = 0;     // face within a collection (.ttc)
};

// Every font the pictures are drawn with, in the order of Font (Draw.h). scripts/deps and
// debian/control install each package named here.
inline constexpr std::size_t kContentFontCount = 3;
const std::array<WantedFont, kContentFontCount>& contentFonts();

// Asks fontconfig for exactly this family, weight and width. Its nearest substitute does not count:
// other outlines would change every picture with words on it.
FoundFont findFont(const WantedFont& wanted);

// The one line that stops the build when a font is missing.
std::string missingFontMessage(const WantedFont& wanted);

}  // namespace vx::content
