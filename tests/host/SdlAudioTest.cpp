// The SDL_mixer audio service on SDL's dummy output device, with the generated sounds.
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/Texture.h"

namespace {

class SdlAudioTest : public testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        vx::TextureCache::shared().setResourceRoot(VX_TEST_RESOURCES);
        audio_ = vx::SdlAudio::open();
        ASSERT_TRUE(audio_->hasDevice()) << "the dummy device should always open";
    }
    void TearDown() override {
        audio_.reset();
        ::unsetenv("SDL_AUDIODRIVER");
    }
    std::unique_ptr<vx::SdlAudio> audio_;
};

TEST_F(SdlAudioTest, MusicPlaysPausesResumesAndStops) {
    audio_->preloadMusic("sounds/MainUI.ogg");
    audio_->playMusic("sounds/MainUI.ogg", true);
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->pauseMusic();
    EXPECT_FALSE(audio_->isMusicPlaying());
    // A new track while paused starts playing rather than staying paused.
    audio_->playMusic("sounds/Level01.ogg", true);
    EXPECT_TRUE(audio_->isMusicPlaying());
    EXPECT_EQ(audio_->currentMusic(), "sounds/Level01.ogg");
    audio_->pauseMusic();
    audio_->resumeMusic();
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->stopMusic(false);
    EXPECT_FALSE(audio_->isMusicPlaying());
    audio_->resumeMusic();  // nothing to resume after a stop
    EXPECT_FALSE(audio_->isMusicPlaying());
}

// A track on disk is read from its file as it plays; one inside an archive plays from its bytes,
// which must live as long as the track does.
TEST_F(SdlAudioTest, ATrackInsideAnArchivePlaysAsOneOnDisk) {
    const std::string archive =
        (std::filesystem::temp_directory_path() / ("vantorix-sounds-" + std::to_string(::getpid()) + ".zip"))
            .string();
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(zip, nullptr) << code;
    const std::string track = std::string(VX_TEST_RESOURCES) + "/sounds/MainUI.ogg";
    ASSERT_GE(zip_file_add(zip, "sounds/MainUI.ogg", zip_source_file(zip, track.c_str(), 0, -1), 0), 0);
    ASSERT_EQ(zip_close(zip), 0);
    vx::TextureCache::shared().setResourceRoot(archive);
    audio_->preloadMusic("sounds/MainUI.ogg");
    audio_->playMusic("sounds/MainUI.ogg", true);
    EXPECT_TRUE(audio_->isMusicPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the mixer decodes a few blocks
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->stopMusic(true);
    EXPECT_FALSE(audio_->isMusicPlaying());
    vx::TextureCache::shared().setResourceRoot(VX_TEST_RESOURCES);
    std::filesystem::remove(archive);
}

TEST_F(SdlAudioTest, TheTrackAlreadyPlayingPlaysOnAndAnotherStartsAfresh) {
    audio_->playMusic("sounds/MainUI.ogg", true);
    audio_->playMusic("sounds/MainUI.ogg", true);  // the next menu screen asks again
    EXPECT_EQ(audio_->trackStarts(), 1u);
    audio_->playMusic("sounds/Level01.ogg", true);
    audio_->playMusic("sounds/MainUI.ogg", true);  // back from a battle: from the beginning
    EXPECT_EQ(audio_->trackStarts(), 3u);
    audio_->pauseMusic();
    audio_->playMusic("sounds/MainUI.ogg", true);  // asked while paused: starts playing again
    EXPECT_TRUE(audio_->isMusicPlaying());
    EXPECT_EQ(audio_->trackStarts(), 4u);
}

TEST_F(SdlAudioTest, VolumesStayWithinZeroAndOne) {
    audio_->setMusicVolume(0.5f);
    audio_->setEffectVolume(1.7f);
    EXPECT_FLOAT_EQ(audio_->getMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio_->getEffectVolume(), 1.0f);
    audio_->setMusicVolume(-2.0f);
    EXPECT_FLOAT_EQ(audio_->getMusicVolume(), 0.0f);
}

TEST_F(SdlAudioTest, AMissingSoundIsNamedOnceAndTheRestPlaysOn) {
    testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i) audio_->playEffect("sounds/Nothing.ogg");
    audio_->playMusic("sounds/NoSuchTrack.ogg", true);
    audio_->playEffect("sounds/Click_01.ogg");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    EXPECT_NE(log.find("sounds/Nothing.ogg"), std::string::npos) << log;
    EXPECT_FALSE(audio_->isMusicPlaying());
}

TEST_F(SdlAudioTest, AfterShutdownEverythingIsSilentAndHarmless) {
    audio_->playMusic("sounds/MainUI.ogg", true);
    audio_->shutdown();
    EXPECT_FALSE(audio_->hasDevice());
    audio_->playMusic("sounds/MainUI.ogg", true);
    audio_->playEffect("sounds/Click_01.ogg");
    audio_->shutdown();
}

// The window opens the device only after its first frame: what the game preloaded and played
// before then is loaded and plays once the device is there, as if it had been open all along.
TEST(UnopenedAudio, PreloadsAndTheTrackAskedForMeanwhileCarryOverToTheDevice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    vx::TextureCache::shared().setResourceRoot(VX_TEST_RESOURCES);
    auto audio = vx::SdlAudio::unopened();
    audio->preloadEffect("sounds/Click_01.ogg");
    audio->preloadMusic("sounds/MainUI.ogg");
    audio->setMusicVolume(0.5f);
    audio->playMusic("sounds/MainUI.ogg", true);
    audio->pauseMusic();
    EXPECT_FALSE(audio->hasDevice());
    EXPECT_FALSE(audio->isMusicPlaying());
    testing::internal::CaptureStderr();
    audio->openDevice();
    audio->openDevice();  // once only
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(audio->hasDevice());
    EXPECT_FALSE(audio->isMusicPlaying()) << "paused before the device opened, paused after";
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(audio->currentMusic(), "sounds/MainUI.ogg");
    EXPECT_EQ(audio->trackStarts(), 1u);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 0.5f);
    audio.reset();
    ::unsetenv("SDL_AUDIODRIVER");
}

// No driver at all, or a driver whose device will not open (the disk device, into a folder that
// does not exist): one line, the state kept, and SDL's audio let go by shutdown at the latest.
TEST(UnopenedAudio, NoDeviceIsOneLineAndTheStateStays) {
    for (const char* driver : {"no-such-driver", "disk"}) {
        SCOPED_TRACE(driver);
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        ::setenv("SDL_DISKAUDIOFILE", "/nonexistent-folder/mix.raw", 1);
        auto audio = vx::SdlAudio::unopened();
        audio->playMusic("sounds/MainUI.ogg", true);
        testing::internal::CaptureStderr();
        audio->openDevice();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_FALSE(audio->hasDevice());
        EXPECT_TRUE(audio->isMusicPlaying());
        audio->shutdown();
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
    }
}

// Until its device opens (and for good when there is none) it plays nothing and keeps the state.
TEST(SdlAudioWithoutDevice, KeepsTheState) {
    auto audio = vx::SdlAudio::unopened();
    EXPECT_FALSE(audio->hasDevice());
    audio->playMusic("sounds/MainUI.ogg", true);
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->setEffectVolume(0.25f);
    EXPECT_FLOAT_EQ(audio->getEffectVolume(), 0.25f);
}

// SDL's disk device writes the finished mix to a file, so the real mixer's output can be read
// back: the level music at full volume with the explosions of a whole bomb salvo landing at once.
TEST(SdlAudioMix, ASalvoOverTheMusicNeverClips) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("vantorix-mix-" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);  // about twenty times faster than real time
    vx::TextureCache::shared().setResourceRoot(VX_TEST_RESOURCES);
    std::unique_ptr<vx::SdlAudio> audio = vx::SdlAudio::open();
    ASSERT_TRUE(audio->hasDevice());
    EXPECT_TRUE(audio->limitsTheMix());
    audio->setMusicVolume(1);
    audio->setEffectVolume(1);
    for (const char* effect : {"sounds/Explode01.ogg", "sounds/Explode02.ogg", "sounds/Fire01.ogg"}) {
        audio->preloadEffect(effect);
    }
    audio->playMusic("sounds/Level01.ogg", true);
    for (int i = 0; i < 10; ++i) {
        audio->playEffect(i % 2 ? "sounds/Explode01.ogg" : "sounds/Explode02.ogg");
        audio->playEffect("sounds/Fire01.ogg");
    }
    // One second of stereo floats holds the whole salvo's onset; a loaded two-core machine under the
    // sanitizers may take far longer than real time to mix it, so wait up to a minute.
    const std::uintmax_t wanted = 44100 * 2 * sizeof(float);
    for (int wait = 0; wait < 6000; ++wait) {
        std::error_code error;
        if (std::filesystem::file_size(file, error) >= wanted && !error) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    audio.reset();
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) ::unsetenv(name);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    ASSERT_GE(bytes.size(), wanted);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    float peak = 0;
    int clipped = 0;
    for (float s : samples) {
        peak = std::max(peak, std::fabs(s));
        clipped += std::fabs(s) >= 1.0f;
    }
    EXPECT_EQ(clipped, 0);
    EXPECT_GT(peak, 0.5f);  // the salvo is there, loud
}

}  // namespace
