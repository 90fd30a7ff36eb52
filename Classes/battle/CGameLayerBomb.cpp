// The held item's HUD icon and the super-bomb button.
#include <cstdio>

#include "battle/CGameLayer.h"
#include "battle/CSuperBomb.h"
#include "data/CGlobalData.h"
#include "engine/Actions.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "projectiles/CItemSprite.h"

namespace {

constexpr int kSalvoSize = 10;
constexpr float kSalvoInterval = 0.1f;
constexpr float kFullGauge = 99.0f;

}  // namespace

void CGameLayer::setHoldItem(ITEM_KINDS kind) {
    // Other kinds leave the last picture shown; the HUD refresh hides the icon for ITEM_NONE.
    if (!CItemSprite::isHoldable(kind)) return;
    char picture[64];
    std::snprintf(picture, sizeof picture, CItemSprite::framePattern(kind), 1);
    hud.holdItemIcon->setDisplayFrameByName(picture);
    hud.holdItemIcon->setVisible(true);
}

void CGameLayer::fireBombCallback(vx::Node* /*sender*/) {
    if (!(hud.bombGauge->getPercentage() > kFullGauge)) return;
    std::vector<vx::ActionPtr> salvo;
    for (int i = 0; i < kSalvoSize; ++i) {
        if (i > 0) salvo.push_back(vx::delay(kSalvoInterval));
        salvo.push_back(vx::callFunc(this, &CGameLayer::fireSuperBomb));
    }
    runAction(vx::sequence(std::move(salvo)));
    CGlobalData::getSingleton()->resetBombPercentage();
    // The gauge is refreshed only at the frame's end, and not at all once the level is won: left
    // full, it would let the button fire again.
    hud.bombGauge->setPercentage(0.0f);
}

void CGameLayer::fireSuperBomb() {
    if (CSuperBomb* bomb = CSuperBomb::createSuperBomb()) addChild(bomb, battle_depth::kSuperBomb);
}
