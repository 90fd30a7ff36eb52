/*
 * Wraps one CLevelLayer in a new scene; if the layer cannot be created, the scene is returned
 * empty.
 */
#include "menus/CLevelScene.h"

#include "engine/Object.h"
#include "engine/Scene.h"
#include "menus/CLevelLayer.h"

vx::Scene* CLevelScene::create() {
    vx::Scene* scene = vx::Scene::create("CLevelScene");
    if (auto* layer = vx::create<CLevelLayer>()) scene->addChild(layer);
    return scene;
}
