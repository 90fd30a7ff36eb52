#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/Store.h"

namespace {

constexpr int kFillerKeys = 40;

// Every save holds one generation: "generation" and all filler keys carry the same number, so a file
// mixing two saves shows up as a mismatch.
[[noreturn]] void saveForever(const std::string& path) {
    vx::Store store;
    store.setPath(path);
    // Carry on from what the last run left, so generations only ever grow across kills.
    for (int generation = store.getInt("generation") + 1;; ++generation) {
        store.setInt("generation", generation);
        for (int key = 0; key < kFillerKeys; ++key)
            store.setFloat("filler" + std::to_string(key), generation + 0.5f);
        if (!store.flush()) ::_exit(3);
    }
}

TEST(StoreCrash, KilledMidSaveLeavesAWholeFile) {
    TempFolder folder;
    const std::string path = folder.file("profile.xml");
    // Fixed seed: a failure replays with the same kill moments.
    std::mt19937 timing(12345);
    std::uniform_int_distribution<int> delayMicros(200, 20000);
    int lastGeneration = 0;

    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(path);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(timing)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself in round " << round;

        ::testing::internal::CaptureStderr();
        vx::Store check;
        check.setPath(path);
        const int generation = check.getInt("generation", 0);
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(err, "") << "round " << round;
        ASSERT_FALSE(fileExists(path + ".corrupt")) << "round " << round;
        // Either the file the last round left or a later save: never older, never lost.
        ASSERT_GE(generation, lastGeneration) << "round " << round;
        for (int key = 0; key < kFillerKeys; ++key) {
            ASSERT_EQ(check.getFloat("filler" + std::to_string(key)), generation + 0.5f)
                << "round " << round << " key " << key;
        }
        lastGeneration = generation;
    }
}

}  // namespace
