/*
 * Flies one bomb up from below the screen to a random point, where it explodes and strikes the
 * units of the battle layer. Creation only builds the sprites; entering the scene starts the rise,
 * whose end triggers the blast, and the end of the halo's growth removes the bomb. The node has to
 * be a direct child of the battle layer, because the blast walks its parent's children and
 * compares its own position with the boss's hit box. A salvo fires bombs 0.1 seconds apart, so
 * several are in flight together, each dealing its own damage.
 */
#include "battle/CSuperBomb.h"

#include "battle/CGameLayer.h"
#include "data/CGlobalData.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "projectiles/CBullet.h"
#include "battlekit/FrameAnimation.h"
#include "battlekit/HitTargets.h"

namespace {

constexpr float kRiseTime = 0.5f;
// Columns and heights within the middle three quarters of the screen.
constexpr float kSpreadStart = 0.125f;
constexpr float kSpreadWidth = 0.75f;
constexpr float kBlastFrameTime = 0.1f;
constexpr float kSideBlastOffset = 50.0f;
constexpr float kSideBlastScale = 2.0f;
constexpr float kHaloStartScale = 0.2f;
constexpr float kHaloEndScale = 5.0f;
// This also sets how long the bomb lives after exploding. At 0.1 seconds a frame it leaves room
// for eight blast frames; a longer animation would be cut off.
constexpr float kHaloGrowTime = 0.8f;
constexpr float kShakeTime = 0.5f;
constexpr int kShakeRange = 2;
constexpr int kShakeGrid = 2;

vx::Sprite* emptyAt(vx::Node* parent, vx::Vec2 position) {
    vx::Sprite* sprite = vx::Sprite::createEmpty();
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

// Returns null when the node cannot be created, which the caller has to check before adding it.
CSuperBomb* CSuperBomb::createSuperBomb() {
    CSuperBomb* bomb = vx::create<CSuperBomb>();
    if (!bomb) return nullptr;
    bomb->createSprite();
    return bomb;
}

void CSuperBomb::createSprite() {
    winSize = vx::Director::shared().getVisibleSize();
    bombSprite = vx::Sprite::createOrEmpty("Bomb01.png");
    addChild(bombSprite);
    blastSprite = emptyAt(this, {});
    rightBlastSprite = emptyAt(this, {kSideBlastOffset, kSideBlastOffset});
    rightBlastSprite->setScale(kSideBlastScale);
    leftBlastSprite = emptyAt(this, {-kSideBlastOffset, kSideBlastOffset});
    leftBlastSprite->setScale(kSideBlastScale);
    haloSprite = vx::Sprite::createOrEmpty("Halo01_01.png");
    haloSprite->setScale(kHaloStartScale);
    addChild(haloSprite);
}

void CSuperBomb::onEnter() {
    vx::Node::onEnter();
    const float x = winSize.width * (kSpreadStart + kSpreadWidth * static_cast<float>(vx::Random::uniform()));
    // The same x serves start and target, so the bomb rises straight up. On a 400 by 800 screen it
    // starts at y -400, with x between 50 and 350, and stops between y 100 and 700.
    setPosition(x, -winSize.height * 0.5f);
    const float height =
        winSize.height * (kSpreadStart + kSpreadWidth * static_cast<float>(vx::Random::uniform()));
    runAction(vx::sequence(vx::moveTo(kRiseTime, {x, height}), vx::callFunc(this, &CSuperBomb::runExplode)));
}

void CSuperBomb::runExplode() {
    // Only the picture is hidden: the node itself must stay visible and attached, as the blasts
    // and the halo are its children.
    bombSprite->setVisible(false);
    blastSprite->runAction(frameAnimation("Explode03_%02d.png", kBlastFrameTime));
    rightBlastSprite->runAction(frameAnimation("Explode01_%02d.png", kBlastFrameTime));
    leftBlastSprite->runAction(frameAnimation("Explode01_%02d.png", kBlastFrameTime));
    // The halo's sequence ends the bomb's life, so without its last step the spent node would stay
    // in the layer.
    haloSprite->runAction(
        vx::sequence(vx::scaleTo(kHaloGrowTime, kHaloEndScale), vx::callFunc(this, &CSuperBomb::removeSelf)));
    if (vx::Node* layer = getParent()) {
        layer->runAction(vx::shake(kShakeTime, kShakeRange, kShakeGrid, kShakeGrid));
    }
    blastLayer();
}

// One walk over the battle layer: every enemy takes the blast, every enemy bullet is cleared,
// on screen or not.
void CSuperBomb::blastLayer() {
    vx::Node* layer = getParent();
    if (!layer) return;
    const int level = CGlobalData::getSingleton()->getCurLevelData().levelID;
    const int boss = levelBossNumber(level);
    const vx::Vec2 point = getPosition();
    for (vx::Node* child : layer->getChildren()) {
        const int tag = child->getTag();
        switch (tag) {
            case battle_tag::kAirEnemy:  // also mines
            case battle_tag::kGroundUnit:
            case battle_tag::kHelicopter:
                if (const HitOps* ops = hitOpsForTag(tag)) ops->underAttack(child, kDamage);
                break;
            case battle_tag::kEnemyBullet:
                // A node that carries the bullet tag but is not a CBullet is left alone.
                if (auto* bullet = dynamic_cast<CBullet*>(child)) bullet->removeSelf();
                break;
            case battle_tag::kBoss:
                // Bosses two to seven, by the dispatch; boss one has no body and no adapter.
                if (const HitOps* ops = levelBossHitOps(level)) {
                    // Unlike the other enemies, a boss is hit only when the bomb's centre lies
                    // inside its hit box; the size of the drawn blast does not count.
                    if (ops->isCheck(child) && ops->hitBox(child).contains(point))
                        ops->underAttack(child, kDamage);
                }
                break;
            case battle_tag::kDrone:
                // Boss seven's drones: every active one, wherever the blast is.
                if (boss != BOSS_SEVEN) break;
                if (const HitOps* ops = hitOpsForTag(tag)) {
                    if (ops->isCheck(child)) ops->underAttack(child, kDamage);
                }
                break;
            default:
                break;
        }
    }
}

void CSuperBomb::removeSelf() {
    removeFromParent(true);
}
