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

// Level selection: a column of the eight levels. Levels beyond the chosen plane's reach carry a lock
// and ignore presses; the endless eighth level is always open.
class CLevelLayer : public vx::Layer {
  public:
    static constexpr int kEndlessIndex = 7;

    bool init() override;  // over the shared game data
    bool init(CGlobalData& data);
    void onEnter() override;
    void onBackKey() override;

    void addLevelUI(const std::string& name, vx::Menu* menu);
    void setLock();
    // Whether the level of 0-based `index` may be entered with the chosen plane.
    bool isLevelOpen(int index) const;

    void selectLevelCallback(vx::Node* sender);
    void toPlayerCallback(vx::Node* sender);

    const std::vector<vx::MenuItem*>& getLevelButtons() const { return levelButtons; }
    const std::vector<vx::Sprite*>& getLockMarks() const { return lockMarks; }
    vx::MenuItem* getBackButton() const { return backButton; }

  private:
    CGlobalData* data = nullptr;
    vx::Size visible;
    std::vector<vx::MenuItem*> levelButtons;
    std::vector<vx::Sprite*> lockMarks;
    vx::MenuItem* backButton = nullptr;
};
