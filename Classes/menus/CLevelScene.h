#pragma once

namespace vx {
class Scene;
}

// The level selection screen: a plain scene named "CLevelScene" holding the screen's one layer.
class CLevelScene {
  public:
    static vx::Scene* create();
};
