#pragma once

#include <string>

#include "engine/Node.h"

namespace vx {

// The root of a screen; the director runs one at a time. Anchor (0, 0), content size = visible size.
class Scene : public Node {
public:
    static Scene* create(std::string name = "Scene");
    bool init() override;
    bool init(std::string name) { setName(std::move(name)); return init(); }

    // Name reported by headless summaries ("CMainUIScene", "CGameScene", ...).
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

private:
    std::string name_ = "Scene";
};

}  // namespace vx
