#pragma once

namespace vx {
class Scene;
}

// The plane selection screen: a plain scene named "CSelectScene" holding the screen's one layer.
class CSelectScene {
  public:
    static vx::Scene* create();
};
