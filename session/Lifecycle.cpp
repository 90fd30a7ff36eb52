#include "Lifecycle.h"

#include "app/GameApplication.h"
#include "app/HostEntries.h"
#include "engine/Store.h"
#include "engine/Texture.h"

bool pauseGame() {
    GameApplication* app = GameApplication::shared();
    if (!app) return false;
    app->enterBackground();
    vx::Store::shared().flush();
    return true;
}

bool resumeGame() {
    GameApplication* app = GameApplication::shared();
    if (!app) return false;
    app->enterForeground();
    return true;
}

void shutdownGame() {
    vx::TextureCache::shared().stopLoader();
    hostShutdown();
    // Last, so that whatever the game stores as it ends is on disk too.
    vx::Store::shared().flush();
}
