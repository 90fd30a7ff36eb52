#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "battle/CGameLayer.h"
#include "data/CGlobalData.h"
#include "engine/Audio.h"
#include "player/CPlayerSprite.h"

// A battle built in-process over a private profile and the generated content, stepped headless in
// fixed 1/60 s frames from a fixed seed.
class BattleTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Starts a battle of `levelID` (1 to 8) with plane 0. The options are reset to touch steering,
    // items used at once and no upgrades unless the test changed them before.
    void startBattle(int levelID = 1);

    // Long runs keep the plane alive: it is healed after every frame, so enemy fire never ends them.
    void keepPlaneAlive() { keepPlaneAlive_ = true; }
    void step(int frames = 1);
    // Steps until `done` holds, at most `limit` frames; false when it never did.
    bool stepUntil(const std::function<bool()>& done, int limit = 60 * 300);
    // Steps until the current plane has finished its entry flight.
    void waitUntilActive();
    // Brings the current plane down and steps until the battle has reacted to its loss.
    void losePlane();

    CGameLayer* layer() const { return layer_; }
    CPlayerSprite* player() const { return layer_->getPlayer(); }
    CGlobalData* data() const { return CGlobalData::getSingleton(); }
    vx::NullAudio& audio() const;
    const char* runningSceneName() const;

  private:
    CGameLayer* layer_ = nullptr;
    bool keepPlaneAlive_ = false;
};

// The text a number label shows.
std::string labelText(const vx::NumberLabel* label);
