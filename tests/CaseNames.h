#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>

// Readable names for the cases of parameterised suites. Each case type prints as what it is (a
// PrintTo beside it, which failures and test lists show too); `vxtest::PrintedName` makes that text
// the case's name.
namespace vxtest {

// Letters and digits kept, a minus sign before a number spelled "minus", every other run of
// characters one underscore; at most 64 characters, so a case over a huge input keeps a usable name.
inline std::string testName(std::string_view text) {
    constexpr std::size_t kLongest = 64;
    std::string name;
    for (std::size_t i = 0; i < text.size() && name.size() < kLongest; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool numberFollows =
            i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (std::isalnum(c)) {
            name += static_cast<char>(c);
        } else if (c == '-' && numberFollows && (name.empty() || name.back() == '_')) {
            name += "minus";
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "empty" : name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P. Cases that print alike within one suite get
// "_2", "_3" after their text: GoogleTest names one suite's cases in a row from index 0, so what
// was used is forgotten whenever a suite starts.
struct PrintedName {
    template <class Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        static std::set<std::string> used;
        if (info.index == 0) used.clear();
        const std::string base = testName(testing::PrintToString(info.param));
        std::string name = base;
        for (int n = 2; !used.insert(name).second; ++n) name = base + "_" + std::to_string(n);
        return name;
    }
};

// For suites over level numbers: "Level3".
struct LevelName {
    std::string operator()(const testing::TestParamInfo<int>& info) const {
        return "Level" + std::to_string(info.param);
    }
};

}  // namespace vxtest
