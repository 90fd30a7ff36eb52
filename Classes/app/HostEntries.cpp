#include "app/HostEntries.h"

#include "data/CGlobalData.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Notices.h"
#include "engine/Texture.h"

#include "app/GameApplication.h"
#include "app/StartScene.h"

namespace {

void* javaVm = nullptr;
// Deliberately not a static object: it must not be torn down after the services it uses at exit.
GameApplication* application = nullptr;

}  // namespace

int hostLibraryLoaded(void* vm) {
    javaVm = vm;
    return kHostInterfaceVersion;
}

void* hostJavaVm() {
    return javaVm;
}

void hostRendererInitialised(int width, int height) {
    if (!application) {
        vx::Director::shared().setFrameViewport(
            {0, 0, static_cast<float>(width), static_cast<float>(height)});
        application = new GameApplication();
        application->launch();
        return;
    }
    // A fresh context holds none of our textures: decode them again so renderers upload anew.
    vx::TextureCache::shared().reloadAll();
    vx::Notices::shared().post("event_come_to_foreground");
}

std::string hostStartProblem() {
    return StartScene::problem();
}

void hostPrepareNextGame() {
    vx::Director& director = vx::Director::shared();
    const int language = director.getLanguage();
    director.reset();
    director.setLanguage(language);
    vx::FrameCache::shared().removeAll();
    vx::TextureCache::shared().removeAll();
    CGlobalData::readAfresh();
}

void hostShutdown() {
    delete application;
    application = nullptr;
}
