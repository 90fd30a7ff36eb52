/*
 * Tests three shared services: named notices, a table of host methods, and the audio backend. The
 * callbacks handed to them capture test locals by reference, so the fixtures empty the shared
 * Notices and HostBridge after each test; otherwise a later post or call could run a lambda whose
 * variables are gone. The two audio tests run one helper against a local SilentAudio and against
 * the installed NullAudio, so both must track the same music state.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/HostBridge.h"
#include "engine/Notices.h"

namespace vx::test {
namespace {

class NoticesTest : public ::testing::Test {
  protected:
    void TearDown() override { notices.clear(); }
    Notices& notices = Notices::shared();
    std::vector<std::string> heard;
};

TEST_F(NoticesTest, ObserversHearTheirNoticeInSubscriptionOrder) {
    int a = 0, b = 0;
    // The addresses of a and b serve only as observer keys; the integers are never read. Key b
    // subscribes under two names, and removing a must leave its subscriptions alone.
    notices.observe("event_come_to_foreground", &a, [&] { heard.push_back("a"); });
    notices.observe("other", &b, [&] { heard.push_back("other"); });
    notices.observe("event_come_to_foreground", &b, [&] { heard.push_back("b"); });
    notices.post("event_come_to_foreground");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(notices.history(), (std::vector<std::string>{"event_come_to_foreground"}));
    notices.removeObserver(&a);
    notices.post("event_come_to_foreground");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(NoticesTest, AnObserverMayRemoveItselfOrOthersAndSubscribeNewOnesWhileCalled) {
    int self = 0, victim = 0, late = 0;
    // The callback goes on using its captures after removing its own entry, so post() has to keep
    // the closure alive until it returns. The victim was subscribed before the post, yet stays
    // silent because it is gone when its turn comes.
    notices.observe("n", &self, [&] {
        heard.push_back("self");
        notices.removeObserver(&self);
        notices.removeObserver(&victim);
        for (int i = 0; i < 50; ++i) notices.observe("n", &late, [&] { heard.push_back("late"); });
    });
    notices.observe("n", &victim, [&] { heard.push_back("victim"); });
    notices.post("n");
    EXPECT_EQ(heard, (std::vector<std::string>{"self"}));  // the newcomers hear the next one
    heard.clear();
    notices.post("n");
    // One key may hold many subscriptions to the same name: fifty under late, with self and victim
    // gone, give exactly 50 calls.
    EXPECT_EQ(heard.size(), 50u);
    EXPECT_EQ(heard.front(), "late");
}

class HostBridgeTest : public ::testing::Test {
  protected:
    void TearDown() override { bridge.clear(); }
    HostBridge& bridge = HostBridge::shared();
    const std::string host = "com/quorix/tvbnwqep/Vantorix";
};

TEST_F(HostBridgeTest, FailedLookupIsReportedAndNothingIsCalled) {
    int started = 0;
    // "()V" is the JNI signature for no arguments and no result. callStatic uses it when no
    // signature is passed, and lookup needs class, method and signature to match, so "(I)V" below
    // fails.
    bridge.registerMethod(host, "startGame", "()V", [&] { ++started; });
    EXPECT_NE(bridge.find(host, "startGame", "()V"), nullptr);
    EXPECT_TRUE(bridge.callStatic(host, "startGame"));
    EXPECT_EQ(started, 1);

    EXPECT_EQ(bridge.find(host, "exitGame", "()V"), nullptr);
    EXPECT_FALSE(bridge.callStatic(host, "exitGame"));
    EXPECT_FALSE(bridge.callStatic(host, "startGame", "(I)V"));
    EXPECT_FALSE(bridge.callStatic("com/other/Host", "startGame"));
    EXPECT_EQ(started, 1);

    bridge.registerMethod(host, "startGame", "()V", [&] { started += 10; });  // replaces, not adds
    EXPECT_TRUE(bridge.callStatic(host, "startGame"));
    // 1 from the first call plus 10 from the replacement; had both functions run, this would be
    // 12.
    EXPECT_EQ(started, 11);
    // An entry registered with an empty function makes callStatic return false instead of invoking
    // it.
    bridge.registerMethod(host, "rateGame", "()V", nullptr);
    EXPECT_FALSE(bridge.callStatic(host, "rateGame"));
}

// Play, pause, resume, volumes out of range, an effect, stop: what both silent services must track.
void expectSilentServiceState(SilentAudio* audio) {
    audio->playMusic("sounds/MainUI.ogg", true);
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(audio->currentMusic(), "sounds/MainUI.ogg");
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_TRUE(audio->isMusicPaused());
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    // Volumes are clamped to 0..1 rather than rejected, so 1.5 reads back as 1 and -2 as 0.
    audio->setMusicVolume(1.5f);
    audio->setEffectVolume(-2.0f);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio->getEffectVolume(), 0.0f);
    audio->playEffect("sounds/Shot.ogg");
    audio->stopMusic(true);
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(audio->currentMusic(), "");
}

TEST(AudioService, SilentBackendTracksTheMusicStateAndNothingElse) {
    SilentAudio audio;
    expectSilentServiceState(&audio);
    audio.pauseMusic();  // nothing playing: nothing to pause
    EXPECT_FALSE(audio.isMusicPaused());
}

TEST(AudioService, NullBackendRecordsEveryCallAndItsState) {
    Audio::install(nullptr);  // back to the recording backend
    auto* audio = dynamic_cast<NullAudio*>(&Audio::get());
    ASSERT_NE(audio, nullptr);
    expectSilentServiceState(audio);

    std::vector<std::string> ops;
    // The helper also calls getters between these operations; the exact list shows that they leave
    // no record.
    for (const auto& c : audio->calls()) ops.push_back(c.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"playMusic", "pauseMusic", "resumeMusic", "setMusicVolume",
                                             "setEffectVolume", "playEffect", "stopMusic"}));
    EXPECT_FLOAT_EQ(audio->calls()[0].value, 1.0f);  // looping
    EXPECT_EQ(audio->calls()[5].file, "sounds/Shot.ogg");
    Audio::install(nullptr);
}

}  // namespace
}  // namespace vx::test
