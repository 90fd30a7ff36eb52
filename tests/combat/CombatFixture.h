#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battlekit/BattleIndex.h"
#include "data/CGlobalData.h"
#include "engine/Audio.h"
#include "engine/Layer.h"

class CBullet;
class CEnemySprite;
class CPlayerSprite;

// A small battlefield: an empty layer in a running scene, over a private profile and the generated
// content, stepped headless in fixed 1/60 s frames from a fixed seed. Level 1 unless a test picks
// another.
class CombatTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    void step(int frames = 1);
    void useLevel(int levelID);

    // An active plane of the selected kind at `position`, firing its main gun.
    CPlayerSprite* addArmedPlane(vx::Vec2 position);
    // A plane that neither fires nor moves (parked at its level-end point, 240 x 160) but can still
    // be targeted and touched.
    CPlayerSprite* addParkedPlane();
    // An enemy hovering where it is put (the helicopter attitude: no path), unless `attitude` says
    // otherwise.
    CEnemySprite* addEnemy(vx::Vec2 position, ENEMY_KINDS kind = ENEMY_FIGHTER_1,
                           FLYING_ATTITUDE attitude = ATTITUDE_HELICOPTER, ENEMY_WEAPON weapon = WEAPON_NONE);
    CBullet* fire(int tag, BULLET_KINDS kind, vx::Vec2 position, vx::Vec2 direction = {0.0f, 1.0f},
                  float speed = 0.0f, int damage = 5, float swing = 0.0f);

    // The layer's children with `tag`, in child order.
    std::vector<vx::Node*> tagged(int tag) const;
    std::size_t count(int tag) const { return tagged(tag).size(); }
    // Popups are untagged; these are the layer's children that are CAssess.
    std::vector<class CAssess*> popups() const;
    std::vector<CBullet*> bullets(int tag) const;

    int effectPlays(const char* file) const;
    void clearSounds() const;

    // Gives the field the battle layer's index, as the battle does; without it every walk is linear.
    void indexField(bool on) { index_ = on ? std::make_unique<BattleIndex>(*field_) : nullptr; }

    CGlobalData* data() const { return CGlobalData::getSingleton(); }
    vx::Layer* field() const { return field_; }

  private:
    vx::Layer* field_ = nullptr;
    std::unique_ptr<BattleIndex> index_;
};
