/*
 * Runs a battle pickup from creation to removal. createItem settles the kind, picture and screen
 * size before it schedules itemUpdate, which then drives everything: ageing, the touch test
 * against the plane, and the drift. One table row per kind supplies both the animation frames and
 * the popup, so the kind stored at creation decides what the player sees and gets. Expiry and
 * collection both just set the finished state, and the following update takes the node out of its
 * parent.
 */
#include "projectiles/CItemSprite.h"

#include <iterator>

#include "app/Music.h"
#include "battlekit/BattleIndex.h"
#include "data/CGlobalData.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Random.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CAssess.h"
#include "battlekit/FrameAnimation.h"

namespace {

constexpr float kAnimationFrameTime = 0.1f;
constexpr float kShrinkInterval = 2.0f;
constexpr int kShrinkSteps = 10;  // scale = (10 - steps taken) / 10
constexpr int kRepairAmount = 10;
constexpr int kRocketStockForRepair = 31;
constexpr int kPlaneTag = battle_tag::kPlayer;

struct ItemLook {
    const char* frames;
    int popup;  // CAssess kind
};

// By ITEM_KINDS value.
constexpr ItemLook kLooks[] = {
    {nullptr, 0},                       // ITEM_NONE
    {"Item_HP_%02d.png", 5},            // ITEM_HP
    {"Item_FireDefault_%02d.png", 4},   // ITEM_FIRE_DEFAULT
    {"Item_FireBall_%02d.png", 7},      // ITEM_FIRE_BALL
    {"Item_IronCurtain_%02d.png", 8},   // ITEM_IRON_CURTAIN
    {"Item_ShieldTaken_%02d.png", 9},   // ITEM_SHIELD
    {"Item_TrackRocket_%02d.png", 10},  // ITEM_TRACK_ROCKET
    {"Item_SuperGun_%02d.png", 11},     // ITEM_SUPER_GUN
    {"Item_Life_%02d.png", 6},          // ITEM_LIFE
    {"Item_WingMan_%02d.png", 12},      // ITEM_WINGMAN
    {"Item_SideBullet_%02d.png", 13},   // ITEM_SIDE_BULLET
};

// The index is the enum value itself, so a new kind needs its row at the same place in the table.
// Without one it gets null here, and createSprite would swap it for a random kind.
const ItemLook* lookOf(ITEM_KINDS kind) {
    const int index = static_cast<int>(kind);
    if (index <= ITEM_NONE || index >= static_cast<int>(std::size(kLooks))) return nullptr;
    return &kLooks[index];
}

// Mirrors a coordinate that left 0..high back inside and turns the drift component inwards.
void bounce(float& coordinate, float& component, float high) {
    // With high 480, a coordinate of 490 comes back as 470. The component is given a fixed sign
    // rather than negated, so a second bounce at the same edge can't send the item out again.
    if (coordinate > high) {
        coordinate = 2.0f * high - coordinate;
        component = -CItemSprite::kDriftComponent;
    } else if (coordinate < 0.0f) {
        coordinate = -coordinate;
        component = CItemSprite::kDriftComponent;
    }
}

}  // namespace

const char* CItemSprite::framePattern(ITEM_KINDS kind) {
    const ItemLook* look = lookOf(kind);
    return look ? look->frames : nullptr;
}

bool CItemSprite::isHoldable(ITEM_KINDS kind) {
    switch (kind) {
        case ITEM_FIRE_BALL:
        case ITEM_IRON_CURTAIN:
        case ITEM_SHIELD:
        case ITEM_SUPER_GUN:
        case ITEM_WINGMAN:
            return true;
        default:
            return false;
    }
}

CItemSprite* CItemSprite::createItem(ITEM_KINDS kind) {
    CItemSprite* item = vx::create<CItemSprite>();
    if (!item) return nullptr;
    item->createSprite(kind);
    item->schedule(&CItemSprite::itemUpdate);
    return item;
}

ITEM_KINDS CItemSprite::randomItem() {
    auto kind = static_cast<ITEM_KINDS>(1 + vx::Random::below(10));
    const CGlobalData* data = CGlobalData::getSingleton();
    // Both replacements land on the repair, so with 31 rockets and a wingman flying, three of the
    // ten draws give ITEM_HP.
    if (kind == ITEM_TRACK_ROCKET && data->getRocket() >= kRocketStockForRepair) kind = ITEM_HP;
    if (kind == ITEM_WINGMAN && data->isExistWingman()) kind = ITEM_HP;
    if (kind == ITEM_LIFE) kind = ITEM_FIRE_DEFAULT;
    return kind;
}

void CItemSprite::createSprite(ITEM_KINDS wanted) {
    winSize = vx::Director::shared().getVisibleSize();
    // An out-of-range kind is ignored like ITEM_NONE: the drop still gives something real.
    kind = lookOf(wanted) ? wanted : randomItem();
    // Stays as the picture if no animation can be made.
    setDisplayFrame(vx::FrameCache::shared().frame("Item_HP_01.png"));
    if (vx::ActionPtr animation = loopedFrameAnimation(framePattern(kind), kAnimationFrameTime)) {
        runAction(std::move(animation));
    }
    state = kDrifting;
}

void CItemSprite::onEnter() {
    vx::Sprite::onEnter();
    // Each sign is drawn separately, giving four equally likely diagonals. At 0.75 times 300 the
    // item covers 225 units a second along each axis.
    velocity = {kDriftComponent, kDriftComponent};
    if (vx::Random::uniform() > 0.5) velocity.x = -velocity.x;
    if (vx::Random::uniform() > 0.5) velocity.y = -velocity.y;
}

void CItemSprite::itemUpdate(float dt) {
    if (state == kFinished) {
        // Must return at once: the node may be gone after this call.
        removeFromParent(true);
        return;
    }
    if (state == kDrifting) {
        lifeTimer += dt;
        if (lifeTimer > kLifeTime) {
            setVisible(false);
            state = kFinished;
        }
        // The count starts at 0, so the first update sets scale 1.0; the scale is 0.9 after 2 s
        // and 0.6 after 8 s. The step to 0.5 falls past 10 s, when the item is already hidden.
        if (lifeTimer > kShrinkInterval * static_cast<float>(shrinkCount)) {
            setScale(static_cast<float>(kShrinkSteps - shrinkCount) / static_cast<float>(kShrinkSteps));
            ++shrinkCount;
        }
    }
    // Does nothing once the timer has run out in this same update, so a hidden item can't be
    // collected.
    collisionLogic();
    drift(dt);
}

void CItemSprite::drift(float dt) {
    vx::Vec2 next = getPosition() + velocity * (dt * kDriftSpeed);
    bounce(next.x, velocity.x, winSize.width);
    bounce(next.y, velocity.y, winSize.height - kTopMargin);
    setPosition(next);
}

void CItemSprite::collisionLogic() {
    if (state > kDrifting) return;
    vx::Node* layer = getParent();
    if (!layer || layer->getChildrenCount() == 0) return;
    const vx::Rect box = boundingBox();
    CPlayerSprite* plane = nullptr;
    forEachChildTagged(layer, kPlaneTag, [&](vx::Node* child) {
        auto* candidate = static_cast<CPlayerSprite*>(child);
        if (candidate->isDead() || !box.intersects(candidate->boundingBox())) return false;
        plane = candidate;
        return true;
    });
    if (!plane) return;
    applyTo(plane);
    ASSESS_DATA popup;
    // Needs no null check, since createSprite stores only kinds that have a row.
    popup.kind = lookOf(kind)->popup;
    popup.point = getPosition();
    // Added to the layer, not to the item, so that the popup outlives the item's removal.
    if (CAssess* node = CAssess::createAssess(popup)) layer->addChild(node, battle_depth::kPopup);
    state = kFinished;
    Music::playItemEffect();
}

// Only repairs and lives take effect here; the plane decides what any other kind does. randomItem
// never yields ITEM_LIFE, so that case needs an item created with that kind explicitly.
void CItemSprite::applyTo(CPlayerSprite* plane) {
    switch (kind) {
        case ITEM_HP:
            plane->addHealthPoint(kRepairAmount);
            break;
        case ITEM_LIFE:
            CGlobalData::getSingleton()->addLife(1);
            break;
        default:
            plane->addItemKind(kind);
            break;
    }
}
