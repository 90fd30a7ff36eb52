/*
 * Creates scenes anchored at (0, 0) and sized to the director's visible area at the time init()
 * runs.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace vx {

Scene* Scene::create(std::string name) {
    return vx::create<Scene>(std::move(name));
}

bool Scene::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0, 0});
    setContentSize(Director::shared().getVisibleSize());
    return true;
}

}  // namespace vx
