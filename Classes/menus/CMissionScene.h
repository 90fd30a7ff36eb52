#pragma once

namespace vx {
class Scene;
}

// The mission briefing screen: a plain scene named "CMissionScene" holding the screen's one layer.
class CMissionScene {
  public:
    static vx::Scene* create();
};
