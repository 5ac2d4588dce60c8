// Custom events: named, synchronous, and free to nest. Listeners hear them in the order they subscribed.
// A node listens through `Node::listen`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pellora {

struct CustomEvent {
    std::string_view name;
    /// A number, or the address of something that lives while the event is handled.
    std::intptr_t userData = 0;

    template <class T>
    const T* getPointer() const {
        return reinterpret_cast<const T*>(userData);  // NOLINT(performance-no-int-to-ptr)
    }
};

using EventHandler = std::function<void(const CustomEvent&)>;

/// Listens to one event for as long as it lives. It may be dropped at any time, also by its own handler.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::string_view name, EventHandler handler);
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    bool isFor(std::string_view name) const;
    explicit operator bool() const { return listener_ != nullptr; }

    struct Listener;

private:
    std::shared_ptr<Listener> listener_;
};

void postEvent(std::string_view name, std::intptr_t userData = 0);

template <class T>
void postEvent(std::string_view name, const T* userData) {
    postEvent(name, reinterpret_cast<std::intptr_t>(userData));
}

}
