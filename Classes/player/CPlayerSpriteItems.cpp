#include <algorithm>

#include "data/CGlobalData.h"
#include "player/CPlayerSprite.h"

// Power-ups on the plane. Only the held-item hand-over and the lookup are in place; the effects,
// their timers and the drops of a dying plane go here.

void CPlayerSprite::itemUpdate(float /*dt*/) {}

void CPlayerSprite::addItemKind(ITEM_KINDS /*kind*/) {}

void CPlayerSprite::usingHoldItem() {
    CGlobalData* data = CGlobalData::getSingleton();
    addItem(data->getHoldItem());
    data->setHoldItem(ITEM_NONE);
}

void CPlayerSprite::addItem(ITEM_KINDS /*kind*/) {}

bool CPlayerSprite::isExistItem(ITEM_KINDS kind) const {
    return std::find(items.begin(), items.end(), kind) != items.end();
}

void CPlayerSprite::removeAllItem() {
    items.clear();
}

void CPlayerSprite::lostPower() {}
