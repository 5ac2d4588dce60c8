/*
 * Keeps weak references to listeners in a map by event name, while each subscription owns its
 * listener. Posting walks a copy of the list and calls those still alive.
 */
#include "engine/core/Events.h"

#include <map>
#include <vector>

namespace pellora {

struct Subscription::Listener {
    std::string name;
    EventHandler handler;
};

namespace {

using Listeners = std::vector<std::weak_ptr<Subscription::Listener>>;

std::map<std::string, Listeners, std::less<>>& listenersByName() {
    static std::map<std::string, Listeners, std::less<>> listeners;
    return listeners;
}

}

Subscription::Subscription(std::string_view name, EventHandler handler)
    : listener_(std::make_shared<Listener>(Listener{std::string(name), std::move(handler)})) {
    Listeners& listeners = listenersByName()[listener_->name];
    // Dropped listeners leave the list only here, when the same name is subscribed to again.
    std::erase_if(listeners, [](const auto& listener) { return listener.expired(); });
    listeners.push_back(listener_);
}

bool Subscription::isFor(std::string_view name) const {
    return listener_ && listener_->name == name;
}

void postEvent(std::string_view name, std::intptr_t userData) {
    const auto found = listenersByName().find(name);
    if (found == listenersByName().end()) return;

    // The event's name views the map's key, which stays put because no entry is ever erased.
    const CustomEvent event{found->first, userData};
    // Copied because a handler may subscribe and so reallocate the list; the newcomer hears the
    // next event.
    for (const auto& weak : Listeners(found->second)) {
        // Only the subscription may keep its listener alive, or a nested event would reach one that was dropped.
        EventHandler handler;
        if (const auto listener = weak.lock()) handler = listener->handler;
        if (handler) handler(event);
    }
}

}
