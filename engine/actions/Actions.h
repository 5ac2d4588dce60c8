// The vocabulary of actions. Times are seconds, angles degrees clockwise.
//     cup->runAction(act::sequence({act::ease(act::moveTo(0.3f, shelf), easing::kBackOut), act::call(done)}));
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace pellora::act {

// Putting actions together. Null steps are left out.
/// A step that stops the sequence does not hold back the instant steps right behind it.
Action* sequence(const std::vector<Action*>& steps);
/// All at once; ends with the longest.
Action* spawn(const std::vector<Action*>& actions);
Action* repeat(Action* action, int times);
Action* forever(Action* action);
Action* ease(Action* action, Easing easing);
/// Waits, then calls.
Action* after(float seconds, std::function<void()> function);

// Instant actions.
/// An empty function is harmless.
Action* call(std::function<void()> function);
Action* callWithNode(std::function<void(Node&)> function);
Action* show();
Action* hide();
Action* place(Vec2 position);
Action* removeSelf();

Action* delay(float seconds);
/// Calls `apply` with the progress from 0 to 1.
Action* tween(float seconds, std::function<void(float)> apply);

// Moves add up, with each other and with whatever else displaces the node meanwhile.
struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
Action* jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action* jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action* bezierTo(float seconds, Bezier curve);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, Vec2 scale);
Action* scaleBy(float seconds, float factor);
/// Takes the short way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateTo(float seconds, Vec2 degreesXY);
Action* rotateBy(float seconds, float degrees);

Action* fadeTo(float seconds, std::uint8_t opacity);
/// Both start from the opacity that the node has.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
/// Fades out, then removes the node.
Action* fadeAway(float seconds);

}
