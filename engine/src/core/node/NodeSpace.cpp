#include "engine/Node.h"
#include "engine/PortableMath.h"

namespace vx {

Affine Node::nodeToParentTransform() const {
    // Position, then clockwise rotation, then scale, about the anchor point.
    if (rotation_ != trigRotation_) {
        const float radians = degreesToRadians(rotation_);
        // Turned boxes decide hits: the same bits on every build.
        const portable::SinCos t = portable::sinCos(radians);
        cos_ = t.cos;
        sin_ = t.sin;
        trigRotation_ = rotation_;
    }
    const float c = cos_, s = sin_;
    Affine t;
    t.a = c * scaleX_;
    t.b = -s * scaleX_;
    t.c = s * scaleY_;
    t.d = c * scaleY_;
    const Vec2 anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    t.tx = position_.x - (t.a * anchorPoints.x + t.c * anchorPoints.y);
    t.ty = position_.y - (t.b * anchorPoints.x + t.d * anchorPoints.y);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own transform is applied first and the
    // root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return nodeToWorldTransform().inverted().apply(world);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

void Node::draw(DrawList&, const Affine&) const {}

void Node::visit(DrawList& list, const Affine& parentWorld) const {
    if (!visible_) return;
    Affine local = nodeToParentTransform();
    local.tx += drawOffset_.x;
    local.ty += drawOffset_.y;
    const Affine world = parentWorld * local;
    // Hold the list as it is now: a draw override must not pull it from under the walk.
    const ChildList children = getChildren();
    std::size_t i = 0;
    // Relies on children sorted by zOrder_: with -2, -1, 0, 3 the first two go behind this node's
    // own drawing and i stops at 2 for the second loop.
    for (; i < children.size() && children[i]->zOrder_ < 0; ++i) children[i]->visit(list, world);
    draw(list, world);
    for (; i < children.size(); ++i) children[i]->visit(list, world);
}

}  // namespace vx
