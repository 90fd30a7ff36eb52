/*
 * Puts pickups, a plain boss node and player shots within reach of item tests, working on the
 * battle field that the combat fixture sets up and starting with no wingman, held item or double
 * control.
 */
#include "ItemsFixture.h"

#include "bosses/CBoss.h"
#include "projectiles/CBullet.h"
#include "projectiles/CItemSprite.h"

void ItemsTest::SetUp() {
    CombatTest::SetUp();
    data()->setIsWingman(false);
    data()->setHoldItem(ITEM_NONE);
    data()->setDoubleControl(false);
}

// Checks before each step, so a condition already true costs no frame; with limit 3 it takes at
// most three steps and four checks.
bool ItemsTest::stepUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        step();
    }
    return done();
}

CItemSprite* ItemsTest::dropItem(ITEM_KINDS kind, vx::Vec2 at) {
    CItemSprite* item = CItemSprite::createItem(kind);
    item->setPosition(at);
    field()->addChild(item, battle_depth::kItem);
    return item;
}

// Creates pickups until one's velocity matches both signs, at most 64 times; a zero in signs can
// never match, since the products must be positive.
CItemSprite* ItemsTest::dropItemHeading(ITEM_KINDS kind, vx::Vec2 at, vx::Vec2 signs) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        CItemSprite* item = dropItem(kind, at);
        const vx::Vec2 v = item->getVelocity();
        if (v.x * signs.x > 0.0f && v.y * signs.y > 0.0f) return item;
        // Rejected pickups leave the field, or pickups() would count them too.
        field()->removeChild(item, true);
    }
    ADD_FAILURE() << "no pickup drew the wanted diagonal";
    return nullptr;
}

std::vector<CItemSprite*> ItemsTest::pickups() const {
    std::vector<CItemSprite*> found;
    for (vx::Node* child : field()->getChildren())
        if (auto* item = dynamic_cast<CItemSprite*>(child)) found.push_back(item);
    return found;
}

vx::Node* ItemsTest::addBossStandIn() {
    vx::Node* boss = vx::create<vx::Node>();
    boss->setPosition(240.0f, 700.0f);
    field()->addChild(boss, battle_depth::kBoss, battle_tag::kBoss);
    return boss;
}

std::vector<CBullet*> ItemsTest::playerShots(BULLET_KINDS kind) const {
    std::vector<CBullet*> found;
    for (CBullet* bullet : bullets(CBullet::kPlayerTag))
        if (bullet->getKind() == kind) found.push_back(bullet);
    return found;
}
