#include "menus/CLevelLayer.h"

#include "menus/MenuArt.h"

bool CLevelLayer::init() {
    if (!vx::Layer::init()) return false;
    menus::addBackground(this, false);
    return true;
}
