/*
 * Builds a boss's pictures from its layout table and later swaps in the damaged ones. The sprites
 * come back in table order, so one index means the same part in the layout, the sprite array and a
 * stage's damage mask.
 */
#include "bosses/BossParts.h"

#include "engine/Sprite.h"

vx::Sprite* addBossPart(vx::Node* owner, const char* frameName, vx::Vec2 at, int zOrder) {
    vx::Sprite* part = vx::Sprite::createOrEmpty(frameName);
    part->setPosition(at);
    owner->addChild(part, zOrder);
    return part;
}

BossPartSprites addBossParts(vx::Node* boss, const BossLayout& layout) {
    BossPartSprites sprites{};
    const vx::Size bossSize{layout.width, layout.height};
    // The boss size until part 0 is placed, then the base picture's size; parts measured from the
    // base must therefore follow it in the table.
    vx::Size baseSize = bossSize;
    for (std::size_t i = 0; i < layout.parts.size() && i < sprites.size(); ++i) {
        const BossPart& part = layout.parts[i];
        const bool ofBase = part.frame == PartFrame::kBase || part.frame == PartFrame::kOnBase;
        const vx::Size of = ofBase ? baseSize : bossSize;
        vx::Node* owner = part.frame == PartFrame::kOnBase && sprites[0] ? sprites[0] : boss;
        vx::Sprite* sprite =
            addBossPart(owner, part.picture, {of.width * part.x, of.height * part.y}, part.z);
        // Replaces the y set above: half the picture's height puts a centred picture's lower edge
        // at y = 0.
        if (part.frame == PartFrame::kOnLowerEdge)
            sprite->setPositionY(sprite->getContentSize().height * 0.5f);
        if (part.anchorX != 0.5f || part.anchorY != 0.5f)
            sprite->setAnchorPoint({part.anchorX, part.anchorY});
        if (i == 0) baseSize = sprite->getContentSize();
        sprites[i] = sprite;
    }
    return sprites;
}

void showDamagedParts(const BossPartSprites& parts, const BossLayout& layout, unsigned damages) {
    // Bit i stands for part i: partSet({2, 3}) is 12 and changes parts 2 and 3.
    for (std::size_t i = 0; i < layout.parts.size() && i < parts.size(); ++i)
        if ((damages >> i) & 1u) showDamaged(parts[i], layout.parts[i].damaged);
}

vx::Sprite* addEffectSprite(vx::Node* owner, vx::Vec2 at, int zOrder) {
    vx::Sprite* effect = vx::Sprite::createEmpty();
    effect->setPosition(at);
    owner->addChild(effect, zOrder);
    return effect;
}

void showDamaged(vx::Sprite* part, const char* frameName) {
    if (part && frameName) part->setDisplayFrameByName(frameName);
}

vx::Vec2 bossPointInLayer(const vx::Node& boss, vx::Vec2 local) {
    const vx::Size size = boss.getContentSize();
    // Position minus half the size is the boss's local origin: a 400 x 200 boss at (240, 500) has
    // it at (40, 400).
    return boss.getPosition() - vx::Vec2{size.width * 0.5f, size.height * 0.5f} + local;
}

vx::Sprite* partNumber(int number, std::initializer_list<vx::Sprite*> parts) {
    if (number < 1 || number > static_cast<int>(parts.size())) return nullptr;
    return *(parts.begin() + (number - 1));
}
