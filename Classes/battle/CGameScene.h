#pragma once

namespace vx {
class Scene;
}

// The battle screen: a plain scene named "CGameScene" holding the screen's one layer.
class CGameScene {
public:
    static vx::Scene* create();
};
