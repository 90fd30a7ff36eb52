/*
 * Wraps the plane selection layer in a scene, which is returned empty if the layer cannot be
 * created.
 */
#include "menus/CSelectScene.h"

#include "engine/Object.h"
#include "engine/Scene.h"
#include "menus/CSelectLayer.h"

vx::Scene* CSelectScene::create() {
    vx::Scene* scene = vx::Scene::create("CSelectScene");
    if (auto* layer = vx::create<CSelectLayer>()) scene->addChild(layer);
    return scene;
}
