#include "menus/CMainUILayer.h"

#include "menus/MenuArt.h"

bool CMainUILayer::init() {
    if (!vx::Layer::init()) return false;
    menus::addBackground(this, false);
    return true;
}
