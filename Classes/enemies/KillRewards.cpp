#include "enemies/KillRewards.h"

#include "data/CGlobalData.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "projectiles/CAssess.h"
#include "projectiles/CItemSprite.h"

namespace {
constexpr double kRemarkChance = 0.5;  // above it the second remark picture
constexpr double kDropChance = 0.6;

// Popups pushed inward from an edge keep the notice at least `gap` above the remark, so the two never
// cover each other: from the bottom the remark lifts the notice, from the top the notice lowers it.
void keepApart(CAssess& remark, CAssess& notice, float gap) {
    if (notice.getPositionY() - remark.getPositionY() >= gap) return;
    if (remark.getPositionY() > remark.getData().point.y) {
        notice.setPositionY(remark.getPositionY() + gap);
    } else {
        remark.setPositionY(notice.getPositionY() - gap);
    }
}
}  // namespace

void showKillPopups(vx::Node* layer, vx::Vec2 anchor, float height, int noticeKind) {
    if (!layer) return;
    ASSESS_DATA remark;
    remark.kind = vx::Random::uniform() > kRemarkChance ? 1 : 0;
    remark.point = anchor;
    ASSESS_DATA notice;
    notice.kind = noticeKind;
    notice.point = anchor + vx::Vec2{0.0f, height * 0.5f};
    CAssess* shownRemark = CAssess::createAssess(remark);
    CAssess* shownNotice = CAssess::createAssess(notice);
    if (shownRemark && shownNotice) keepApart(*shownRemark, *shownNotice, height * 0.5f);
    for (CAssess* node : {shownRemark, shownNotice})
        if (node) layer->addChild(node, battle_depth::kPopup);
}

void dropRewardItem(vx::Node* layer, vx::Vec2 where) {
    CGlobalData* global = CGlobalData::getSingleton();
    if (!layer || !global->isDropItem() || vx::Random::uniform() >= kDropChance) return;
    global->recordDropTime();
    // ITEM_NONE lets the pickup choose its own kind.
    if (CItemSprite* item = CItemSprite::createItem(ITEM_NONE)) {
        item->setPosition(where);
        layer->addChild(item, battle_depth::kItem);
    }
}
