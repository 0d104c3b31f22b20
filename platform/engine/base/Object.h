#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

/// Base of everything that is reference counted. Only the engine thread touches the counts.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() const { ++references_; }
    void release() const;
    int referenceCount() const { return references_; }

    /// Expires as soon as the object begins to be destroyed.
    std::weak_ptr<const void> lifetime() const;

private:
    // Starts at the creator's reference, so an object held by value or never freed is safe to retain.
    mutable int references_ = 1;
    mutable std::shared_ptr<const void> alive_;
};

/// Holds the creator's reference of new objects until the end of the frame.
namespace autorelease {
void add(const Object* object);
void drain();
} // namespace autorelease

/// A new object that lives until the end of the frame unless something holds it.
template <std::derived_from<Object> T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    autorelease::add(object);
    return object;
}

/// An owning pointer. Copying and destroying one do not need the complete type.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) { retain(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }
    ~Ref() {
        if (counted_)
            counted_->release();
    }

    T* get() const { return object_; }
    operator T*() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }

private:
    void retain() const {
        if (counted_)
            counted_->retain();
    }

    T* object_ = nullptr;
    const Object* counted_ = nullptr;
};

/// A pointer that reads as null once its object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object) {
        if (object)
            lifetime_ = static_cast<const Object*>(object)->lifetime();
    }

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

} // namespace engine
