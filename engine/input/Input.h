// The queue of touches and keys that a host fills, and the listeners that hear them at the start of a frame.
// Listeners are asked by negative priority, then top node first, then positive priority. Hit tests are theirs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/input/Touch.h"

namespace pellora {

class Node;

enum class KeyCode { Back = 6, Menu = 18 };

/// For one finger at a time. Whoever answers true to `began` hears the rest of that touch.
struct TouchHandlers {
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
};

/// For every finger that no single-touch listener swallowed.
struct MultiTouchHandlers {
    using Handler = std::function<void(const std::vector<Touch>&)>;
    Handler began{};
    Handler moved{};
    Handler ended{};
    Handler cancelled{};
};

using KeyHandler = std::function<void(KeyCode)>;

/// Listens for as long as it lives, and may be dropped at any time (`listener = {}`), also by its own handler.
/// With priority 0 its node's place in the scene gives its turn, and it is deaf while that node is outside the scene.
class InputListener {
public:
    InputListener() = default;
    InputListener(InputListener&&) = default;
    InputListener& operator=(InputListener&&) = default;

    static InputListener forTouch(Node& node, TouchHandlers handlers, int priority = 0);
    static InputListener forMultiTouch(Node& node, MultiTouchHandlers handlers, int priority = 0);
    static InputListener forKeyRelease(Node& node, KeyHandler handler);

    /// On by default: a touch that this listener takes goes no further.
    void setSwallowsTouches(bool swallows);
    void setPriority(int priority);
    explicit operator bool() const { return state_ != nullptr; }

private:
    friend class Input;
    using Handlers = std::variant<TouchHandlers, MultiTouchHandlers, KeyHandler>;
    struct State;

    InputListener(Node& node, Handlers handlers, int priority);

    std::shared_ptr<State> state_;
};

class Input {
public:
    /// Whatever number the host tells its fingers apart by.
    using Finger = std::int64_t;

    static Input& instance();

    // Locations are in world space.
    void press(Finger finger, Vec2 location);
    void move(Finger finger, Vec2 location);
    void lift(Finger finger, Vec2 location);
    /// For lost focus: no end will come for the fingers that are down.
    void cancelAllTouches();
    void releaseKey(KeyCode key);

    /// The fingers that are down, oldest first.
    std::vector<Touch> getActiveTouches() const;
    /// The nodes whose single-touch listeners would be offered a new touch, in their turn.
    std::vector<Node*> getTouchOrder();

    /// Empties the queue. When `muted`, fingers are followed but no listener hears anything.
    void dispatch(bool muted);
    void reset();

private:
    friend class InputListener;
    using Listeners = std::vector<std::weak_ptr<InputListener::State>>;

    enum class Phase { Began, Moved, Ended, Cancelled };

    struct ActiveTouch {
        Finger finger = 0;
        Touch touch;
        Listeners holders;
        bool swallowed = false;
    };

    void begin(Finger finger, Vec2 location);
    void carryOn(Finger finger, Phase phase, Vec2 location);
    void tellMultiTouchListeners(Phase phase, const Touch& touch);
    int findFreeId() const;
    template <class Handlers>
    Listeners listenersInTurn();

    std::vector<std::function<void()>> queue_;
    std::vector<ActiveTouch> active_;
    Listeners listeners_;
    bool muted_ = false;
};

}
