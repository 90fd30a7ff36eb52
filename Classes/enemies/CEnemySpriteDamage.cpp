#include "app/Music.h"
#include "data/CGlobalData.h"
#include "enemies/CEnemySprite.h"
#include "engine/Actions.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "projectiles/CAssess.h"
#include "projectiles/CItemSprite.h"
#include "projectiles/FrameAnimation.h"

// Damage, the hit flash and the death sequence: score, counts, popups, explosion, item drop.

namespace {

constexpr vx::Color3 kHitColor{255, 0, 0};
constexpr float kExplodeFrameTime = 0.066f;
constexpr float kDropChance = 0.6f;
constexpr int kPopupDepth = 58;
constexpr int kRemarkPopup = 0;  // or 1, drawn at random
constexpr int kAirKillPopup = 2;

// THE ITEM DROP: the one spot where a destroyed enemy's pickup is made; ITEM_NONE lets the pickup
// choose its own kind.
void dropItem(vx::Node* layer, vx::Vec2 where) {
    if (!layer) return;
    CItemSprite* item = CItemSprite::createItem(ITEM_NONE);
    if (!item) return;
    item->setPosition(where);
    layer->addChild(item, CItemSprite::kDepth);
}

}  // namespace

void CEnemySprite::underAttack(int damage) {
    if (state > kActive) return;
    enemyData.hp -= damage;
    if (normalColor) {
        for (vx::Sprite* frame : frames) {
            savedColor = frame->getColor();
            frame->setColor(kHitColor);
        }
        normalColor = false;
    }
    if (enemyData.hp < 0) {  // exactly 0 still flies
        Music::playExplode1Effect();
        die(boundingBox().origin);
    }
}

void CEnemySprite::die(vx::Vec2 popupAnchor) {
    enemyData.hp = 0;
    state = kExploding;
    if (vx::Sprite* frame = visibleFrame()) frame->setVisible(false);

    CGlobalData* global = CGlobalData::getSingleton();
    global->addScore(enemyData.score);
    global->addDesAirScore(flyData.kind);

    if (vx::Node* parent = getParent()) {
        ASSESS_DATA remark;
        remark.kind = vx::Random::uniform() > 0.5 ? kRemarkPopup + 1 : kRemarkPopup;
        remark.point = popupAnchor;
        ASSESS_DATA notice;
        notice.kind = kAirKillPopup;
        notice.point = popupAnchor + vx::Vec2{0.0f, kHeight * 0.5f};
        for (const ASSESS_DATA& popup : {remark, notice})
            if (CAssess* node = CAssess::createAssess(popup)) parent->addChild(node, kPopupDepth);
    }

    stopAllActions();
    removeShadow();
    runEffect();
}

void CEnemySprite::runEffect() {
    effectSprite->runAction(vx::sequence(frameAnimation("Explode01_%02d.png", kExplodeFrameTime),
                                         vx::callFunc(this, &CEnemySprite::removeSelf)));
}

void CEnemySprite::removeSelf() {
    CGlobalData* global = CGlobalData::getSingleton();
    if (global->isDropItem() && vx::Random::uniform() < kDropChance) {
        global->recordDropTime();
        dropItem(getParent(), boundingBox().origin + vx::Vec2{kWidth * 0.5f, kHeight * 0.5f});
    }
    state = kFinished;
}
