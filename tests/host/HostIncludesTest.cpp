// The hosts keep only what is theirs: of the game they see the application's entries (app/) and
// the session's headers, nothing of the battle, the data or the entities. What runs the game for
// every host belongs in the session, where the phone gets it too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = VX_TEST_SOURCE_DIR;

// Every `#include "..."` in the text, with its line number.
std::vector<std::pair<int, std::string>> quotedIncludes(std::istream& in) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::pair<int, std::string>> found;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (std::regex_search(line, m, include)) found.emplace_back(number, m[1].str());
    }
    return found;
}

// Why a host file in `folder` may not include `name`, or empty when it may: its own folder's
// files, the engine's public headers, the game's app/ and the session's headers.
std::string refusal(const fs::path& folder, const std::string& name) {
    if (fs::exists(folder / name)) return {};
    if (name.rfind("engine/", 0) == 0 && fs::exists(kSource / "engine/include" / name)) return {};
    if (name.rfind("app/", 0) == 0 && fs::exists(kSource / "Classes" / name)) return {};
    if (name.find('/') == std::string::npos && fs::exists(kSource / "session" / name)) return {};
    if (fs::exists(kSource / "Classes" / name)) return "reaches into the game past app/";
    return "is neither the host's own, the engine's, app/ nor the session's";
}

TEST(HostIncludes, TheRuleTellsTheGameFromTheSession) {
    const fs::path desktop = kSource / "host/desktop";
    EXPECT_EQ(refusal(desktop, "app/HostEntries.h"), "");
    EXPECT_EQ(refusal(desktop, "GameLoop.h"), "");
    EXPECT_EQ(refusal(desktop, "WindowCanvas.h"), "");
    EXPECT_EQ(refusal(desktop, "engine/Director.h"), "");
    EXPECT_EQ(refusal(desktop, "battle/CGameLayer.h"), "reaches into the game past app/");
    EXPECT_EQ(refusal(desktop, "player/CPlayerSprite.h"), "reaches into the game past app/");
    EXPECT_NE(refusal(desktop, "PhoneSession.h"), "");  // another host's file
    EXPECT_NE(refusal(desktop, "engine/src/core/node/NodeTree.h"), "");

    std::istringstream text("#include \"a.h\"\n// #include \"not.h\" is a comment's\n  #  include \"b/c.h\"\n");
    const auto found = quotedIncludes(text);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1], (std::pair<int, std::string>{3, "b/c.h"}));
}

TEST(HostIncludes, DesktopAndPhoneHostsSeeOnlyAppAndTheSession) {
    int files = 0;
    for (const char* host : {"host/desktop", "host/android"}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(kSource / host)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            ++files;
            std::ifstream in(entry.path());
            for (const auto& [line, name] : quotedIncludes(in)) {
                const std::string why = refusal(entry.path().parent_path(), name);
                EXPECT_EQ(why, "") << host << "/" << entry.path().filename().string() << ":" << line << " includes \""
                                   << name << "\", which " << why;
            }
        }
    }
    EXPECT_GT(files, 20);
}

}  // namespace
