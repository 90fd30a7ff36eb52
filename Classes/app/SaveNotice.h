#pragma once

#include <string>

#include "engine/Node.h"

namespace vx {
class Sprite;
}

// One line over every screen while the player's progress cannot be saved (another game holds the
// profile, its folder is read-only, the disk is full): the log alone would tell only whoever reads
// it. The director draws it over each scene; it shows and hides itself as the store's saves fail
// and succeed again.
class SaveNotice : public vx::Node {
  public:
    static SaveNotice* create();
    // The picture's name for the director's language ("UI/EN_NotSaving.png").
    static std::string pictureName();

    void onEnter() override;
    bool isShowing() const;

  private:
    void watch(float dt);
    vx::Sprite* line_ = nullptr;  // made the first time it is needed
    bool pictureTried_ = false;
};
