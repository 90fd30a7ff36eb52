#include "engine/Menu.h"

#include "core/ui/NodeTree.h"
#include "engine/Director.h"

namespace vx {

Menu* Menu::create(std::vector<MenuItem*> items) {
    return vx::create<Menu>(std::move(items));
}

bool Menu::init() {
    if (!Node::init()) return false;
    // No size of its own: the menu is a point (the screen centre) its items are placed around.
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Size());
    const Size visible = Director::shared().getVisibleSize();
    setPosition(visible.width / 2, visible.height / 2);
    return true;
}

bool Menu::init(std::vector<MenuItem*> items) {
    if (!init()) return false;
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }
    return true;
}

void Menu::onEnter() {
    Node::onEnter();
    InputDispatcher::shared().addTouchHandler(this, kMenuTouchPriority, true);
}

void Menu::onExit() {
    InputDispatcher::shared().removeTouchHandler(this);
    if (MenuItem* item = tracked_.get()) item->unselected();
    tracked_.reset();
    Node::onExit();
}

bool Menu::isPressableAt(const MenuItem& item, Vec2 location) const {
    if (item.getParent() != this || !item.isVisible() || !item.isEnabled()) return false;
    const Rect box = item.worldRect();
    // An item without a picture has nothing to press.
    return box.size.width > 0 && box.size.height > 0 && box.contains(location);
}

MenuItem* Menu::itemAt(Vec2 location) const {
    // Topmost first: later children are drawn over earlier ones.
    const ChildList children = getChildren();
    for (std::size_t i = children.size(); i-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(children[i]);
        if (item && isPressableAt(*item, location)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !isRunning() || !isShownInTree(*this) || tracked_) return false;
    MenuItem* item = itemAt(touch.location);
    if (!item) return false;
    tracked_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    MenuItem* item = tracked_.get();
    if (!item) return;
    const bool on = isPressableAt(*item, touch.location);
    if (on && !item->isSelected()) {
        item->selected();
    } else if (!on && item->isSelected()) {
        item->unselected();
    }
}

void Menu::onTouchEnded(const Touch& touch) {
    MenuItem* item = tracked_.get();
    tracked_.reset();
    if (!item) return;
    const bool fires = enabled_ && isShownInTree(*this) && isPressableAt(*item, touch.location);
    item->unselected();
    if (!fires) return;
    // The handler may remove the item or the whole menu; keep both alive until it returns.
    retain();
    item->retain();
    item->activate();
    item->release();
    release();
}

void Menu::onTouchCancelled(const Touch&) {
    if (MenuItem* item = tracked_.get()) item->unselected();
    tracked_.reset();
}

}  // namespace vx
