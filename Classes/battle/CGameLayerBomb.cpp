// The held item's HUD icon and the super-bomb button.
#include "battle/CGameLayer.h"
#include "data/CGlobalData.h"
#include "engine/Actions.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

namespace {

constexpr int kSalvoSize = 10;
constexpr float kSalvoInterval = 0.1f;
constexpr float kFullGauge = 99.0f;

// The first picture of a holdable item's animation; null for kinds that cannot be held.
const char* holdItemPicture(ITEM_KINDS kind) {
    switch (kind) {
        case ITEM_FIRE_BALL:
            return "Item_FireBall_01.png";
        case ITEM_IRON_CURTAIN:
            return "Item_IronCurtain_01.png";
        case ITEM_SHIELD:
            return "Item_ShieldTaken_01.png";
        case ITEM_SUPER_GUN:
            return "Item_SuperGun_01.png";
        case ITEM_WINGMAN:
            return "Item_WingMan_01.png";
        default:
            return nullptr;
    }
}

}  // namespace

void CGameLayer::setHoldItem(ITEM_KINDS kind) {
    // Other kinds leave the last picture shown.
    const char* picture = holdItemPicture(kind);
    if (!picture) return;
    holdItemIcon->setDisplayFrameByName(picture);
    holdItemIcon->setVisible(true);
}

void CGameLayer::fireBombCallback(vx::Node* /*sender*/) {
    if (!(bombGauge->getPercentage() > kFullGauge)) return;
    std::vector<vx::ActionPtr> salvo;
    for (int i = 0; i < kSalvoSize; ++i) {
        if (i > 0) salvo.push_back(vx::delay(kSalvoInterval));
        salvo.push_back(vx::callFunc(this, &CGameLayer::fireSuperBomb));
    }
    runAction(vx::sequence(std::move(salvo)));
    CGlobalData::getSingleton()->resetBombPercentage();
}

void CGameLayer::fireSuperBomb() {
    // One bomb of the salvo, added at battle_depth::kSuperBomb.
}
