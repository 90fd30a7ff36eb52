/*
 * Keeps one shadow sprite in step with an air unit as its sibling, holding it by a weak reference
 * that each function checks first.
 */
#include "enemies/GroundShadow.h"

#include "battlekit/BattleRoster.h"
#include "engine/Node.h"

void createShadow(GroundShadow& shadow, const vx::Node& unit, const char* picture, float offset) {
    vx::Node* parent = unit.getParent();
    if (shadow.sprite || !parent) return;
    vx::Sprite* sprite = vx::Sprite::createOrEmpty(picture);
    sprite->setScale(GroundShadow::kScale);
    shadow.sprite = sprite;
    // Placed and turned before it joins the layer, so it is never shown at a default position.
    followUnit(shadow, unit, offset);
    parent->addChild(sprite, battle_depth::kShadow);
}

void followUnit(GroundShadow& shadow, const vx::Node& unit, float offset) {
    vx::Sprite* sprite = shadow.sprite.get();
    if (!sprite) return;
    sprite->setRotation(unit.getRotation());
    sprite->setPosition(unit.boundingBox().origin + vx::Vec2{offset, 0.0f});
}

void removeShadow(GroundShadow& shadow) {
    // Clearing the reference afterwards lets createShadow make a new one.
    if (vx::Sprite* sprite = shadow.sprite.get()) sprite->removeFromParent(true);
    shadow.sprite.reset();
}
