/*
 * Builds the battle scene, and returns it empty when no layer is created.
 */
#include "battle/CGameScene.h"

#include "battle/CGameLayer.h"
#include "engine/Scene.h"

vx::Scene* CGameScene::create() {
    vx::Scene* scene = vx::Scene::create("CGameScene");
    if (CGameLayer* layer = CGameLayer::create()) scene->addChild(layer);
    return scene;
}
