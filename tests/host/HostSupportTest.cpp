// The desktop host's lookups: where the profile lives, whether the content is there, and the
// host methods it offers the game.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ContentCheck.h"
#include "ResourceLocation.h"
#include "HostMethods.h"
#include "WindowIcon.h"
#include "app/AtlasList.h"
#include "app/HostCalls.h"
#include "engine/HostBridge.h"
#include "engine/Texture.h"

namespace {

// The cache resolves the picture's name against its resource root, so the root is set first. The
// null check is an ASSERT because the size checks read through the pointer.
TEST(WindowIcon, IsTheLargestGeneratedIcon) {
    vx::TextureCache::shared().setResourceRoot(VX_TEST_RESOURCES);
    const vx::Texture* icon = vx::TextureCache::shared().addImage(kWindowIconPicture);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width(), 256);
    EXPECT_EQ(icon->height(), 256);
}

// Every test starts from a small made-up content folder that passes, then damages one file at a
// time, so a reported problem can only come from that damage.
class ContentCheck : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        // Clearing it first drops what a killed run with the same id left behind.
        root_ = std::filesystem::temp_directory_path() / ("vantorix-content-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        write(kLoadingBackground, std::string("\xff\xd8\xff\xe0 jpeg", 9));
        for (const char* texture : kLoadingTextures)
            write(texture, std::string("\x89PNG\r\n\x1a\n rest", 13));
        for (const AtlasFiles& atlas : kLoadingFrameLists) write(atlas.frameList, "<plist/>");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    void write(const std::string& name, const std::string& bytes) {
        const auto path = root_ / name;
        // A name such as "UI/UI.plist" has a folder of its own, which ofstream would not create.
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes can be read back
        // at once. An existing file is replaced, which is how a test empties or repairs one.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::filesystem::path root_;
};

TEST_F(ContentCheck, CompleteContentPasses) {
    EXPECT_EQ(contentProblem(root_.string()), "");
}

TEST_F(ContentCheck, NamesTheFolderTheFileAndTheWayToBuildIt) {
    std::filesystem::remove(root_ / "UI/UI.plist");
    const std::string missing = contentProblem(root_.string());
    EXPECT_NE(missing.find(root_.string()), std::string::npos) << missing;
    EXPECT_NE(missing.find("\"UI/UI.plist\" is missing"), std::string::npos) << missing;
    EXPECT_NE(missing.find("package vantorix-data"), std::string::npos) << missing;
    EXPECT_EQ(missing.find('\n'), std::string::npos);

    // Put back first, or the missing list could be reported in place of the damaged picture.
    write("UI/UI.plist", "<plist/>");
    write("cloud/Cloud.png", "GIF89a this is no png");
    EXPECT_NE(contentProblem(root_.string()).find("\"cloud/Cloud.png\" is not a valid picture"),
              std::string::npos);

    write("cloud/Cloud.png", "");
    EXPECT_NE(contentProblem(root_.string()).find("\"cloud/Cloud.png\" is empty"), std::string::npos);
}

// A build folder (it has CMakeCache.txt) is told how to build its content; any other Resources
// folder, an installed or copied game's, which package holds it.
TEST_F(ContentCheck, TellsABuildTreeToBuildAndAnInstalledGameWhichPackage) {
    // This folder is never created: only its path and the CMakeCache.txt beside it can decide the
    // hint.
    const std::string resources = (root_ / "Resources").string();
    EXPECT_EQ(contentBuildHint(resources).find("cmake"), std::string::npos) << contentBuildHint(resources);
    EXPECT_NE(contentBuildHint(resources).find("vantorix-data"), std::string::npos);
    write("CMakeCache.txt", "");
    // The trailing slash matters: parent_path() of "x/Resources/" is "x/Resources", not "x", so
    // the slash must not hide the build folder.
    EXPECT_EQ(contentBuildHint(resources + "/"), "build it with: cmake --build " + root_.string() + " --target content");
    // One build tree among the searched places is enough to keep the package out of the message.
    EXPECT_EQ(notFoundMessage({"", {"/nowhere/Resources", resources}}).find("vantorix-data"), std::string::npos);
}

TEST(ContentCheckOfBuild, TheGeneratedContentPasses) {
    EXPECT_EQ(contentProblem(VX_TEST_RESOURCES), "");
}

TEST(HostMethods, OffersTheFourMethodsAndExitReachesTheProgram) {
    // The bridge is shared by the whole process, so methods registered earlier are dropped before
    // this test registers its own.
    vx::HostBridge::shared().clear();
    bool exitAsked = false;
    registerHostMethods([&] { exitAsked = true; });
    for (const char* name : {"startGame", "rateGame", "moreGame", "exitGame"}) {
        EXPECT_NE(vx::HostBridge::shared().find(kHostClassPath, name, "()V"), nullptr) << name;
    }
    testing::internal::CaptureStderr();
    EXPECT_TRUE(callHostMethod("startGame"));
    EXPECT_FALSE(exitAsked);
    EXPECT_TRUE(callHostMethod("exitGame"));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(exitAsked);
    EXPECT_EQ(printed, "vantorix: host method startGame called\nvantorix: host method exitGame called\n");
    // The registered callback holds a reference to the local exitAsked, so it must be gone before
    // the test returns.
    vx::HostBridge::shared().clear();
}

}  // namespace
