// A child at the screen. It may look at the node tree to see where things are, but it acts only by touches and the
// back key, and only on what is on screen and visible. Every wait has a limit in game time.
//     player.drag("milk", "collider");
#pragma once

#include <functional>
#include <string>

#include "app/core/GameNumber.h"
#include "engine/scene/Node.h"
#include "tests/autoplay/GameRun.h"

namespace pellora {

/// Something on screen: a node, or its name. "board/close" is a "close" anywhere below a "board".
/// Of several nodes of one name, one that takes touches goes first, then a visible one, then the one drawn last.
/// A thing is found by its name, the path of names from the scene down to it.
class Thing {
public:
    /// Follows a name that a test has taken away from a file: what the code no longer finds, the child still sees.
    static constexpr char kTakenAwayMark = '~';

    Thing(const char* path) : path_(path) {}
    Thing(std::string path) : path_(std::move(path)) {}
    Thing(Node* node) : path_(node ? node->getName() : ""), node_(node), byName_(false) {}

    /// Null when the running scene has none.
    Node* find() const;
    const std::string& getName() const { return path_; }

private:
    std::string path_;
    WeakPtr<Node> node_;
    bool byName_ = true;
};

class Player : public GameRun {
public:
    static constexpr float kPatience = 30;
    /// Units a second.
    static constexpr float kFingerSpeed = 900;

    using GameRun::GameRun;

    // ---- Looking

    /// Fails when there is none.
    Node& look(const Thing& thing);
    /// Every node of the running scene that passes the test, in drawing order.
    static std::vector<Node*> lookFor(const std::function<bool(Node&)>& test);
    /// The one of that class that is drawn last, or null.
    template <class T>
    static T* lookFor() {
        const auto found = lookFor([](Node& node) { return dynamic_cast<T*>(&node) != nullptr; });
        return found.empty() ? nullptr : dynamic_cast<T*>(found.back());
    }
    /// In world space. A node without a size is a point.
    Rect boundsOf(const Thing& thing);
    Vec2 centreOf(const Thing& thing) { return boundsOf(thing).center(); }
    /// Shown, not transparent, and at least partly on screen.
    static bool sees(const Thing& thing);
    static bool canTouch(const Thing& thing);
    /// The places where it would take a touch, from its middle outwards; those that another thing covers come last.
    std::vector<Vec2> findPlacesToTouch(const Thing& thing);
    /// What is left of the window between the side bars.
    static Rect getPlayArea();
    /// None while the scene changes.
    static GameNumber getScene();
    /// Throws `UnmetExpectation` when the condition is false.
    void expect(bool condition, const std::string& what);

    // ---- Waiting

    void wait(float seconds);
    void waitUntil(const std::string& what, const std::function<bool()>& condition, float limit = kPatience);
    void waitForScene(GameNumber scene);
    void waitUntilSeen(const Thing& thing);
    void waitUntilGone(const Thing& thing);
    /// And until it has come to rest, or has swayed for a second.
    void waitUntilTouchable(const Thing& thing);

    // ---- One finger. Each of these takes at least a frame.

    /// Taps the recipe's hint panel away, if it is in. Every press begins with this.
    void pushHintAway();
    void press(Vec2 point);
    /// Presses the thing, and tries again until it has really taken the touch.
    void grab(const Thing& thing);
    /// One try, which leaves the finger down only if the thing has taken the touch.
    bool tryToGrab(const Thing& thing, Vec2 point);
    void grabAt(const Thing& thing, const std::function<Vec2()>& point);
    void slideTo(Vec2 point, float speed = kFingerSpeed);
    /// Moves the finger until the position of `carried`, which follows it, lies on the world point.
    void steer(const Thing& carried, Vec2 point);
    /// Goes round `centre` at the finger's present distance; positive degrees are clockwise.
    void circle(Vec2 centre, float degrees, float speed = kFingerSpeed);
    void lift();
    Vec2 getFinger() const { return finger_; }

    // ---- Gestures

    void tapAt(Vec2 point);
    void tap(const Thing& thing);
    void swipe(Vec2 from, Vec2 to, float speed = kFingerSpeed);
    /// Lets go with the finger over the target's middle.
    void drag(const Thing& prop, const Thing& target);
    void drag(const Thing& prop, Vec2 point);
    /// Lets go with the prop's own position over the target's middle.
    void dragOnto(const Thing& prop, const Thing& target);
    /// Turns the thing about its position.
    void turn(const Thing& thing, float degrees);
    void pressBackKey();

private:
    void requireOnScreen(Vec2 point);
    void liftAndShoot(const std::string& label);

    Vec2 finger_{0, 0};
};

}
