#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"

class CGlobalData;

namespace vx {
class Menu;
class MenuItem;
class Node;
class Sprite;
}  // namespace vx

// Plane selection: a column of the six planes, each animated, with a lock mark on the planes not yet
// unlocked. The mark only informs: every plane can be chosen.
class CSelectLayer : public vx::Layer {
  public:
    bool init() override;  // over the shared game data
    bool init(CGlobalData& data);
    void onBackKey() override;

    void addPlayerUI(const std::string& name, const std::string& label, vx::Menu* menu);
    void addAnimationToUI(vx::MenuItem* button, const std::string& name);
    void setLock();

    void selectPlayerCallback(vx::Node* sender);
    void toMainCallback(vx::Node* sender);

    const std::vector<vx::MenuItem*>& getPlaneButtons() const { return planeButtons; }
    const std::vector<vx::Sprite*>& getLockMarks() const { return lockMarks; }
    vx::MenuItem* getBackButton() const { return backButton; }

  private:
    CGlobalData* data = nullptr;
    vx::Size visible;
    std::vector<vx::MenuItem*> planeButtons;
    std::vector<vx::Sprite*> lockMarks;
    vx::MenuItem* backButton = nullptr;
};
