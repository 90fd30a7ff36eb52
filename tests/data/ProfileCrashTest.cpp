#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "CrashLoop.h"
#include "SoakScale.h"
#include "TempFolder.h"
#include "data/CGlobalData.h"
#include "engine/Store.h"

#include <gtest/gtest.h>

namespace {

// Generation g of the fighter configuration; each save writes one whole generation. The free points
// hold at most 99, so the generation is spread over the points, the armor and the bonus.
void storeGeneration(CGlobalData& data, int generation) {
    data.setPlayerPoint(generation % 100);
    data.setPlayerArmor(generation / 100 % 21);
    data.setPlayerBouns(generation / 2100 % 21);
}
int generationOf(const CGlobalData& data) {
    return data.getPlayerPoint() + 100 * data.getPlayerArmor() + 2100 * data.getPlayerBouns();
}
int speedOf(int generation) {
    return generation % 21;
}
int attackOf(int generation) {
    return (generation * 7) % 21;
}
// Stays below 1 for the few thousand saves a run makes, so loading never clamps it.
float volumeOf(int generation) {
    return static_cast<float>(generation) / 100000.0f;
}

// One generation per call: the fighter configuration, then the options. Built on the first call,
// in the child.
struct GenerationSaver {
    explicit GenerationSaver(std::string file) : path(std::move(file)) {}

    std::string path;
    std::shared_ptr<vx::Store> store;
    std::shared_ptr<CGlobalData> data;
    int generation = 0;

    void operator()() {
        if (!data) {
            store = std::make_shared<vx::Store>();
            store->setPath(path);
            data = std::make_shared<CGlobalData>(*store);
            // Carry on from what the last run stored, so the stored generation never goes back.
            generation = generationOf(*data);
        }
        ++generation;
        storeGeneration(*data, generation);
        data->setPlayerSpeed(speedOf(generation));
        data->setPlayerAttack(attackOf(generation));
        data->saveFighterConfigure();
        data->setMusicVolume(volumeOf(generation));
        data->setOption();
        // The game's saves go out on the store's writer thread; a generation counts once it is on disk.
        store->flush();
    }
};

TEST(ProfileCrash, KilledWhileSavingNeverLeavesABrokenProfile) {
    TempFolder folder;
    const std::string path = folder.file("profile.xml");
    std::mt19937 timing(2024);  // fixed, so a failing run replays
    std::uniform_int_distribution<int> delayMicros(0, 25000);
    int last = 0;
    int lastVolume = -1;  // no options saved yet
    const int rounds = 30 * soakScale();
    for (int round = 0; round < rounds; ++round) {
        ASSERT_TRUE(
            saveInChildAndKill(GenerationSaver(path), std::chrono::microseconds(delayMicros(timing))));

        ::testing::internal::CaptureStderr();
        vx::Store store;
        store.setPath(path);
        CGlobalData data(store);
        ASSERT_EQ(::testing::internal::GetCapturedStderr(), "") << "round " << round;
        ASSERT_FALSE(fileExists(path + ".corrupt")) << "round " << round;

        // The old generation or a newer one, and whole: the fighter values belong together.
        const int generation = generationOf(data);
        ASSERT_GT(generation, last) << "round " << round << ": at least one save finished before the kill";
        ASSERT_EQ(data.getPlayerSpeed(), speedOf(generation)) << "round " << round;
        ASSERT_EQ(data.getPlayerAttack(), attackOf(generation)) << "round " << round;
        // The options go out in their own save: some generation no newer than the fighter's, and
        // never older than what the last round found.
        const float volume = data.getMusicVolume();
        if (volume != 0.5f || lastVolume >= 0) {
            const int volumeGeneration = static_cast<int>(std::lround(volume * 100000.0f));
            ASSERT_EQ(volume, volumeOf(volumeGeneration)) << "round " << round;
            ASSERT_LE(volumeGeneration, generation) << "round " << round;
            ASSERT_GE(volumeGeneration, lastVolume) << "round " << round;
            lastVolume = volumeGeneration;
        }
        last = generation;
    }
}

}  // namespace
