// The application shell end to end on the generated content: host entries, the loading screen,
// the fade to the main menu and the app's lifecycle.
#include <gtest/gtest.h>

#include "ContentCopy.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include "app/AtlasList.h"
#include "app/GameApplication.h"
#include "app/HostEntries.h"
#include "app/Music.h"
#include "battle/CGameScene.h"
#include "data/CGlobalData.h"
#include "engine/Audio.h"
#include "menus/CMainUIScene.h"
#include "menus/CMissionScene.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/FrameCache.h"
#include "engine/Notices.h"
#include "engine/Scene.h"
#include "engine/Store.h"
#include "engine/Texture.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kStepLimit = 20000;  // about 20 s of real time with the pauses below

std::string runningSceneName() {
    const vx::Scene* scene = vx::Director::shared().getRunningScene();
    return scene ? scene->getName() : "";
}

bool sameQuads(const vx::DrawList& a, const vx::DrawList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const vx::Quad &p = a.quads()[i], &q = b.quads()[i];
        if (p.texture != q.texture || !(p.color == q.color)) return false;
        for (int c = 0; c < 4; ++c) {
            if (!(p.corners[c].position == q.corners[c].position) || p.corners[c].u != q.corners[c].u ||
                p.corners[c].v != q.corners[c].v) {
                return false;
            }
        }
    }
    return true;
}

vx::DrawList frame() {
    vx::DrawList list;
    vx::Director::shared().draw(list);
    return list;
}

class ApplicationFlow : public testing::Test {
  protected:
    void SetUp() override {
        auto audio = std::make_unique<vx::NullAudio>();
        audio_ = audio.get();
        vx::Audio::install(std::move(audio));
        vx::Director::shared().reset();
        vx::FrameCache::shared().removeAll();
        vx::TextureCache::shared().setResourceRoot(VX_TEST_RESOURCES);
        vx::TextureCache::shared().removeAll();
        vx::Notices::shared().clear();
        profileDir_ = std::filesystem::temp_directory_path() /
                      ("vantorix-app-" + std::to_string(::getpid()) + "-" +
                       testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(profileDir_);
        vx::Store::shared().setPath((profileDir_ / "profile.xml").string());
        // Each test's game reads its own profile, as a fresh process would.
        CGlobalData::readAfresh();
    }

    void TearDown() override {
        hostShutdown();
        vx::Director::shared().reset();
        vx::TextureCache::shared().waitForLoader();
        vx::TextureCache::shared().deliverCompletions();
        vx::FrameCache::shared().removeAll();
        vx::TextureCache::shared().removeAll();
        vx::Audio::install(std::make_unique<vx::NullAudio>());
        std::filesystem::remove_all(profileDir_);
    }

    // Steps like a real frame loop, letting the loader thread run in between; the number of steps
    // taken, or -1 when `done` never held.
    int stepUntil(const std::function<bool()>& done, const std::function<void()>& beforeEachStep = {}) {
        for (int i = 0; i < kStepLimit; ++i) {
            if (done()) return i;
            if (beforeEachStep) beforeEachStep();
            vx::Director::shared().step(kStep);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done() ? kStepLimit : -1;
    }

    static bool fadeRunning() { return vx::Director::shared().isInTransition(); }
    static bool menuSettled() { return runningSceneName() == "CMainUIScene" && !fadeRunning(); }

    // Steps from the start of the fade to the settled menu, the app spending `background` steps in
    // the background `into` steps after the fade began.
    int stepsThroughFade(int into, int background) {
        hostRendererInitialised(480, 800);
        EXPECT_GE(stepUntil(fadeRunning), 0);
        if (audio_->currentMusic().empty()) Music::playMainUIBgMusic();
        int active = 0;
        for (; active < into; ++active) vx::Director::shared().step(kStep);

        if (background > 0) {
            vx::Director& director = vx::Director::shared();
            const vx::DrawList before = frame();
            const auto framesBefore = director.getFrameCount();
            const std::string music = audio_->currentMusic();
            GameApplication::shared()->enterBackground();
            EXPECT_TRUE(audio_->isMusicPaused());
            EXPECT_FALSE(audio_->isMusicPlaying());
            for (int i = 0; i < background; ++i) director.step(kStep);
            EXPECT_EQ(director.getFrameCount(), framesBefore);
            EXPECT_TRUE(sameQuads(frame(), before)) << "the picture moved in the background";
            EXPECT_TRUE(fadeRunning());

            const std::size_t noticesBefore = vx::Notices::shared().history().size();
            GameApplication::shared()->enterForeground();
            const auto& notices = vx::Notices::shared().history();
            EXPECT_EQ(notices.size(), noticesBefore + 1);
            EXPECT_EQ(notices.empty() ? "" : notices.back(), "event_come_to_foreground")
                << "a running battle pauses on hearing it";
            EXPECT_TRUE(audio_->isMusicPlaying());
            EXPECT_EQ(audio_->currentMusic(), music);
            EXPECT_TRUE(sameQuads(frame(), before));
        }
        const int rest = stepUntil(menuSettled);
        EXPECT_GE(rest, 0);
        return active + rest;
    }

    vx::NullAudio* audio_ = nullptr;
    std::filesystem::path profileDir_;
};

TEST_F(ApplicationFlow, LaterRendererInitialisationsKeepTheApplicationAndTheScene) {
    int fakeVm = 0;
    EXPECT_EQ(hostLibraryLoaded(&fakeVm), 0x00010004);
    EXPECT_EQ(hostJavaVm(), &fakeVm);
    EXPECT_EQ(GameApplication::shared(), nullptr);

    hostRendererInitialised(480, 800);
    GameApplication* app = GameApplication::shared();
    ASSERT_NE(app, nullptr);
    vx::Scene* loading = vx::Director::shared().getRunningScene();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getName(), "StartScene");

    // The context is lost and made again, twice, while loading runs.
    hostRendererInitialised(480, 800);
    hostRendererInitialised(720, 1200);
    EXPECT_EQ(GameApplication::shared(), app);
    EXPECT_EQ(vx::Director::shared().getRunningScene(), loading);
    EXPECT_EQ(vx::Director::shared().frameViewport(), vx::Rect(0, 0, 480, 800));
    vx::Director::shared().step(kStep);
    EXPECT_EQ(vx::Director::shared().getRunningScene(), loading);

    // And once more on the main menu.
    ASSERT_GE(stepUntil(menuSettled), 0);
    vx::Scene* menu = vx::Director::shared().getRunningScene();
    hostRendererInitialised(480, 800);
    vx::Director::shared().step(kStep);
    EXPECT_EQ(GameApplication::shared(), app);
    EXPECT_EQ(vx::Director::shared().getRunningScene(), menu);
    EXPECT_FALSE(fadeRunning());

    int notices = 0;
    for (const std::string& name : vx::Notices::shared().history())
        notices += name == "event_come_to_foreground";
    EXPECT_EQ(notices, 3);

    // The application's end shuts the audio service down.
    hostShutdown();
    EXPECT_EQ(GameApplication::shared(), nullptr);
    ASSERT_FALSE(audio_->calls().empty());
    EXPECT_EQ(audio_->calls().back().op, "shutdown");
}

TEST_F(ApplicationFlow, TheMenuComesOnlyAfterEveryTextureWithTheListsRegisteredFirst) {
    testing::internal::CaptureStderr();
    hostRendererInitialised(480, 800);

    // Until the fade starts: the loading screen alone, and no list registered.
    const int untilFade = stepUntil(fadeRunning, [] {
        EXPECT_EQ(runningSceneName(), "StartScene");
        for (const AtlasFiles& atlas : kLoadingFrameLists) {
            EXPECT_FALSE(vx::FrameCache::shared().isListLoaded(atlas.frameList)) << atlas.frameList;
        }
    });
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_GE(untilFade, 0) << "loading never finished";

    // The fade has just started: every texture is in, and all 13 lists are registered.
    for (const char* texture : kLoadingTextures) {
        EXPECT_NE(vx::TextureCache::shared().get(texture), nullptr) << texture;
    }
    for (const AtlasFiles& atlas : kLoadingFrameLists) {
        EXPECT_TRUE(vx::FrameCache::shared().isListLoaded(atlas.frameList)) << atlas.frameList;
    }
    EXPECT_FALSE(vx::FrameCache::shared().isListLoaded("level/Level04.plist"));  // the battle's to register
    EXPECT_EQ(runningSceneName(), "StartScene");

    std::size_t lines = 0;
    for (std::size_t at = log.find("loadingCallBack\n"); at != std::string::npos;
         at = log.find("loadingCallBack\n", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 13u);

    // The 2.0 s fade: the menu takes over at its middle and stands alone at its end.
    const int toMenu = stepUntil([] { return runningSceneName() == "CMainUIScene"; });
    EXPECT_NEAR(toMenu, 60, 1);
    const int toEnd = stepUntil([] { return !fadeRunning(); });
    EXPECT_NEAR(toMenu + toEnd, 120, 1);
}

// The loading screen still loads all 14 atlases, but only the menus' reach the renderer; a battle
// holds only its own (the menus' are released, from the driver too) and the menus get theirs back
// after it. Frames keep pointing at the same textures throughout.
TEST_F(ApplicationFlow, EachSceneHoldsOnlyTheAtlasesItDrawsAndTheNextGetsItsOwnBack) {
    vx::TextureCache& cache = vx::TextureCache::shared();
    std::vector<std::string> uploads, forgotten;
    cache.setUploader(
        [&](const vx::Texture& t) {
            uploads.push_back(t.path());
            cache.uploaded(t);
        },
        [&](const vx::Texture& t) { forgotten.push_back(t.path()); });
    const auto uploadedSince = [&](std::size_t from, const char* name) {
        return std::count(uploads.begin() + static_cast<long>(from), uploads.end(), name) > 0;
    };
    testing::internal::CaptureStderr();
    hostRendererInitialised(480, 800);
    ASSERT_GE(stepUntil(menuSettled), 0);
    testing::internal::GetCapturedStderr();

    const std::vector<std::string> menus = {"UI/UI.png", "UI/UI_3.png", "player/Player.png"};
    const std::vector<std::string> battleOnly = {"army/Army.png",       "bullet/Bullet.png", "cloud/Cloud.png",
                                                 "effect/Effect.png",   "enemy/NPC_Plane.png", "item/Item.png",
                                                 "level/Level01.png"};
    for (const char* texture : kLoadingTextures) EXPECT_NE(cache.get(texture), nullptr) << texture;
    for (const std::string& name : menus) EXPECT_FALSE(cache.isReleased(name)) << name;
    for (const std::string& name : battleOnly) {
        EXPECT_TRUE(cache.isReleased(name)) << name;
        EXPECT_FALSE(uploadedSince(0, name.c_str())) << name << " uploaded for the menu";
    }
    EXPECT_TRUE(cache.isReleased("MainBG.jpg"));   // the loading screen's own, gone with it
    EXPECT_TRUE(cache.isReleased("UI/UI_2.png"));  // the briefings', until level selection
    vx::SpriteFrame* enemy = vx::FrameCache::shared().frame("NPC_Plane01_0001.png");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->texture(), cache.get("enemy/NPC_Plane.png"));

    // The first level's battle: map 1, so Level02 to Level04 stay out.
    CGlobalData* data = CGlobalData::getSingleton();
    data->setSelectedPlayerID(0);
    data->setLevelID(0);
    const std::size_t beforeBattle = uploads.size();
    vx::Director::shared().replaceScene(CGameScene::create());
    for (const std::string& name : battleOnly) EXPECT_TRUE(cache.isReleased(name)) << name << " before the battle enters";
    vx::Director::shared().step(kStep);
    ASSERT_EQ(runningSceneName(), "CGameScene");
    for (const std::string& name : battleOnly) {
        EXPECT_FALSE(cache.isReleased(name)) << name;
        EXPECT_TRUE(uploadedSince(beforeBattle, name.c_str())) << name;
    }
    for (const char* name : {"UI/UI.png", "UI/UI_2.png", "level/Level02.png", "level/Level03.png",
                             "level/Level04.png"}) {
        EXPECT_TRUE(cache.isReleased(name)) << name;
    }
    EXPECT_GT(std::count(forgotten.begin(), forgotten.end(), "UI/UI.png"), 0);
    EXPECT_FALSE(cache.isReleased("UI/UI_3.png"));  // the HUD's
    EXPECT_FALSE(cache.isReleased("player/Player.png"));
    EXPECT_EQ(enemy->texture(), cache.get("enemy/NPC_Plane.png"));
    for (int i = 0; i < 30; ++i) vx::Director::shared().step(kStep);

    // Back to the briefing: its atlases come back before its first frame, the battle's go.
    const std::size_t beforeBriefing = uploads.size();
    vx::Director::shared().replaceScene(CMissionScene::create());
    vx::Director::shared().step(kStep);
    ASSERT_EQ(runningSceneName(), "CMissionScene");
    EXPECT_TRUE(uploadedSince(beforeBriefing, "UI/UI.png"));
    EXPECT_TRUE(uploadedSince(beforeBriefing, "UI/UI_2.png"));
    for (const std::string& name : menus) EXPECT_FALSE(cache.isReleased(name)) << name;
    EXPECT_FALSE(cache.isReleased("UI/UI_2.png"));
    for (const std::string& name : battleOnly) EXPECT_TRUE(cache.isReleased(name)) << name;
    // And on to the main menu, which draws no briefing.
    vx::Director::shared().replaceScene(CMainUIScene::create());
    vx::Director::shared().step(kStep);
    ASSERT_EQ(runningSceneName(), "CMainUIScene");
    EXPECT_TRUE(cache.isReleased("UI/UI_2.png"));
    for (const std::string& name : menus) EXPECT_FALSE(cache.isReleased(name)) << name;
    cache.setUploader({});
}

// Damaged content used to reach the main menu with an atlas missing and frames skipped, and nobody
// told. An atlas of the loading list that cannot be used ends the start, naming the file and why.
enum class Damage { Empty, Truncated, JpegInstead, OnePixel, HugeHeader, EmptyList };
struct DamageCase {
    const char* what;
    const char* file;
    Damage damage;
    const char* reason;  // a word of the reason the problem gives
};

const DamageCase kDamages[] = {
    {"empty picture", "UI/UI.png", Damage::Empty, "empty file"},
    {"truncated picture", "UI/UI.png", Damage::Truncated, "cannot decode"},
    {"JPEG where a PNG belongs", "army/Army.png", Damage::JpegInstead, "outside"},
    {"1x1 picture", "item/Item.png", Damage::OnePixel, "outside"},
    // 1 GB decoded, small enough for the decoder's own limit.
    {"16000x16000 picture", "UI/UI_2.png", Damage::HugeHeader, "16000x16000"},
    {"empty frame list", "cloud/Cloud.plist", Damage::EmptyList, "not loaded"},
};

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The generated content with one file damaged.
void writeDamagedCopy(const std::filesystem::path& folder, const DamageCase& c) {
    namespace fs = std::filesystem;
    vxtest::linkContentCopy(VX_TEST_RESOURCES, folder);
    const fs::path file = folder / c.file;
    const std::string original = bytesOf(file);
    std::string bytes;
    switch (c.damage) {
        case Damage::Empty:
        case Damage::EmptyList:
            break;
        case Damage::Truncated:
            bytes = original.substr(0, original.size() / 2);
            break;
        case Damage::JpegInstead:
            bytes = bytesOf(folder / kLoadingBackground);
            break;
        case Damage::OnePixel:
            bytes = std::string(
                "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00"
                "\x00\x00\x01\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78"
                "\x9c\x63\xf8\xcf\xc0\xf0\x1f\x00\x05\x00\x01\xff\x89\x99\x3d\x1d\x00\x00\x00\x00\x49"
                "\x45\x4e\x44\xae\x42\x60\x82",
                70);
            break;
        case Damage::HugeHeader:
            bytes = original;
            bytes.replace(16, 8, std::string("\x00\x00\x3e\x80\x00\x00\x3e\x80", 8));
            break;
    }
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST_F(ApplicationFlow, AnAtlasThatCannotBeUsedEndsTheStartNamingItAndWhy) {
    for (const DamageCase& c : kDamages) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const std::filesystem::path content = profileDir_ / "content";
        writeDamagedCopy(content, c);
        vx::TextureCache::shared().setResourceRoot(content.string());

        testing::internal::CaptureStderr();
        hostRendererInitialised(480, 800);
        bool menuSeen = false;
        const int steps = stepUntil([] { return vx::Director::shared().hasEnded(); },
                                    [&] { menuSeen = menuSeen || runningSceneName() == "CMainUIScene"; });
        testing::internal::GetCapturedStderr();

        EXPECT_GE(steps, 0) << "the start went on";
        EXPECT_FALSE(menuSeen);
        const std::string problem = hostStartProblem();
        EXPECT_NE(problem.find(c.file), std::string::npos) << problem << " (" << c.what << ")";
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    }
    // A sound start after a failed one says nothing of the old problem.
    TearDown();
    SetUp();
    hostRendererInitialised(480, 800);
    ASSERT_GE(stepUntil(menuSettled), 0);
    EXPECT_EQ(hostStartProblem(), "");
}

// A save that cannot reach the disk used to be told on stderr only; the player saw nothing.
TEST_F(ApplicationFlow, ProgressThatCannotBeSavedIsToldOnScreen) {
    enum class Fault { None, FolderAtThePath, FileInsteadOfFolder, AnotherGameHoldsIt };
    struct Case {
        const char* what;
        Fault fault;
    };
    const Case cases[] = {
        {"a sound profile", Fault::None},
        {"a folder at the profile's path", Fault::FolderAtThePath},
        {"a file where the profile's folder should be (as a read-only or full disk fails)",
         Fault::FileInsteadOfFolder},
        {"another running game holds the profile", Fault::AnotherGameHoldsIt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        std::filesystem::path profile = profileDir_ / "profile.xml";
        vx::Store other(vx::Store::Sharing::Exclusive);
        switch (c.fault) {
            case Fault::None:
                break;
            case Fault::FolderAtThePath:
                std::filesystem::create_directories(profile);
                break;
            case Fault::FileInsteadOfFolder:
                std::ofstream(profileDir_ / "blocker") << "a file";
                profile = profileDir_ / "blocker" / "profile.xml";
                break;
            case Fault::AnotherGameHoldsIt:
                other.setPath(profile.string());
                other.setInt("held", 1);
                ASSERT_TRUE(other.flush());
                break;
        }
        vx::Store::shared().setPath(profile.string());
        testing::internal::CaptureStderr();
        hostRendererInitialised(480, 800);
        ASSERT_GE(stepUntil(menuSettled), 0);
        for (int i = 0; i < 5; ++i) vx::Director::shared().step(kStep);
        testing::internal::GetCapturedStderr();

        std::size_t noticeQuads = 0;
        const vx::DrawList drawn = frame();
        for (const vx::Quad& quad : drawn.quads()) {
            noticeQuads += quad.texture && quad.texture->path() == "UI/EN_NotSaving.png";
        }
        EXPECT_EQ(noticeQuads, c.fault == Fault::None ? 0u : 1u);
    }
}

TEST_F(ApplicationFlow, TheBackgroundDuringTheFadeResumesExactlyWhereItWas) {
    const int uninterrupted = stepsThroughFade(0, 0);
    TearDown();
    SetUp();
    // Into the fade's first half, a long stay in the background, then back.
    const int interrupted = stepsThroughFade(30, 600);
    EXPECT_EQ(interrupted, uninterrupted);
}

}  // namespace
