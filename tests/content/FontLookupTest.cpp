// The generator takes its fonts from fontconfig and refuses a stand-in.
#include "core/FontLookup.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using vx::content::findFont;
using vx::content::WantedFont;

// The name becomes part of the test's name, so it has to be unique and hold only letters, digits
// and underscores.
struct FontCase {
    const char* name;
    WantedFont wanted;
    const char* fileName;  // "" when the font must not be found
};

// gtest finds this overload by argument lookup and prints the case name in failures; without it
// the raw bytes of the struct would appear.
void PrintTo(const FontCase& c, std::ostream* out) {
    *out << c.name;
}

class FontLookup : public testing::TestWithParam<FontCase> {};

TEST_P(FontLookup, FindsExactlyTheFaceAsked) {
    const FontCase& c = GetParam();
    const auto found = findFont(c.wanted);
    // For an empty fileName the lookup must give an empty path back, and the return keeps the
    // checks for a real file from running on it.
    if (c.fileName[0] == '\0') {
        EXPECT_EQ(found.file, "") << "a substitute was taken";
        return;
    }
    // Only the last path component is compared, since the font folder can differ between systems.
    EXPECT_EQ(std::filesystem::path(found.file).filename(), c.fileName);
    // fontconfig can answer from its cache, so the file is also looked for on disk.
    EXPECT_TRUE(std::filesystem::is_regular_file(found.file)) << found.file;
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, FontLookup,
    testing::Values(
        FontCase{"sans_bold", vx::content::contentFonts()[0], "DejaVuSans-Bold.ttf"},
        FontCase{"sans_bold_condensed", vx::content::contentFonts()[1], "DejaVuSansCondensed-Bold.ttf"},
        FontCase{"chinese", vx::content::contentFonts()[2], "wqy-microhei.ttc"},
        // fontconfig would offer DejaVu Sans for both: neither may pass for the font asked.
        FontCase{"unknown_family", {"Vantorix Missing Sans", FC_WEIGHT_BOLD, FC_WIDTH_NORMAL, "fonts-vantorix-missing"},
                 ""},
        FontCase{"absent_weight_and_width",
                 {"DejaVu Sans", FC_WEIGHT_BLACK, FC_WIDTH_ULTRAEXPANDED, "fonts-dejavu-extra"}, ""}),
    [](const testing::TestParamInfo<FontCase>& info) { return info.param.name; });

// The package the missing-font message names is the one that holds the face: dpkg's list of that
// package's files has the file fontconfig found (DejaVu Sans's condensed faces are not in -core).
// Font packages are Architecture: all, so their list carries no architecture in its name.
bool packageHasFile(const std::string& package, const std::string& file) {
    std::ifstream in("/var/lib/dpkg/info/" + package + ".list");
    for (std::string line; std::getline(in, line);)
        if (line == file) return true;
    return false;
}

TEST(FontLookup, EachContentFontComesFromThePackageItNames) {
    if (!std::filesystem::is_directory("/var/lib/dpkg/info")) GTEST_SKIP() << "no dpkg database here";
    for (const WantedFont& wanted : vx::content::contentFonts()) {
        const auto found = findFont(wanted);
        ASSERT_NE(found.file, "") << vx::content::missingFontMessage(wanted);
        // fontconfig may have come through a link that the package does not ship.
        const std::string real = std::filesystem::canonical(found.file).string();
        EXPECT_TRUE(packageHasFile(wanted.package, found.file) || packageHasFile(wanted.package, real))
            << found.file << " is not in " << wanted.package;
    }
}

// The suite above is registered as Fonts/FontLookup, so this plain test under the bare name
// doesn't clash with it.
TEST(FontLookup, AMissingFontIsOneLineNamingThePackage) {
    const std::string line =
        vx::content::missingFontMessage({"Vantorix Missing Sans", FC_WEIGHT_BOLD, FC_WIDTH_NORMAL, "fonts-vantorix-missing"});
    EXPECT_NE(line.find("Vantorix Missing Sans"), std::string::npos) << line;
    EXPECT_NE(line.find("install the package fonts-vantorix-missing"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

}  // namespace
