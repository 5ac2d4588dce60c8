// Reference-counted objects of the main thread. One that no RefPtr holds dies at the end of the frame, never sooner:
// a plain pointer is good for the whole frame, and a callback may remove the very node that it runs on.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace pellora {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// How many RefPtrs hold this object.
    int getReferenceCount() const { return references_; }

    /// Deletes every object that nothing holds, and what only those held.
    static void deleteUnheld();

private:
    template <class T>
    friend class RefPtr;
    template <class T>
    friend class WeakPtr;
    template <class T, class... Args>
    friend T* make(Args&&...);

    void retain() { ++references_; }
    void release() {
        if (--references_ == 0) markUnheld();
    }
    void markUnheld();
    const std::shared_ptr<Object*>& getWeakCell();

    int references_ = 0;
    bool marked_ = false;
    std::shared_ptr<Object*> weakCell_;
};

/// A new object, which lives to the end of the frame unless a RefPtr (a parent node, say) takes hold of it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    static_cast<Object*>(object)->markUnheld();
    return object;
}

/// Keeps an object that `make` made alive. As a member it needs only a forward declaration of T.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) { hold(); }
    RefPtr(const RefPtr& other) : object_(other.object_) { hold(); }
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() {
        if (object_) object_->release();
    }
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    void hold() {
        if (object_) object_->retain();
    }

    Object* object_ = nullptr;
};

/// Points at an object while it lives, and is null afterwards.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) {
        if (Object* base = object) cell_ = base->getWeakCell();
    }

    T* get() const { return cell_ ? static_cast<T*>(*cell_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    std::shared_ptr<Object*> cell_;
};

/// Binds a callback to its owner's life: once the owner is gone it does nothing, and gives a zero result.
template <class Function>
auto guarded(Object* owner, Function function) {
    return [alive = WeakPtr<Object>(owner), function = std::move(function)]<class... Args>(
               Args&&... args) -> std::invoke_result_t<const Function&, Args...> {
        if (alive) return function(std::forward<Args>(args)...);
        return std::invoke_result_t<const Function&, Args...>();
    };
}

}
