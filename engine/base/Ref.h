#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of everything that `Ref<T>` owns. Main thread only.
///
/// An object that loses its last reference lives on until `collectUnreferenced()` at the end of the
/// frame, so a borrowed pointer stays usable for the rest of the frame and may be owned again.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted();

    int referenceCount() const { return references_; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;
    friend void collectUnreferenced();

    void retain() const { ++references_; }
    void release() const {
        if (--references_ == 0)
            abandon();
    }
    void abandon() const;
    bool isAbandoned() const { return queued_ && references_ == 0; }
    const std::shared_ptr<const RefCounted*>& watchCell() const;

    mutable int references_ = 0;
    mutable bool queued_ = false;
    mutable std::shared_ptr<const RefCounted*> watchCell_;
};

/// Destroys every object that has lost its last reference. The director calls it after each frame.
void collectUnreferenced();

/// Shared ownership of a `RefCounted`. Converts to and from `T*`, which borrows.
///
/// Only taking a new pointer needs `T` to be complete, so headers can hold a `Ref` to a declared class.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : object_(object), counted_(object) { retain(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (counted_)
            counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void retain() {
        if (counted_)
            counted_->retain();
    }

    T* object_ = nullptr;
    const RefCounted* counted_ = nullptr;
};

/// Watches a `RefCounted` without owning it: null from the moment its last owner lets go.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(U* object) : object_(object) {
        if (const RefCounted* counted = object)
            cell_ = counted->watchCell();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& object) : Weak(object.get()) {}

    T* get() const { return cell_ && *cell_ && !(*cell_)->isAbandoned() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const RefCounted*> cell_;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// The body of a `create` factory: makes a `T`, runs `init(args...)`, and yields null when that fails.
template <class T, class... Args>
Ref<T> makeInitialised(Args&&... args) {
    Ref<T> object = make<T>();
    if (!object->init(std::forward<Args>(args)...))
        return nullptr;
    return object;
}

}  // namespace engine
