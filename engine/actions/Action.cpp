/*
 * Advances timed actions and hands the time they did not use back to the caller.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Clock.h"

namespace pellora {

void Action::stop() {
    ActionRunner::instance().stop(*this);
}

bool Action::isInterrupted() {
    return ActionRunner::instance().isCurrentRunOver();
}

Action::Leftover TimedAction::advance(Node& node, float dt) {
    elapsed_ += dt;
    if (elapsed_ + kTimeTolerance < duration_) {
        apply(node, elapsed_ / duration_);
        return std::nullopt;
    }
    // With a duration of 0.5, 0.45 elapsed and a dt of 0.1, 0.05 is left over. An end reached
    // within the tolerance would give a negative value, hence the clamp.
    const float leftover = std::clamp(elapsed_ - duration_, 0.f, dt);
    apply(node, 1);
    return leftover;
}

bool TimedAction::scrub(Node& node, float seconds) {
    // A zero duration goes straight to the end state, avoiding a division by zero.
    apply(node, duration_ > 0 ? seconds / duration_ : 1);
    return true;
}

}
