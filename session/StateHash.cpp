#include "StateHash.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "RunningBattle.h"
#include "battle/CGameLayer.h"
#include "bosses/CBossFrame.h"
#include "bosses/CDrone.h"
#include "data/CGlobalData.h"
#include "enemies/CArmySprite.h"
#include "enemies/CEnemySprite.h"
#include "enemies/CHelicopterSprite.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CItemSprite.h"

namespace {

// FNV-1a over the bytes of each value: floats by their bits, so a difference in the last bit counts.
class Fnv {
  public:
    // Lowest byte first whatever the processor's byte order, so a hash means the same on every build.
    template <class T>
    void add(const T& value) {
        using Bits = std::conditional_t<
            sizeof(T) == 1, uint8_t,
            std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
        static_assert(sizeof(T) == sizeof(Bits), "a value of 1, 2, 4 or 8 bytes");
        const auto bits = static_cast<uint64_t>(std::bit_cast<Bits>(value));
        for (std::size_t i = 0; i < sizeof(T); ++i) hash_ = (hash_ ^ ((bits >> (8 * i)) & 0xFFu)) * 0x100000001b3ULL;
    }
    void add(const std::string& text) {
        for (char c : text) add(c);
        add('\0');
    }
    uint64_t value() const { return hash_; }

  private:
    uint64_t hash_ = 0xcbf29ce484222325ULL;
};

int hitPointsOf(const vx::Node* child) {
    switch (child->getTag()) {
        case battle_tag::kPlayer:
            if (auto* p = dynamic_cast<const CPlayerSprite*>(child)) return p->getLiveData().hp;
            break;
        case battle_tag::kAirEnemy:
            if (auto* e = dynamic_cast<const CEnemySprite*>(child)) return e->getEnemyData().hp;
            break;
        case battle_tag::kHelicopter:
            if (auto* h = dynamic_cast<const CHelicopterSprite*>(child)) return h->getEnemyData().hp;
            break;
        case battle_tag::kGroundUnit:
            if (auto* a = dynamic_cast<const CArmySprite*>(child)) return a->getArmyData().hp;
            break;
        case battle_tag::kBoss:
            if (auto* b = dynamic_cast<const CBossFrame*>(child)) return b->getHP();
            break;
        case battle_tag::kDrone:
            if (auto* d = dynamic_cast<const CDrone*>(child)) return d->getHP();
            break;
        default:
            break;
    }
    return 0;
}

bool isEntity(const vx::Node* child) {
    switch (child->getTag()) {
        case battle_tag::kAirEnemy:
        case battle_tag::kGroundUnit:
        case battle_tag::kBoss:
        case battle_tag::kHelicopter:
        case battle_tag::kDrone:
        case battle_tag::kPlayer:
        case battle_tag::kEnemyBullet:
        case battle_tag::kPlayerBullet:
            return true;
        default:
            return dynamic_cast<const CItemSprite*>(child) != nullptr;
    }
}

}  // namespace

uint64_t gameStateHash() {
    Fnv fnv;
    fnv.add(vx::Random::state());
    const vx::Scene* scene = vx::Director::shared().getRunningScene();
    fnv.add(scene ? scene->getName() : std::string());
    const CGameLayer* layer = runningBattleLayer();
    if (!layer) return fnv.value();

    // Only read once a battle runs: the first use of the shared data builds it.
    const CGlobalData* data = CGlobalData::getSingleton();
    fnv.add(layer->getBattleState());
    fnv.add(layer->getBattleClock());
    fnv.add(data->getCurScore());
    fnv.add(data->getLife());
    fnv.add(data->getRocket());
    fnv.add(data->getBombPercentage());
    fnv.add(static_cast<int>(data->getHoldItem()));
    for (const vx::Node* child : layer->getChildren()) {
        // What plays, not what decorates: popups, clouds and the map come from the random state
        // hashed above, and moving a picture of theirs changes no outcome.
        if (!isEntity(child)) continue;
        fnv.add(child->getTag());
        fnv.add(child->getZOrder());
        fnv.add(child->getPosition().x);
        fnv.add(child->getPosition().y);
        fnv.add(child->getRotation());
        fnv.add(child->getScale());
        fnv.add(child->isVisible());
        fnv.add(hitPointsOf(child));
    }
    return fnv.value();
}
