/*
 * Looks up font files through fontconfig and checks each answer against the request, because
 * fontconfig offers its nearest font when the wanted one is absent. A failed lookup is not an
 * error here: findFont returns an empty file name, and loadFonts turns that into an exception with
 * the text of missingFontMessage.
 */
#include "core/FontLookup.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

namespace vx::content {

namespace {

// A font can list several family names, so each is compared, ignoring case, until fontconfig has
// no more.
bool hasFamily(FcPattern* font, const char* family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(name), family) == 0) return true;
    }
    return false;
}

// Looks at the first value only; a font without the property counts as a mismatch.
bool hasInteger(FcPattern* font, const char* property, int wanted) {
    int value = 0;
    return FcPatternGetInteger(font, property, 0, &value) == FcResultMatch && value == wanted;
}

}  // namespace

const std::array<WantedFont, kContentFontCount>& contentFonts() {
    // Debian splits the family: the condensed faces come in fonts-dejavu-extra.
    static const std::array<WantedFont, kContentFontCount> fonts = {{
        {"DejaVu Sans", FC_WEIGHT_BOLD, FC_WIDTH_NORMAL, "fonts-dejavu-core"},
        {"DejaVu Sans", FC_WEIGHT_BOLD, FC_WIDTH_SEMICONDENSED, "fonts-dejavu-extra"},
        {"WenQuanYi Micro Hei", FC_WEIGHT_REGULAR, FC_WIDTH_NORMAL, "fonts-wqy-microhei"},
    }};
    return fonts;
}

FoundFont findFont(const WantedFont& wanted) {
    FoundFont found;
    // Each call loads a configuration of its own and destroys it at the end, so no fontconfig
    // state is shared between lookups.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return found;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.family));
    FcPatternAddInteger(pattern, FC_WEIGHT, wanted.weight);
    FcPatternAddInteger(pattern, FC_WIDTH, wanted.width);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // FcFontMatch expects both substitutions to have been made. They can add other families to the
    // pattern, which is one more reason to check the result.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* font = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        if (hasFamily(font, wanted.family) && hasInteger(font, FC_WEIGHT, wanted.weight) &&
            hasInteger(font, FC_WIDTH, wanted.width) && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
            // Copies the name now, because file points into font, which is destroyed below.
            found.file = reinterpret_cast<const char*>(file);
            FcPatternGetInteger(font, FC_INDEX, 0, &found.index);
        }
        FcPatternDestroy(font);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

std::string missingFontMessage(const WantedFont& wanted) {
    return std::string("font \"") + wanted.family + "\" (weight " + std::to_string(wanted.weight) + ", width " +
           std::to_string(wanted.width) + ") is not installed: install the package " + wanted.package;
}

}  // namespace vx::content
