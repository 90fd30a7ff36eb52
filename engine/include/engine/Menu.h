#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Node.h"

namespace vx {

class MenuItem;
using MenuCallback = std::function<void(Node* sender)>;

// Binds a member handler `void T::fn(Node* sender)` as a menu callback.
template <class T>
MenuCallback bindMenu(T* object, void (T::*fn)(Node*)) {
    return [object, fn](Node* sender) { (object->*fn)(sender); };
}

// A button: normal, selected and disabled pictures (centred in the item), a callback, an enabled flag
// and the node's user data. Anchor (0.5, 0.5); content size = the normal picture's. The pictures are
// the item's own look, not children: the item draws them with its colour and opacity, so a dimmed
// button looks dimmed. A picture that already has a parent is refused.
class MenuItem : public Node {
  public:
    ~MenuItem() override;
    // Any picture may be null: selected falls back to normal, disabled to normal.
    static MenuItem* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
    // Pictures by frame (or file) name; the same name may be given three times.
    static MenuItem* createWithFrames(const std::string& normal, const std::string& selected,
                                      const std::string& disabled, MenuCallback callback);
    // The usual button: one picture, by frame (or file) name, for every state. A missing picture
    // leaves an empty one, so the screen still builds and the item draws nothing.
    static MenuItem* createWithPicture(const std::string& name, MenuCallback callback);

    using Node::init;  // the plain init() stays callable beside this one
    bool init(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }
    // Replaces a picture (e.g. a new language); keeps the others.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    // Finger on it / off it; meanwhile the item shows its selected picture, drawn darker and slightly
    // smaller (the box it answers touches in stays the same).
    virtual void selected();
    virtual void unselected();
    // Fires the callback (the touch ended on the item).
    virtual void activate();
    bool isSelected() const { return isSelected_; }
    // Held by a finger while enabled: drawn pressed.
    bool looksPressed() const;

    // Box of the item in world space, for hit tests.
    Rect worldRect() const;

    void draw(DrawList& list, const Affine& world) const override;

  protected:
    // Draws `part` (a picture or sub-item placed in this item's space) tinted by this item, and
    // shaded as pressed when `pressed`.
    void drawPart(const Node* part, DrawList& list, const Affine& world, bool pressed = false) const;
    void updateImagesVisibility();
    // Puts `image` in place of `slot` (either may be null), centred in the item.
    void replaceImage(Node*& slot, Node* image);
    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
    MenuCallback callback_;
    bool enabled_ = true;
    bool isSelected_ = false;

  private:
    mutable DrawList scratch_;  // a part's quads before tinting, reused every frame
};

// A switch made of sub-items: shows the one at the selected index; a press advances the index
// (wrapping), then fires the callback.
class ToggleItem : public MenuItem {
  public:
    static ToggleItem* create(std::vector<MenuItem*> items, MenuCallback callback);
    using Node::init;  // the plain init() stays callable beside this one
    bool init(std::vector<MenuItem*> items, MenuCallback callback);

    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return index_; }
    MenuItem* getSelectedItem() const;
    std::size_t getItemCount() const { return items_.size(); }

    void selected() override;
    void unselected() override;
    void activate() override;
    // Enables or disables the sub-items with it, so a disabled switch shows their disabled pictures.
    void setEnabled(bool enabled) override;
    void draw(DrawList& list, const Affine& world) const override;
    ~ToggleItem() override;

  private:
    void layoutItems();
    std::vector<MenuItem*> items_;  // retained; drawn by the switch, not children
    unsigned index_ = 0;
};

// Lays items out at positions relative to its own position (the screen centre by default) and
// claims a touch only when it begins on one of its enabled, visible items (while the menu itself
// is enabled and visible). Registered at kMenuTouchPriority while it is in the running scene.
class Menu : public Node, public TouchHandler {
  public:
    static Menu* create(std::vector<MenuItem*> items = {});
    bool init() override;
    bool init(std::vector<MenuItem*> items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

  private:
    MenuItem* itemAt(Vec2 location) const;
    bool isPressableAt(const MenuItem& item, Vec2 location) const;
    bool enabled_ = true;
    WeakRef<MenuItem> tracked_;  // the item the current touch began on
};

}  // namespace vx
