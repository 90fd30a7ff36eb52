/*
 * Binds the app's life cycle to the engine. The constructor publishes the instance, launch sets up
 * the director before it runs the loading scene, and the background and foreground calls stop and
 * restart the frame loop and the music together. Destruction shuts the audio service down.
 */
#include "app/GameApplication.h"

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Notices.h"

#include "app/Music.h"
#include "app/SaveNotice.h"
#include "app/StartScene.h"

namespace {
constexpr float kDesignWidth = 480.0f;
constexpr float kDesignHeight = 800.0f;
}  // namespace

GameApplication* GameApplication::instance_ = nullptr;

GameApplication::GameApplication() {
    instance_ = this;
}

GameApplication::~GameApplication() {
    vx::Audio::get().shutdown();
    // Cleared only by the object that is published: if a later one has taken the pointer over, it
    // stays.
    if (instance_ == this) instance_ = nullptr;
}

GameApplication* GameApplication::shared() {
    return instance_;
}

bool GameApplication::launch() {
    vx::Director& director = vx::Director::shared();
    director.setDesignSize({kDesignWidth, kDesignHeight});
    director.setAnimationInterval(kFrameSeconds);
    director.runWithScene(StartScene::scene());
    director.setOverlay(SaveNotice::create());
    return true;
}

void GameApplication::enterBackground() {
    vx::Director::shared().stopAnimation();
    Music::pauseBackgroundMusic();
}

void GameApplication::enterForeground() {
    vx::Director::shared().startAnimation();
    Music::resumeBackgroundMusic();
    // Whoever must react to the return (a running battle pauses) hears it now, music resumed first.
    vx::Notices::shared().post("event_come_to_foreground");
}
