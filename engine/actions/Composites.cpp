// The actions that are made of other actions.
#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"

namespace pellora::act {
namespace {

using Steps = std::vector<RefPtr<Action>>;

// Also takes a reference to each action, which keeps the parts alive as long as the composite.
// Repeat and Ease do not filter, so the action given to them must not be null.
Steps withoutNulls(const std::vector<Action*>& actions) {
    Steps steps;
    for (Action* action : actions) {
        if (action) steps.emplace_back(action);
    }
    return steps;
}

// Runs its steps one after another, several in one frame if time allows. It has no scrub(), so an
// Ease around it can only drive it forwards. Without steps it ends at once and hands back all its
// time.
class Sequence final : public Action {
public:
    explicit Sequence(Steps steps) : steps_(std::move(steps)) {}

    float getDuration() const override {
        float total = 0;
        for (const Action* step : steps_) total += step->getDuration();
        return total;
    }

    void begin(Node& /*node*/) override {
        next_ = 0;
        stepBegun_ = false;
    }

    Leftover advance(Node& node, float dt) override {
        Leftover time = dt;
        for (; next_ < steps_.size(); ++next_, stepBegun_ = false) {
            Action& step = *steps_[next_];
            // An earlier step's callback may have ended this run. Timed steps must then not begin,
            // but instant ones still happen up to the first step of another kind; a nested
            // composite counts as such, even if all its parts are instant.
            if (isInterrupted() && !dynamic_cast<InstantAction*>(&step)) return std::nullopt;
            if (!std::exchange(stepBegun_, true)) step.begin(node);
            // The next step gets what this one left: after a delay of 0.1, a frame of 0.25 gives
            // the following move 0.15, so no time is lost at the joint.
            time = step.advance(node, *time);
            if (!time) break;
        }
        return time;
    }

private:
    Steps steps_;
    std::size_t next_ = 0;
    bool stepBegun_ = false;
};

class Spawn final : public Action {
public:
    explicit Spawn(Steps actions) : actions_(std::move(actions)) {}

    float getDuration() const override {
        float longest = 0;
        for (const Action* action : actions_) longest = std::max(longest, action->getDuration());
        return longest;
    }

    void begin(Node& node) override {
        // A separate list to strike from, so that actions_ stays whole for the next run.
        unfinished_ = actions_;
        for (Action* action : actions_) action->begin(node);
    }

    Leftover advance(Node& node, float dt) override {
        float least = dt;
        for (RefPtr<Action>& action : unfinished_) {
            if (const Leftover leftover = action->advance(node, dt)) {
                // The action that ends last in this frame leaves the least: leftovers of 0.08 and
                // 0.03 give 0.03.
                least = std::min(least, *leftover);
                // Only emptied here and erased after the loop, which is still walking the list.
                action = nullptr;
            }
        }
        std::erase_if(unfinished_, [](const Action* action) { return !action; });
        return unfinished_.empty() ? Leftover(least) : std::nullopt;
    }

    bool scrub(Node& node, float seconds) override {
        // Checked for all before any is moved, so that a false answer leaves the node as it was.
        if (!std::ranges::all_of(actions_, [](Action* action) { return dynamic_cast<TimedAction*>(action); }))
            return false;
        const float longest = getDuration();
        for (Action* action : actions_) {
            // Shorter actions stop at their own end, and only the longest may overshoot. With
            // lengths of 0.2 and 0.5, 0.55 seconds shows them at 0.2 and 0.55.
            action->scrub(node, action->getDuration() < longest ? std::min(seconds, action->getDuration()) : seconds);
        }
        return true;
    }

private:
    Steps actions_;
    Steps unfinished_;
};

class Repeat final : public Action {
public:
    static constexpr int kForever = -1;

    Repeat(Action* action, int times) : action_(action), times_(times) {}

    float getDuration() const override {
        return times_ == kForever ? std::numeric_limits<float>::infinity()
                                  : action_->getDuration() * static_cast<float>(times_);
    }

    void begin(Node& /*node*/) override {
        left_ = times_;
        passBegun_ = false;
    }

    Leftover advance(Node& node, float dt) override {
        while (left_ != 0) {
            // Tells a pass that begins in this call from one carried over. A carried-over pass may
            // need no more time now, yet it took time before, so it must not count as one that
            // takes none.
            const bool wholePass = !std::exchange(passBegun_, true);
            if (wholePass) action_->begin(node);
            const Leftover leftover = action_->advance(node, dt);
            if (!leftover || isInterrupted()) return std::nullopt;

            passBegun_ = false;
            if (left_ != kForever) --left_;
            // An endless repeat of something that takes no time happens once a frame.
            if (left_ == kForever && wholePass && *leftover >= dt) return std::nullopt;
            // The next pass goes on with the rest: passes of 0.2 in a frame of 0.5 finish twice
            // and leave 0.1 to the third.
            dt = *leftover;
        }
        return dt;
    }

private:
    RefPtr<Action> action_;
    int times_;
    int left_ = 0;
    bool passBegun_ = false;
};

class Ease final : public Action {
public:
    Ease(Action* action, Easing easing) : action_(action), easing_(easing) {}

    float getDuration() const override { return action_->getDuration(); }

    void begin(Node& node) override {
        elapsed_ = reached_ = 0;
        finished_ = false;
        action_->begin(node);
    }

    Leftover advance(Node& node, float dt) override {
        const float duration = getDuration();
        elapsed_ += dt;
        if (elapsed_ + kTimeTolerance >= duration) {
            // The extra second makes sure that the inner action ends despite rounding. Its own
            // leftover is dropped, and the real one comes from elapsed_. A duration of zero also
            // ends here, before the division below.
            goForwardTo(node, duration + 1);
            return std::clamp(elapsed_ - duration, 0.f, dt);
        }
        const float eased = easing_(elapsed_ / duration) * duration;
        // An action that cannot be scrubbed waits while the curve runs backwards, until it passes
        // the furthest point reached.
        if (!action_->scrub(node, eased) && eased > reached_) goForwardTo(node, eased);
        return std::nullopt;
    }

private:
    void goForwardTo(Node& node, float seconds) {
        // A curve that overshoots can finish the inner action early; it is then not advanced again
        // until the next begin().
        if (!finished_) finished_ = action_->advance(node, seconds - reached_).has_value();
        reached_ = seconds;
    }

    RefPtr<Action> action_;
    Easing easing_;
    float elapsed_ = 0;
    float reached_ = 0;
    bool finished_ = false;
};

}

Action* sequence(const std::vector<Action*>& steps) {
    return make<Sequence>(withoutNulls(steps));
}

Action* spawn(const std::vector<Action*>& actions) {
    return make<Spawn>(withoutNulls(actions));
}

Action* repeat(Action* action, int times) {
    // A negative count becomes 0, so that -1 is not taken for kForever.
    return make<Repeat>(action, std::max(times, 0));
}

Action* forever(Action* action) {
    return make<Repeat>(action, Repeat::kForever);
}

Action* ease(Action* action, Easing easing) {
    return make<Ease>(action, easing);
}

Action* after(float seconds, std::function<void()> function) {
    return sequence({delay(seconds), call(std::move(function))});
}

}
