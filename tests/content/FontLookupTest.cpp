// The generator takes its fonts from fontconfig and refuses a stand-in.
#include "core/FontLookup.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <filesystem>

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
        FontCase{"sans_bold", {"DejaVu Sans", FC_WEIGHT_BOLD, FC_WIDTH_NORMAL, "fonts-dejavu-core"},
                 "DejaVuSans-Bold.ttf"},
        FontCase{"sans_bold_condensed", {"DejaVu Sans", FC_WEIGHT_BOLD, FC_WIDTH_SEMICONDENSED, "fonts-dejavu-core"},
                 "DejaVuSansCondensed-Bold.ttf"},
        FontCase{"chinese", {"WenQuanYi Micro Hei", FC_WEIGHT_REGULAR, FC_WIDTH_NORMAL, "fonts-wqy-microhei"},
                 "wqy-microhei.ttc"},
        // fontconfig would offer DejaVu Sans for both: neither may pass for the font asked.
        FontCase{"unknown_family", {"Vantorix Missing Sans", FC_WEIGHT_BOLD, FC_WIDTH_NORMAL, "fonts-vantorix-missing"},
                 ""},
        FontCase{"absent_weight_and_width",
                 {"DejaVu Sans", FC_WEIGHT_BLACK, FC_WIDTH_ULTRAEXPANDED, "fonts-dejavu-extra"}, ""}),
    [](const testing::TestParamInfo<FontCase>& info) { return info.param.name; });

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
