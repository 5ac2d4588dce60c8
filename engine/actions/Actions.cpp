/*
 * Builds the basic actions as closures around two classes, Call for what happens at once and Tween
 * for what takes time. A Tween's plan reads the node as a run begins and returns the step that is
 * then fed the progress, so one action can run again from new start values. Plans come mainly from
 * two helpers: change() writes a property outright between two fixed ends, while travel() adds its
 * path to any other movement of the node.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace pellora::act {
namespace {

class Call final : public InstantAction {
public:
    explicit Call(std::function<void(Node&)> function) : function_(std::move(function)) {}

private:
    void apply(Node& node) override { function_(node); }

    std::function<void(Node&)> function_;
};

/// A timed action whose `plan` looks at the node when a run begins, and answers what to do at each progress.
class Tween final : public TimedAction {
public:
    using Step = std::function<void(float)>;
    using Plan = std::function<Step(Node&)>;

    Tween(float seconds, Plan plan) : TimedAction(seconds), plan_(std::move(plan)) {}

    // The base call resets the elapsed time. The new step replaces the last run's, along with
    // everything that one had captured.
    void begin(Node& node) override {
        TimedAction::begin(node);
        step_ = plan_(node);
    }

private:
    void apply(Node& /*node*/, float progress) override { step_(progress); }

    Plan plan_;
    Step step_;
};

// All of these give exactly `to` at 1, so a node ends where it was sent.
float mix(float from, float to, float t) {
    return std::lerp(from, to, t);
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}

// An easing may push t past 1: from 200 to 255 at t = 1.2 gives 266, which the clamp holds at 255.
// The bare cast would wrap it round to 10.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(float(from), float(to), t)), 0L, 255L));
}

/// Takes a property from the value it has to `goal(that value)`.
template <class T, class Goal>
Action* change(float seconds, T (Node::*get)() const, void (Node::*set)(T), Goal goal) {
    // Both ends are fixed as the run begins: a scale of 2 with a factor of 1.5 goes to 3, and a
    // second run goes from 3 to 4.5. Each step overwrites what others did to the property since
    // the last one.
    return make<Tween>(seconds, [=](Node& node) {
        const T from = (node.*get)();
        return [&node, set, from, to = T(goal(from))](float t) { (node.*set)(mix(from, to, t)); };
    });
}

/// Leads the node along `path(start, progress)`, plus whatever else displaces it meanwhile.
template <class Path>
Action* travel(float seconds, Path path) {
    // Example: on the way from (0, 0) to (100, 0) the node is set to (50, 0), then something else
    // lifts it by 10. The next step finds a drift of (0, 10), and the move ends at (100, 10). Two
    // moves on one node see each other's steps as drift in the same way.
    return make<Tween>(seconds, [path](Node& node) {
        const Vec2 start = node.getPosition();
        return [&node, path, start, last = start, drift = Vec2{0, 0}](float t) mutable {
            drift += node.getPosition() - last;
            node.setPosition(path(start, t) + drift);
            // Without this the node's own step would count as drift the next time.
            last = node.getPosition();
        };
    });
}

Vec2 hop(float t, float height, int jumps) {
    // Each jump is a parabola over a phase from 0 to 1. With a height of 80 and 2 jumps, t = 0.125
    // gives phase 0.25 and 60 up, and t = 0.25 gives the peak of 80. At t = 1 the phase is 0
    // again, so the hop adds nothing to the landing point.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
    return {0, 4 * height * phase * (1 - phase)};
}

// The control points and the end are positions like `start`, not offsets from it.
Vec2 pointOn(Vec2 start, const Bezier& curve, float t) {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * curve.control1 + 3 * u * t * t * curve.control2 + t * t * t * curve.end;
}

// Gives `to` shifted by whole turns so that it lies as near as possible to `from`.
float nearestTurn(float from, float to) {
    return to + 360 * std::nearbyint((from - to) / 360);
}

}

Action* callWithNode(std::function<void(Node&)> function) {
    return make<Call>(std::move(function));
}

Action* call(std::function<void()> function) {
    return callWithNode([function = std::move(function)](Node&) {
        // Calling an empty std::function throws, so it is checked here, when the action runs.
        if (function) function();
    });
}

Action* show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action* place(Vec2 position) {
    return callWithNode([position](Node& node) { node.setPosition(position); });
}

Action* removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

Action* delay(float seconds) {
    // The base class is enough: its apply() does nothing, and only its time counts.
    return make<TimedAction>(seconds);
}

Action* tween(float seconds, std::function<void(float)> apply) {
    // Each run gets its own copy of the function, so state that a mutable one builds up does not
    // carry over to the next run.
    return make<Tween>(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action* moveTo(float seconds, Vec2 position) {
    return travel(seconds, [position](Vec2 start, float t) { return mix(start, position, t); });
}

Action* moveBy(float seconds, Vec2 offset) {
    return travel(seconds, [offset](Vec2 start, float t) { return start + offset * t; });
}

Action* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return travel(seconds, [=](Vec2 start, float t) { return mix(start, position, t) + hop(t, height, jumps); });
}

Action* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return travel(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(t, height, jumps); });
}

Action* bezierTo(float seconds, Bezier curve) {
    return travel(seconds, [curve](Vec2 start, float t) { return pointOn(start, curve, t); });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2{scale, scale});
}

Action* scaleTo(float seconds, Vec2 scale) {
    return change(seconds, &Node::getScaleXY, &Node::setScaleXY, [scale](Vec2) { return scale; });
}

Action* scaleBy(float seconds, float factor) {
    return change(seconds, &Node::getScaleXY, &Node::setScaleXY, [factor](Vec2 from) { return from * factor; });
}

Action* rotateTo(float seconds, float degrees) {
    return rotateTo(seconds, Vec2{degrees, degrees});
}

Action* rotateTo(float seconds, Vec2 degreesXY) {
    return make<Tween>(seconds, [to = degreesXY](Node& node) {
        // Starting from the equal angle nearest the goal makes the way short and the end exact.
        const Vec2 now = node.getRotationXY();
        // The goal goes in first, because it is the present angle that gets shifted. From 350 to
        // 10, the present angle becomes -10 and the node turns 20 degrees forwards instead of 340
        // back.
        const Vec2 from{nearestTurn(to.x, now.x), nearestTurn(to.y, now.y)};
        return [&node, from, to](float t) { node.setRotationXY(mix(from, to, t)); };
    });
}

Action* rotateBy(float seconds, float degrees) {
    // Goes the whole way, unlike rotateTo: 720 makes two full turns.
    return change(seconds, &Node::getRotationXY, &Node::setRotationXY, [degrees](Vec2 from) { return from + degrees; });
}

Action* fadeTo(float seconds, std::uint8_t opacity) {
    return change(seconds, &Node::getOpacity, &Node::setOpacity, [opacity](std::uint8_t) { return opacity; });
}

Action* fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* fadeAway(float seconds) {
    // Removal is an instant step, so it happens in the same frame as the last step of the fade.
    return sequence({fadeOut(seconds), removeSelf()});
}

}
