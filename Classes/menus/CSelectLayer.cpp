#include "menus/CSelectLayer.h"

#include "menus/MenuArt.h"

bool CSelectLayer::init() {
    if (!vx::Layer::init()) return false;
    menus::addBackground(this, false);
    return true;
}
