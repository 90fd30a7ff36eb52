// Where the desktop program looks for its content: the environment, beside itself, then its install prefix.
#include "ResourceLocation.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checks the search for the content folder against small trees built on disk. Each table row says
// which folders to create, with or without the loading picture, and which one must be found. The
// fixture gives each row a fresh tree whose games folder plays the program's own; the test fills
// it, runs the search and compares the root and, without an environment folder, the order tried. A
// separate test checks the message for a failed search.
struct LookupCase {
    const char* name;
    const char* environment;             // $VX_RESOURCES; null when unset
    std::vector<const char*> withContent;  // folders below the tree that hold the loading picture
    std::vector<const char*> empty;        // folders that exist but hold nothing
    const char* expected;                // below the tree; "" for nothing found
};

void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << c.name;
}

class ResourceLookup : public testing::TestWithParam<LookupCase> {
  protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's trees.
        tree_ = fs::temp_directory_path() / ("vantorix-lookup-" + std::to_string(::getpid()));
        fs::remove_all(tree_);
        fs::create_directories(tree_ / "games");
    }
    void TearDown() override { fs::remove_all(tree_); }
    fs::path tree_;
};

TEST_P(ResourceLookup, TakesTheFirstFolderThatHoldsTheContent) {
    const LookupCase& c = GetParam();
    for (const char* folder : c.withContent) {
        fs::create_directories(tree_ / folder);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the search runs.
        std::ofstream(tree_ / folder / "MainBG.jpg") << "jpeg";
    }
    for (const char* folder : c.empty) fs::create_directories(tree_ / folder);
    const std::string environment = c.environment ? (tree_ / c.environment).string() : "";

    // An unset variable is passed as null, not as an empty string. The prefix is relative to the
    // program's folder, so games/../share/games/vantorix means share/games/vantorix below the
    // tree.
    const ResourceSearch search = findResourceRoot(c.environment ? environment.c_str() : nullptr,
                                                   (tree_ / "games").string(), "../share/games/vantorix");
    // The environment's folder is expected as the root even though its row never creates it.
    EXPECT_EQ(search.root, c.expected[0] ? (tree_ / c.expected).lexically_normal().string() : "");
    if (!c.environment) {
        const std::vector<std::string> order{(tree_ / "games/Resources").string(), (tree_ / "Resources").string(),
                                             (tree_ / "share/games/vantorix").string()};
        // Compares only as many folders as were tried, since a search may stop at a match; with
        // nothing found, all three must be listed.
        EXPECT_EQ(search.tried, std::vector<std::string>(order.begin(), order.begin() + search.tried.size()));
        if (search.root.empty()) {
            EXPECT_EQ(search.tried.size(), 3u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Trees, ResourceLookup,
    testing::Values(
        LookupCase{"environment_wins_even_when_empty", "elsewhere", {"Resources", "share/games/vantorix"}, {},
                   "elsewhere"},
        LookupCase{"copied_beside_the_program", nullptr, {"games/Resources", "Resources"}, {}, "games/Resources"},
        LookupCase{"build_tree", nullptr, {"Resources", "share/games/vantorix"}, {}, "Resources"},
        LookupCase{"install_prefix", nullptr, {"share/games/vantorix"}, {"games/Resources", "Resources"},
                   "share/games/vantorix"},
        LookupCase{"nothing_anywhere", nullptr, {}, {"Resources"}, ""}),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

TEST(ResourceLookup, NotFoundNamesEveryFolderItTried) {
    const std::string line = notFoundMessage({"", {"/a/Resources", "/b/share/games/vantorix"}});
    EXPECT_NE(line.find("\"/a/Resources\", \"/b/share/games/vantorix\""), std::string::npos) << line;
    EXPECT_NE(line.find("VX_RESOURCES"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

}  // namespace
