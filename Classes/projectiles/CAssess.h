#pragma once

#include <string>

#include "battlekit/BattleRoster.h"
#include "data/GameTypes.h"
#include "engine/Sprite.h"

// A short-lived popup where something happened in battle: two per kill (a remark and a kill
// notice), one per pickup. It pops to 1.5 times its size, settles back and removes itself after
// 0.3 s. The picture is "%sAssess%02d.png" with the language prefix and kind + 1. Depth 58. It
// sits at its point unless that would put part of it off the screen or under the HUD strip.
class CAssess : public vx::Sprite {
  public:

    static CAssess* createAssess(ASSESS_DATA data);
    ~CAssess() override;

    void createSprite();
    void removeCallback();

    const ASSESS_DATA& getData() const { return data; }
    const std::string& getPrefix() const { return prefix; }

  private:
    vx::Vec2 insideScreen(vx::Vec2 point) const;

    vx::Size winSize;
    ASSESS_DATA data;
    int language = 0;
    std::string prefix;
};
