#include "engine/Object.h"

#include <vector>

#include "engine/Log.h"

namespace vx {

namespace {

// Two buffers swapped on each drain, so that a steady game does not allocate for the pool.
struct Pool {
    std::vector<Object*> pending;
    std::vector<Object*> draining;
};

Pool& pool() {
    static Pool instance;
    return instance;
}

}  // namespace

Object::~Object() {
    // Objects deleted without release() (a failed init, one on the stack) must still clear weak links.
    if (life_) life_->object = nullptr;
}

void Object::release() {
    if (refs_ <= 0) {
        logFormat("vx: release() of an object that has no reference left");
        return;
    }
    if (--refs_ == 0) {
        // Weak links read null before any destructor runs, so that a dying node is never reached.
        if (life_) life_->object = nullptr;
        delete this;
    }
}

Object* Object::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

const std::shared_ptr<Object::Life>& Object::life() {
    if (!life_) life_ = std::make_shared<Life>(Life{this});
    return life_;
}

void AutoreleasePool::add(Object* object) {
    if (object) pool().pending.push_back(object);
}

void AutoreleasePool::drain() {
    Pool& p = pool();
    // A destructor may hand further objects to the pool; they go in the same drain.
    while (!p.pending.empty()) {
        std::swap(p.pending, p.draining);
        for (Object* object : p.draining) object->release();
        p.draining.clear();
    }
}

std::size_t AutoreleasePool::pending() {
    return pool().pending.size();
}

}  // namespace vx
