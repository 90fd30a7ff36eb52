#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "CrashLoop.h"
#include "SoakScale.h"
#include "TempFolder.h"
#include "engine/Store.h"

namespace {

constexpr int kFillerKeys = 40;

// Every save holds one generation: "generation" and all filler keys carry the same number, so a file
// mixing two saves shows up as a mismatch. Built on the first call, in the child.
struct GenerationSaver {
    explicit GenerationSaver(std::string file, bool waits = true) : path(std::move(file)), waitForDisk(waits) {}

    std::string path;
    bool waitForDisk;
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
        if (!waitForDisk) {
            store->save();
        } else if (!store->flush()) {
            ::_exit(3);
        }
    }
};

// Loads what a killed child left: no complaint, nothing kept aside, no temporary left after the load,
// and one whole generation, never older than the last round's (nor missing, when `mustExist`).
void expectWholeGeneration(const TempFolder& folder, int round, bool mustExist, int& lastGeneration) {
    const std::string path = folder.file("profile.xml");
    ::testing::internal::CaptureStderr();
    vx::Store check;
    check.setPath(path);
    const int generation = check.getInt("generation", 0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(err, "") << "round " << round;
    if (mustExist) {
        ASSERT_GT(generation, 0) << "round " << round;
    }
    ASSERT_FALSE(fileExists(path + ".corrupt")) << "round " << round;
    // Either the file the last round left or a later save: never older, never lost.
    ASSERT_GE(generation, lastGeneration) << "round " << round;
    // What the killed writer left half-written went with the load.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ASSERT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << "round " << round;
    for (int key = 0; key < kFillerKeys; ++key) {
        ASSERT_EQ(check.getFloat("filler" + std::to_string(key), 0.5f), static_cast<float>(generation) + 0.5f)
            << "round " << round << " key " << key;
    }
    lastGeneration = generation;
}

TEST(StoreCrash, KilledMidSaveLeavesAWholeFile) {
    TempFolder folder;
    const std::string path = folder.file("profile.xml");
    // Fixed seed: a failure replays with the same kill moments.
    std::mt19937 timing(12345);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int lastGeneration = 0;

    const int rounds = 40 * soakScale();
    for (int round = 0; round < rounds; ++round) {
        ASSERT_TRUE(
            saveInChildAndKill(GenerationSaver(path), std::chrono::microseconds(delayMicros(timing))));
        ASSERT_NO_FATAL_FAILURE(expectWholeGeneration(folder, round, true, lastGeneration));
    }
    std::printf("kills during saves: %d, none unreadable or mixed, last generation %d\n", rounds, lastGeneration);
}

// The game only hands its saves to the writer thread and plays on; a kill then lands wherever the
// writer is. The file is never torn: either there is none yet, or it holds one whole generation.
TEST(StoreCrash, KilledWhileTheWriterThreadSavesLeavesAWholeFile) {
    TempFolder folder;
    const std::string path = folder.file("profile.xml");
    std::mt19937 timing(777);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int lastGeneration = 0;
    const int rounds = 40 * soakScale();
    for (int round = 0; round < rounds; ++round) {
        ASSERT_TRUE(saveInChildAndKill(GenerationSaver(path, false), std::chrono::microseconds(delayMicros(timing))));
        ASSERT_NO_FATAL_FAILURE(expectWholeGeneration(folder, round, false, lastGeneration));
    }
    std::printf("kills during background saves: %d, none torn, last generation %d\n", rounds, lastGeneration);
}

}  // namespace
