#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "CrashLoop.h"
#include "TempFolder.h"
#include "engine/Store.h"

namespace {

constexpr int kFillerKeys = 40;

// Every save holds one generation: "generation" and all filler keys carry the same number, so a file
// mixing two saves shows up as a mismatch. Built on the first call, in the child.
struct GenerationSaver {
    explicit GenerationSaver(std::string file) : path(std::move(file)) {}

    std::string path;
    std::shared_ptr<vx::Store> store;
    int generation = 0;

    void operator()() {
        if (!store) {
            store = std::make_shared<vx::Store>();
            store->setPath(path);
            // Carry on from what the last run left, so generations only ever grow across kills.
            generation = store->getInt("generation");
        }
        ++generation;
        store->setInt("generation", generation);
        for (int key = 0; key < kFillerKeys; ++key)
            store->setFloat("filler" + std::to_string(key), static_cast<float>(generation) + 0.5f);
        if (!store->flush()) ::_exit(3);
    }
};

TEST(StoreCrash, KilledMidSaveLeavesAWholeFile) {
    TempFolder folder;
    const std::string path = folder.file("profile.xml");
    // Fixed seed: a failure replays with the same kill moments.
    std::mt19937 timing(12345);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int lastGeneration = 0;

    for (int round = 0; round < 40; ++round) {
        ASSERT_TRUE(
            saveInChildAndKill(GenerationSaver(path), std::chrono::microseconds(delayMicros(timing))));

        ::testing::internal::CaptureStderr();
        vx::Store check;
        check.setPath(path);
        const int generation = check.getInt("generation", 0);
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(err, "") << "round " << round;
        ASSERT_GT(generation, 0) << "round " << round;
        ASSERT_FALSE(fileExists(path + ".corrupt")) << "round " << round;
        // Either the file the last round left or a later save: never older, never lost.
        ASSERT_GE(generation, lastGeneration) << "round " << round;
        for (int key = 0; key < kFillerKeys; ++key) {
            ASSERT_EQ(check.getFloat("filler" + std::to_string(key)), static_cast<float>(generation) + 0.5f)
                << "round " << round << " key " << key;
        }
        lastGeneration = generation;
    }
}

}  // namespace
