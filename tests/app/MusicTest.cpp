/*
 * Pins what each music and effect function asks of the audio service. The fixture installs a
 * recording NullAudio, the functions under test reach it through the shared service, and the tests
 * read back its call log. One test walks a table of single operations, the other compares the
 * whole preload sequence. Nothing is played, so only the operation, file and value of each call
 * matter.
 */
#include "app/Music.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Audio.h"

namespace {

class MusicTest : public testing::Test {
  protected:
    // The raw pointer is taken before the move because the service becomes the owner; it stays
    // usable only until another service is installed.
    void SetUp() override {
        auto audio = std::make_unique<vx::NullAudio>();
        audio_ = audio.get();
        vx::Audio::install(std::move(audio));
    }
    // Installing a fresh service replaces the recorder, so audio_ must not be used after this.
    void TearDown() override { vx::Audio::install(std::make_unique<vx::NullAudio>()); }

    vx::NullAudio* audio_ = nullptr;
};

// One row: the function to run and the single log entry it must leave. An operation without a file
// expects an empty one.
struct Operation {
    const char* name;
    std::function<void()> call;
    const char* op;
    const char* file;
    float value;
};

TEST_F(MusicTest, EveryOperationReachesItsFile) {
    const Operation operations[] = {
        {"playMainUIBgMusic", Music::playMainUIBgMusic, "playMusic", "sounds/MainUI.ogg", 1},
        {"playLevel_1_BgMusic", Music::playLevel_1_BgMusic, "playMusic", "sounds/Level01.ogg", 1},
        {"playBoss_1_BgMusic", Music::playBoss_1_BgMusic, "playMusic", "sounds/Boss01.ogg", 1},
        {"stopBackgroundMusic", [] { Music::stopBackgroundMusic(true); }, "stopMusic", "", 0},
        {"pauseBackgroundMusic", Music::pauseBackgroundMusic, "pauseMusic", "", 0},
        {"resumeBackgroundMusic", Music::resumeBackgroundMusic, "resumeMusic", "", 0},
        {"playClickEffect", Music::playClickEffect, "playEffect", "sounds/Click_01.ogg", 0},
        {"playWarnEffect", Music::playWarnEffect, "playEffect", "sounds/Warning.ogg", 0},
        {"playItemEffect", Music::playItemEffect, "playEffect", "sounds/Item01.ogg", 0},
        {"playFireEffect", Music::playFireEffect, "playEffect", "sounds/Fire01.ogg", 0},
        {"playExplode1Effect", Music::playExplode1Effect, "playEffect", "sounds/Explode01.ogg", 0},
        {"playExplode2Effect", Music::playExplode2Effect, "playEffect", "sounds/Explode02.ogg", 0},
        {"playExplode3Effect", Music::playExplode3Effect, "playEffect", "sounds/N_Explode03.ogg", 0},
        {"setBackgroundMusicVolume", [] { Music::setBackgroundMusicVolume(0.25f); }, "setMusicVolume", "",
         0.25f},
        {"setEffectVolume", [] { Music::setEffectVolume(0.75f); }, "setEffectVolume", "", 0.75f},
    };
    // For example, setting the music volume to 0.25 must log setMusicVolume with no file and the
    // value 0.25.
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        // The log is emptied for each row, so the count of one proves that the operation made no
        // extra call, and entry 0 belongs to this row.
        audio_->clearCalls();
        operation.call();
        ASSERT_EQ(audio_->calls().size(), 1u);
        const vx::NullAudio::Call& call = audio_->calls()[0];
        EXPECT_EQ(call.op, operation.op);
        EXPECT_EQ(call.file, operation.file);
        // Music always loops; stopping keeps the track's data whatever the caller passes.
        EXPECT_FLOAT_EQ(call.value, operation.value);
    }
}

// Comparing whole lists fixes the order and the number of calls, so an added, missing or repeated
// preload fails as well.
TEST_F(MusicTest, PreloadsTheThreeTracksThenTheSixEffectsButNotTheWarning) {
    Music::preloadResouse();
    std::vector<std::string> seen;
    for (const auto& call : audio_->calls()) seen.push_back(call.op + " " + call.file);
    const std::vector<std::string> expected = {
        "preloadMusic sounds/MainUI.ogg",       "preloadMusic sounds/Level01.ogg",
        "preloadMusic sounds/Boss01.ogg",       "preloadEffect sounds/Click_01.ogg",
        "preloadEffect sounds/Item01.ogg",      "preloadEffect sounds/Fire01.ogg",
        "preloadEffect sounds/Explode01.ogg",   "preloadEffect sounds/Explode02.ogg",
        "preloadEffect sounds/N_Explode03.ogg",
    };
    EXPECT_EQ(seen, expected);
}

}  // namespace
