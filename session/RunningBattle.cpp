/*
 * Finds the battle by looking for a CGameLayer among the running scene's direct children; deeper
 * nodes are not searched.
 */
#include "RunningBattle.h"

#include "battle/CGameLayer.h"
#include "engine/Director.h"
#include "engine/Scene.h"

CGameLayer* runningBattleLayer() {
    const vx::Scene* scene = vx::Director::shared().getRunningScene();
    if (!scene) return nullptr;
    for (vx::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<CGameLayer*>(child)) return layer;
    }
    return nullptr;
}
