#include "menus/CMissionLayer.h"

#include "menus/MenuArt.h"

bool CMissionLayer::init() {
    if (!vx::Layer::init()) return false;
    menus::addBackground(this, false);
    return true;
}
