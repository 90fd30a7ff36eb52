/*
 * Keeps one painter per exact pattern string: a second registration throws instead of replacing
 * the first, and an unknown pattern gives null.
 */
#include "art/Registry.h"

#include <stdexcept>

namespace vx::content {

void Registry::add(const std::string& pattern, Painter painter) {
    if (!painters_.emplace(pattern, std::move(painter)).second) {
        throw std::logic_error("two painters for " + pattern);
    }
}

const Painter* Registry::find(const std::string& pattern) const {
    auto it = painters_.find(pattern);
    return it == painters_.end() ? nullptr : &it->second;
}

}  // namespace vx::content
