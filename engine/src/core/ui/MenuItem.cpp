/*
 * A menu item that holds up to three pictures, for its normal, selected and disabled states, and
 * shows one at a time. The pictures are not child nodes: the item retains them, centres them and
 * draws them itself, adding its own tint and the pressed look. Changes of state or picture go
 * through updateImagesVisibility(), which picks the one to show. The menu tracking a touch calls
 * selected(), unselected() and activate().
 */
#include <cstdint>

#include "core/sprite/TexturedQuad.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace vx {

MenuItem* MenuItem::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    return vx::create<MenuItem>(normal, selected, disabled, std::move(callback));
}

MenuItem* MenuItem::createWithFrames(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, MenuCallback callback) {
    // An empty name means no picture for that state, and the item falls back to the normal one.
    auto picture = [](const std::string& name) { return name.empty() ? nullptr : Sprite::create(name); };
    return create(picture(normal), picture(selected), picture(disabled), std::move(callback));
}

MenuItem* MenuItem::createWithPicture(const std::string& name, MenuCallback callback) {
    return create(Sprite::createOrEmpty(name), nullptr, nullptr, std::move(callback));
}

bool MenuItem::init(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    // A repeated picture means "same as normal".
    if (selected == normal) selected = nullptr;
    // A picture may fill only one slot, so one given as both selected and disabled is kept as
    // selected, and the disabled item shows the normal picture.
    if (disabled == normal || disabled == selected) disabled = nullptr;
    // A missing normal picture leaves an item that draws nothing and cannot be hit, never a null one.
    replaceImage(normal_, normal);
    replaceImage(selected_, selected);
    replaceImage(disabled_, disabled);
    callback_ = std::move(callback);
    updateImagesVisibility();
    return true;
}

MenuItem::~MenuItem() {
    // Balances the retain() that replaceImage() made for each filled slot.
    for (Node* picture : {normal_, selected_, disabled_}) {
        if (picture) picture->release();
    }
}

// Puts a picture into one of the three slots, with null emptying it. The new picture is retained
// before the old one is released, and callers update the visibility afterwards.
void MenuItem::replaceImage(Node*& slot, Node* image) {
    if (slot == image) return;
    if (image && image->getParent()) {
        // Drawn by its parent already; taking it would draw it twice.
        logFormat("vx: menu item picture ignored: it already belongs to another node");
        image = nullptr;
    }
    if (image) image->retain();
    if (slot) slot->release();
    slot = image;
    // Comparing addresses tells which slot was passed. Only the normal picture sets the item's
    // size, and so its touch area.
    if (&slot == &normal_) setContentSize(normal_ ? normal_->getContentSize() : Size());
    const Size size = getContentSize();
    // All three are centred again, since a new normal picture may have moved the centre for the
    // others.
    for (Node* picture : {normal_, selected_, disabled_}) {
        if (!picture) continue;
        picture->setAnchorPoint({0.5f, 0.5f});
        picture->setPosition(size.width / 2, size.height / 2);
    }
}

void MenuItem::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    updateImagesVisibility();
}

void MenuItem::setSelectedImage(Node* image) {
    replaceImage(selected_, image == normal_ ? nullptr : image);
    updateImagesVisibility();
}

void MenuItem::setDisabledImage(Node* image) {
    replaceImage(disabled_, image == normal_ || image == selected_ ? nullptr : image);
    updateImagesVisibility();
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling ends a press, so an item enabled again later does not come back looking held.
    if (!enabled) isSelected_ = false;
    updateImagesVisibility();
}

// A state without its own picture falls back to the normal one. If that is missing too, nothing is
// shown.
void MenuItem::updateImagesVisibility() {
    Node* shown = normal_;
    if (!enabled_ && disabled_) {
        shown = disabled_;
    } else if (enabled_ && isSelected_ && selected_) {
        shown = selected_;
    }
    for (Node* picture : {normal_, selected_, disabled_}) {
        if (picture) picture->setVisible(picture == shown);
    }
}

void MenuItem::selected() {
    if (!enabled_) return;
    isSelected_ = true;
    updateImagesVisibility();
}

void MenuItem::unselected() {
    isSelected_ = false;
    updateImagesVisibility();
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // A copy, so a handler that replaces this item's callback does not destroy the one running.
    const MenuCallback callback = callback_;
    callback(this);
}

namespace {

// A held item sinks a little: darker and slightly smaller, about its centre. The pictures stay
// the same, so every button answers a press alike, whatever pictures it was given.
constexpr uint8_t kPressedShade = 180;
constexpr float kPressedScale = 0.94f;

// Scales about the centre by shifting back what the scale moves: for a width of 100 the shift is
// 50 * 0.06 = 3, so x = 0 goes to 3, 50 stays at 50 and 100 goes to 97.
Affine pressedAbout(Size size) {
    const float cx = size.width / 2, cy = size.height / 2;
    return {kPressedScale, 0, 0, kPressedScale, cx * (1 - kPressedScale), cy * (1 - kPressedScale)};
}

}  // namespace

bool MenuItem::looksPressed() const {
    return isSelected_ && enabled_;
}

void MenuItem::draw(DrawList& list, const Affine& world) const {
    const bool pressed = looksPressed();
    // The press changes only this drawing transform. worldRect() keeps the full size, so the touch
    // area does not shrink under a finger at the edge.
    const Affine at = pressed ? world * pressedAbout(getContentSize()) : world;
    // The hidden pictures skip themselves.
    for (const Node* picture : {normal_, selected_, disabled_}) drawPart(picture, list, at, pressed);
}

void MenuItem::drawPart(const Node* part, DrawList& list, const Affine& world, bool pressed) const {
    if (!part) return;
    Color4 tint = drawColor(*this);
    if (pressed) tint = tinted(tint, {kPressedShade, kPressedShade, kPressedShade, 255});
    // With a default tint the picture can draw straight into the list. Otherwise it draws into
    // `scratch_` first, so that each quad's colour can be combined with the tint before it is
    // added.
    if (tint == Color4{}) {
        part->visit(list, world);
        return;
    }
    scratch_.clear();
    part->visit(scratch_, world);
    for (Quad q : scratch_.quads()) {
        q.color = tinted(q.color, tint);
        list.add(q);
    }
}

// The area Menu tests touches against; it is empty when there is no normal picture, and such an
// item cannot be pressed.
Rect MenuItem::worldRect() const {
    const Size size = getContentSize();
    return nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
}

}  // namespace vx
