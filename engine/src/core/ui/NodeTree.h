#pragma once

#include "engine/Node.h"

namespace vx {

// Shown on screen: the node and every ancestor visible (a hidden parent hides the whole subtree).
inline bool isShownInTree(const Node& node) {
    for (const Node* n = &node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

}  // namespace vx
