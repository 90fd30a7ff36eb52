/*
 * A menu item that holds several sub-items and shows one at a time, moving to the next on each
 * activation. The sub-items are retained here rather than added as children, so drawing, pressing
 * and enabling are passed on to them by hand. Whatever changes index_ must be followed by
 * layoutItems(), which takes on the current item's size.
 */
#include "engine/Log.h"
#include "engine/Menu.h"

namespace vx {

ToggleItem* ToggleItem::create(std::vector<MenuItem*> items, MenuCallback callback) {
    return vx::create<ToggleItem>(std::move(items), std::move(callback));
}

bool ToggleItem::init(std::vector<MenuItem*> items, MenuCallback callback) {
    if (!MenuItem::init(nullptr, nullptr, nullptr, std::move(callback))) return false;
    for (MenuItem* item : items) {
        if (!item) continue;
        if (item->getParent()) {
            logFormat("vx: switch sub-item ignored: it already belongs to another node");
            continue;
        }
        // Balanced by the release in the destructor.
        item->retain();
        items_.push_back(item);
    }
    index_ = 0;
    layoutItems();
    return true;
}

void ToggleItem::setSelectedIndex(unsigned index) {
    if (index >= items_.size() || index == index_) return;
    const bool pressed = isSelected_;
    // A press in progress moves to the new item: the old one is let go while index_ still points
    // at it, and the new one is pressed once it is laid out.
    if (pressed) items_[index_]->unselected();
    index_ = index;
    layoutItems();
    if (pressed) items_[index_]->selected();
}

ToggleItem::~ToggleItem() {
    for (MenuItem* item : items_) item->release();
}

void ToggleItem::draw(DrawList& list, const Affine& world) const {
    drawPart(getSelectedItem(), list, world);
}

MenuItem* ToggleItem::getSelectedItem() const {
    // With no sub-items index_ stays 0 and this gives null, which callers here check for.
    return index_ < items_.size() ? items_[index_] : nullptr;
}

void ToggleItem::layoutItems() {
    MenuItem* current = getSelectedItem();
    setContentSize(current ? current->getContentSize() : Size());
    const Size size = getContentSize();
    for (MenuItem* item : items_) {
        item->setAnchorPoint({0.5f, 0.5f});
        item->setPosition(size.width / 2, size.height / 2);
        item->setVisible(item == current);
    }
}

void ToggleItem::selected() {
    MenuItem::selected();
    if (MenuItem* current = getSelectedItem(); current && isSelected_) current->selected();
}

void ToggleItem::unselected() {
    MenuItem::unselected();
    if (MenuItem* current = getSelectedItem()) current->unselected();
}

void ToggleItem::activate() {
    if (!isEnabled()) return;
    // Wraps round: with two items, index 1 goes to (1 + 1) % 2 = 0. The index moves before the
    // base class acts, so anything that triggers sees the new choice.
    if (!items_.empty()) setSelectedIndex(static_cast<unsigned>((index_ + 1) % items_.size()));
    MenuItem::activate();
}

void ToggleItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : items_) item->setEnabled(enabled);
}

}  // namespace vx
