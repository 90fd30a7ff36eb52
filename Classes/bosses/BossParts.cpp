#include "bosses/BossParts.h"

#include "engine/Sprite.h"

vx::Sprite* addBossPart(vx::Node* owner, const char* frameName, vx::Vec2 at, int zOrder) {
    vx::Sprite* part = vx::Sprite::createOrEmpty(frameName);
    part->setPosition(at);
    owner->addChild(part, zOrder);
    return part;
}

vx::Sprite* addEffectSprite(vx::Node* owner, vx::Vec2 at, int zOrder) {
    vx::Sprite* effect = vx::Sprite::createEmpty();
    effect->setPosition(at);
    owner->addChild(effect, zOrder);
    return effect;
}

void showDamaged(vx::Sprite* part, const char* frameName) {
    if (part) part->setDisplayFrameByName(frameName);
}

vx::Vec2 bossPointInLayer(const vx::Node& boss, vx::Vec2 local) {
    const vx::Size size = boss.getContentSize();
    return boss.getPosition() - vx::Vec2{size.width * 0.5f, size.height * 0.5f} + local;
}

vx::Sprite* partNumber(int number, std::initializer_list<vx::Sprite*> parts) {
    if (number < 1 || number > static_cast<int>(parts.size())) return nullptr;
    return *(parts.begin() + (number - 1));
}
