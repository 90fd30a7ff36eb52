// Test output a person can read: every parameterised case is named and printed by what it is, in
// every test program, never by its index or its bytes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CaseNames.h"

namespace {

namespace fs = std::filesystem;

// The cases fix the rules of the name: a run of other characters becomes one underscore, none is
// left at either end, a minus before a digit is spelled out and a dash before a letter is dropped.
// Text with nothing usable in it still needs a name, so "..." gives "empty".
TEST(CaseNames, TextBecomesAValidName) {
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"5.9 s", "5_9_s"},
        {"-1", "minus1"},
        {"--headless --frames -3", "headless_frames_minus3"},
        {"armor 8, hit 10", "armor_8_hit_10"},
        {"1 back|ten back|", "1_back_ten_back"},
        {"", "empty"},
        {"...", "empty"},
    };
    for (const auto& c : cases) EXPECT_EQ(vxtest::testName(c.text), c.name) << c.text;
    EXPECT_EQ(vxtest::testName(std::string(5000, 'x')).size(), 64u);
}

// The test programs built beside this one, listing their cases.
std::vector<std::string> listedCases() {
    std::vector<std::string> lines;
    for (const fs::directory_entry& entry : fs::directory_iterator(VX_TEST_BIN_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 6 || name.substr(name.size() - 6) != "_tests") continue;
        // Appended, not "\"" + ...: GCC 12's -O3 warns falsely (-Wrestrict) on that form.
        std::string command = "\"";
        command.append(entry.path().string()).append("\" --gtest_list_tests 2>/dev/null");
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) continue;
        std::array<char, 4096> line{};
        while (std::fgets(line.data(), line.size(), pipe)) lines.push_back(name + ": " + line.data());
        ::pclose(pipe);
    }
    return lines;
}

TEST(CaseNames, NoParameterisedCaseIsNamedByItsIndexOrPrintedAsBytes) {
    const std::vector<std::string> lines = listedCases();
    ASSERT_GT(lines.size(), 100u) << "the test programs were not found in " << VX_TEST_BIN_DIR;
    // The cases' own names, by program, suite and test.
    std::map<std::string, std::vector<std::string>> names;
    std::string suite;
    for (const std::string& line : lines) {
        const std::size_t colon = line.find(": ");
        // The list puts a suite at the left edge and its tests two spaces in, after the "program:
        // " prefix added above. The suite therefore has to be remembered for the test lines that
        // follow it.
        if (line.compare(colon + 2, 2, "  ") != 0) {
            suite = line.substr(0, line.find_first_of(" \n", colon + 2));
            continue;
        }
        const std::size_t param = line.find("# GetParam() = ");
        if (param == std::string::npos) continue;
        EXPECT_EQ(line.find("-byte object <"), std::string::npos) << line;
        // In "a_tests: ␣␣Kept/first_run  # GetParam() = ..." the offset 4 skips the colon, its
        // space and the two-space indent, so the test is "Kept" and the case "first_run".
        const std::size_t start = colon + 4, slash = line.find('/', start);
        names[suite + line.substr(start, slash - start)].push_back(
            line.substr(slash + 1, line.find(' ', slash) - slash - 1));
    }
    EXPECT_GT(names.size(), 20u) << "parameterised suites were found";
    for (const auto& [test, cases] : names) {
        // A test with a single case is not judged. Otherwise the flag survives only if each name
        // equals its own position, so one real name clears the whole test.
        bool byIndex = cases.size() > 1;
        for (std::size_t i = 0; i < cases.size() && byIndex; ++i) byIndex = cases[i] == std::to_string(i);
        EXPECT_FALSE(byIndex) << test << " names its cases 0, 1, 2 ...";
    }
}

}  // namespace
