// Two processes saving one profile at once, with a third reading it all the while.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "SoakScale.h"
#include "TempFolder.h"
#include "core/store/ProfileFormat.h"
#include "engine/Store.h"

namespace {

constexpr int kFillerKeys = 30;

// Writer `writer` saves generations 1..saves; every key of one save carries the same stamp.
[[noreturn]] void saveGenerations(const std::string& path, int writer, int saves) {
    vx::Store store;
    store.setPath(path);
    int failed = 0;
    for (int generation = 1; generation <= saves; ++generation) {
        const int stamp = writer * 1000000 + generation;
        store.setInt("stamp", stamp);
        for (int key = 0; key < kFillerKeys; ++key) store.setInt("filler" + std::to_string(key), stamp);
        if (!store.flush()) ++failed;
    }
    std::fflush(stderr);
    ::_exit(failed == 0 ? 0 : 1);
}

// A file is whole when it parses and every filler carries the stamp of the save that wrote it.
bool isWhole(const std::string& text) {
    vx::Store::Values values;
    std::string why;
    if (!vx::store::parseProfile(text, values, why)) return false;
    const auto stamp = values.find("stamp");
    if (stamp == values.end()) return false;
    for (int key = 0; key < kFillerKeys; ++key) {
        const auto filler = values.find("filler" + std::to_string(key));
        if (filler == values.end() || filler->second.i != stamp->second.i) return false;
    }
    return true;
}

// With one fixed temporary name, a fifth of such saves failed ("cannot rename") and a reader now and
// then found a torn file.
TEST(StoreTwoProcesses, SavingAtOnceNeitherFailsNorTears) {
    TempFolder folder;
    const std::string path = folder.file("profile.xml");
    const int saves = 150 * soakScale();
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) saveGenerations(path, w + 1, saves);
    }
    int polls = 0, torn = 0, running = 2;
    int status[2] = {0, 0};
    while (running > 0) {
        const std::string text = readFile(path);
        if (!text.empty()) {
            ++polls;
            if (!isWhole(text)) ++torn;
        }
        for (int w = 0; w < 2; ++w) {
            if (writers[w] > 0 && ::waitpid(writers[w], &status[w], WNOHANG) == writers[w]) {
                writers[w] = 0;
                --running;
            }
        }
    }
    for (int w = 0; w < 2; ++w) {
        EXPECT_TRUE(WIFEXITED(status[w]) && WEXITSTATUS(status[w]) == 0) << "writer " << w + 1 << " had failed saves";
    }
    EXPECT_EQ(torn, 0) << "of " << polls << " reads";
    EXPECT_GT(polls, 0);
    EXPECT_TRUE(isWhole(readFile(path)));
    std::printf("two processes: %d saves each, %d reads, %d torn\n", saves, polls, torn);
}

}  // namespace
