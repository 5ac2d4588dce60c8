/*
 * Queues what the host reports and plays it back to the listeners when a frame dispatches. A press
 * becomes an active touch that remembers which listeners took it, and later moves and the end of
 * that finger go to those holders alone, plus the multi-touch listeners if nobody swallowed it.
 * Listeners own their state and the shared list holds only weak references, so each one is locked
 * and checked again just before it is called.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Node.h"

namespace pellora {

struct InputListener::State {
    WeakPtr<Node> node;
    Handlers handlers;
    int priority = 0;
    bool swallows = true;

    // With a priority other than 0 the listener hears events even while its node is outside the
    // running scene, but never after the node is gone.
    bool isListening() const { return node && (priority != 0 || node->isRunning()); }
};

namespace {

/// A copy, so that a handler may drop its own listener.
template <class Handlers, class Listener>
std::optional<Handlers> handlersOf(const Listener& listener) {
    // Dropping a listener destroys its state and the functions in it, so calling them in place
    // could destroy a function while it runs. `std::get` throws for another kind of handlers, so
    // callers pass only listeners already picked by that kind.
    const auto state = listener.lock();
    if (!state || !state->isListening()) return std::nullopt;
    return std::get<Handlers>(state->handlers);
}

/// Sorts like the order of drawing: for each ancestor its place among its siblings (below 0 for those drawn before
/// their parent), and last a 0 for the node itself.
std::vector<std::ptrdiff_t> drawingPath(const Node& node) {
    // Built from the node upward, then reversed so that comparison starts at the root. The third
    // child of three gives 3, while a first child of three with a negative order gives 0 - 3 = -3.
    // Against the closing 0 of the parent's own path, the first sorts after the parent and the
    // second before it.
    std::vector<std::ptrdiff_t> path{0};
    for (const Node* step = &node; step->getParent(); step = step->getParent()) {
        const Node::Children siblings = step->getParent()->getChildren();
        const auto place = std::ranges::find(siblings, step, &RefPtr<Node>::get);
        path.push_back(step->getLocalZOrder() < 0 ? place - siblings.end() : place - siblings.begin() + 1);
    }
    std::ranges::reverse(path);
    return path;
}

}

InputListener::InputListener(Node& node, Handlers handlers, int priority)
    : state_(std::make_shared<State>(State{&node, std::move(handlers), priority})) {
    Input::Listeners& listeners = Input::instance().listeners_;
    // Dropped listeners leave expired entries behind, which are cleared here whenever a new one
    // registers.
    std::erase_if(listeners, [](const auto& listener) { return listener.expired(); });
    listeners.push_back(state_);
}

InputListener InputListener::forTouch(Node& node, TouchHandlers handlers, int priority) {
    return {node, std::move(handlers), priority};
}

InputListener InputListener::forMultiTouch(Node& node, MultiTouchHandlers handlers, int priority) {
    return {node, std::move(handlers), priority};
}

InputListener InputListener::forKeyRelease(Node& node, KeyHandler handler) {
    return {node, std::move(handler), 0};
}

void InputListener::setSwallowsTouches(bool swallows) {
    if (state_) state_->swallows = swallows;
}

void InputListener::setPriority(int priority) {
    if (state_) state_->priority = priority;
}

Input& Input::instance() {
    static Input input;
    return input;
}

void Input::press(Finger finger, Vec2 location) {
    // The values are captured by copy because the event runs later, in `dispatch`.
    queue_.emplace_back([=, this] {
        carryOn(finger, Phase::Cancelled, location);  // in case the host lost this finger's last end
        begin(finger, location);
    });
}

void Input::move(Finger finger, Vec2 location) {
    queue_.emplace_back([=, this] { carryOn(finger, Phase::Moved, location); });
}

void Input::lift(Finger finger, Vec2 location) {
    queue_.emplace_back([=, this] { carryOn(finger, Phase::Ended, location); });
}

void Input::cancelAllTouches() {
    // `active_` is read when the event runs, so presses queued earlier are cancelled too. The loop
    // ends because `carryOn` removes a cancelled touch before it tells anyone.
    queue_.emplace_back([this] {
        while (!active_.empty()) carryOn(active_.front().finger, Phase::Cancelled, active_.front().touch.location);
    });
}

void Input::releaseKey(KeyCode key) {
    queue_.emplace_back([key, this] {
        // A key is never swallowed: each listener still listening at its turn hears it, even after
        // another has acted on it.
        for (const auto& listener : listenersInTurn<KeyHandler>()) {
            if (const auto handler = handlersOf<KeyHandler>(listener)) (*handler)(key);
        }
    });
}

std::vector<Touch> Input::getActiveTouches() const {
    std::vector<Touch> touches(active_.size());
    std::ranges::transform(active_, touches.begin(), &ActiveTouch::touch);
    return touches;
}

std::vector<Node*> Input::getTouchOrder() {
    std::vector<Node*> nodes;
    // `lock` needs no check here, since `listenersInTurn` has just found each of these alive and
    // no handler runs in between.
    for (const auto& listener : listenersInTurn<TouchHandlers>()) nodes.push_back(listener.lock()->node);
    return nodes;
}

void Input::dispatch(bool muted) {
    muted_ = muted;
    // The queue is emptied before the first event runs, so whatever a handler queues waits for the
    // next dispatch instead of disturbing this loop.
    for (const auto& event : std::exchange(queue_, {})) event();
    muted_ = false;
}

// Held touches vanish without a `cancelled` call, and listeners stay registered.
void Input::reset() {
    queue_.clear();
    active_.clear();
}

void Input::begin(Finger finger, Vec2 location) {
    // The id is chosen before the touch joins `active_`, so the search sees only the other
    // fingers.
    const Touch touch{findFreeId(), location, location};
    ActiveTouch& active = active_.emplace_back(ActiveTouch{finger, touch, {}});

    for (const auto& listener : listenersInTurn<TouchHandlers>()) {
        const auto handlers = handlersOf<TouchHandlers>(listener);
        if (!handlers || !handlers->began || !handlers->began(touch)) continue;
        // Several listeners can hold one touch. If A takes it without swallowing and B then takes
        // and swallows it, both hear the rest, while those after B and the multi-touch listeners
        // hear nothing.
        active.holders.push_back(listener);
        // A listener that went away while taking the touch has still used it up.
        const auto state = listener.lock();
        // Read after `began` has returned, so a handler may still change whether its listener
        // swallows this very touch.
        active.swallowed = !state || state->swallows;
        if (active.swallowed) return;
    }
    tellMultiTouchListeners(Phase::Began, touch);
}

void Input::carryOn(Finger finger, Phase phase, Vec2 location) {
    const auto found = std::ranges::find(active_, finger, &ActiveTouch::finger);
    if (found == active_.end()) return;
    // A touch at (10, 10) that moves to (14, 10) now has (10, 10) as its previous location. This
    // happens even when muted, so positions stay right for when listeners hear again.
    found->touch.previousLocation = std::exchange(found->touch.location, location);
    // Handlers work from a copy, and a finished touch is erased first, so during `ended` or
    // `cancelled` it no longer counts among the active ones.
    const ActiveTouch active = *found;
    if (phase != Phase::Moved) active_.erase(found);
    if (muted_) return;

    for (const auto& holder : active.holders) {
        const auto handlers = handlersOf<TouchHandlers>(holder);
        if (!handlers) continue;
        const auto& handler = phase == Phase::Moved   ? handlers->moved
                              : phase == Phase::Ended ? handlers->ended
                                                      : handlers->cancelled;
        if (handler) handler(active.touch);
    }
    if (!active.swallowed) tellMultiTouchListeners(phase, active.touch);
}

void Input::tellMultiTouchListeners(Phase phase, const Touch& touch) {
    using Handlers = MultiTouchHandlers;
    // Indexed by the phase, so the entries must keep the order of the `Phase` enum.
    constexpr MultiTouchHandlers::Handler Handlers::*kByPhase[] = {&Handlers::began, &Handlers::moved, &Handlers::ended,
                                                                   &Handlers::cancelled};
    for (const auto& listener : listenersInTurn<Handlers>()) {
        const auto handlers = handlersOf<Handlers>(listener);
        if (!handlers) continue;
        if (const auto& handler = (*handlers).*kByPhase[static_cast<int>(phase)]) handler({touch});
    }
}

// The smallest id not in use: with 0, 1 and 2 down, lifting 1 makes the next finger 1 again.
int Input::findFreeId() const {
    int id = 0;
    while (std::ranges::any_of(active_, [id](const ActiveTouch& active) { return active.touch.id == id; })) ++id;
    return id;
}

template <class Handlers>
Input::Listeners Input::listenersInTurn() {
    struct Turn {
        int priority;
        std::vector<std::ptrdiff_t> path;
        Listeners::value_type listener;
    };
    // This silences new touches, keys and multi-touch listeners at once; `carryOn` checks for
    // itself because it calls the holders directly.
    if (muted_) return {};

    std::vector<Turn> turns;
    for (const auto& listener : listeners_) {
        const auto state = listener.lock();
        if (!state || !state->isListening() || !std::holds_alternative<Handlers>(state->handlers)) continue;
        turns.push_back({state->priority, {}, listener});
        // Other priorities keep an empty path, so among equals the stable sort leaves them in
        // order of registration.
        if (state->priority == 0) turns.back().path = drawingPath(*state->node);
    }
    // Lower priorities come first. At priority 0 the greater path, which is drawn later and so
    // lies on top, is asked first.
    std::ranges::stable_sort(turns, [](const Turn& a, const Turn& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.path > b.path;
    });

    Listeners ordered(turns.size());
    std::ranges::transform(turns, ordered.begin(), &Turn::listener);
    return ordered;
}

}
