/*
 * Builds the scene, then adds its layer; if the layer cannot be created, the scene comes back
 * empty.
 */
#include "menus/CMissionScene.h"

#include "engine/Object.h"
#include "engine/Scene.h"
#include "menus/CMissionLayer.h"

vx::Scene* CMissionScene::create() {
    vx::Scene* scene = vx::Scene::create("CMissionScene");
    if (auto* layer = vx::create<CMissionLayer>()) scene->addChild(layer);
    return scene;
}
