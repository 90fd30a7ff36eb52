#pragma once

#include <memory>

namespace vx {

// Reference-counted base of every node. A factory returns an object with one reference that is
// handed to the autorelease pool: it is released at the end of the frame unless someone (a parent,
// the director) retained it meanwhile.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++refs_; }
    void release();            // deletes at zero
    Object* autorelease();     // release at the end of the current frame
    int referenceCount() const { return refs_; }

    // Shared token that outlives the object and reads null once it is destroyed (see WeakRef).
    struct Life {
        Object* object = nullptr;
    };
    const std::shared_ptr<Life>& life();

private:
    int refs_ = 1;
    std::shared_ptr<Life> life_;
};

// Releases every object handed to autorelease(); the director drains it at the end of each frame.
class AutoreleasePool {
public:
    static void add(Object* object);
    static void drain();
    static std::size_t pending();
};

// Non-owning link that reads null once its target is destroyed (a homing bullet's target, a
// boss's loose parts).
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) { reset(target); }  // NOLINT: implicit on purpose, like a pointer
    WeakRef& operator=(T* target) { reset(target); return *this; }

    void reset(T* target = nullptr) { life_ = target ? target->life() : nullptr; }
    T* get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    std::shared_ptr<Object::Life> life_;
};

// Creates a T, runs its init(...) and hands it to the autorelease pool; null when init fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace vx
