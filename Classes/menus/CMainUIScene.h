#pragma once

namespace vx {
class Scene;
}

// The main menu screen: a plain scene named "CMainUIScene" holding the screen's one layer.
class CMainUIScene {
  public:
    static vx::Scene* create();
};
