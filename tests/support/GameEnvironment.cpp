/*
 * Prepares the shared store, texture cache, frame cache and audio once for a whole test binary,
 * then resets the director and deletes the profile folder at the end. testAudio() hands tests the
 * installed NullAudio, so call it only from SetUp onwards.
 */
#include "GameEnvironment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AtlasList.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Store.h"
#include "engine/Texture.h"

namespace {

vx::NullAudio* installedAudio = nullptr;

class GameEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("vx-game-tests-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        vx::Store::shared().setPath((folder_ / "profile.xml").string());
        vx::TextureCache::shared().setResourceRoot(VX_TEST_RESOURCES);
        for (const AtlasFiles& atlas : kLoadingFrameLists)
            vx::FrameCache::shared().addFrames(atlas.frameList, atlas.texture);
        auto audio = std::make_unique<vx::NullAudio>();
        // Taken before the move below, which leaves `audio` empty.
        installedAudio = audio.get();
        vx::Audio::install(std::move(audio));
    }
    void TearDown() override {
        vx::Director::shared().reset();
        std::error_code ignored;
        // With an error code, a failed removal doesn't throw out of the teardown.
        std::filesystem::remove_all(folder_, ignored);
    }

  private:
    std::filesystem::path folder_;
};

// Registered during static initialisation, ahead of the test run; GoogleTest owns and deletes the
// object.
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GameEnvironment);

}  // namespace

vx::NullAudio& testAudio() {
    return *installedAudio;
}
