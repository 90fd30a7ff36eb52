#include "menus/CMainUIScene.h"

#include "app/Music.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "menus/CMainUILayer.h"

namespace {
// Other code finds the menu layer in the running scene by this tag.
constexpr int kMainUILayerTag = 1000;
}  // namespace

vx::Scene* CMainUIScene::create() {
    vx::Scene* scene = vx::Scene::create("CMainUIScene");
    CMainUILayer* layer = vx::create<CMainUILayer>();
    Music::preloadResouse();
    if (layer) scene->addChild(layer, 0, kMainUILayerTag);
    return scene;
}
