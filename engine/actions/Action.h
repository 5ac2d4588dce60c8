// Something that happens to a node over time. Actions.h makes the usual ones.
// An action runs on one node at a time, and can be run again once it has finished or was stopped.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Object.h"

namespace pellora {

class Node;

inline constexpr int kNoTag = -1;

class Action : public Object {
public:
    /// Empty while the action goes on; at its end, the seconds of the step that it did not need.
    using Leftover = std::optional<float>;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// The node that runs it; null before, afterwards, and for a step of another action.
    Node* getTarget() const { return target_; }
    bool isRunning() const { return target_ != nullptr; }
    void stop();

    /// Seconds; infinite for an action without an end.
    virtual float getDuration() const = 0;
    /// Called before the first `advance` of every run: the moment to read start values.
    virtual void begin(Node& /*node*/) {}
    virtual Leftover advance(Node& node, float dt) = 0;
    /// Shows the state at `seconds` without finishing, for an easing that may overshoot either end.
    /// False when the action can only go forward.
    virtual bool scrub(Node& /*node*/, float /*seconds*/) { return false; }

protected:
    /// Whether a callback has stopped or restarted the run that is being advanced right now.
    static bool isInterrupted();

private:
    friend class ActionRunner;

    int tag_ = kNoTag;
    Node* target_ = nullptr;
    std::uint64_t run_ = 0;
};

/// An action that takes no time.
class InstantAction : public Action {
public:
    float getDuration() const final { return 0; }
    Leftover advance(Node& node, float dt) final {
        apply(node);
        return dt;
    }

protected:
    virtual void apply(Node& node) = 0;
};

/// An action of a known length. A subclass that overrides `begin` calls this one's too.
class TimedAction : public Action {
public:
    explicit TimedAction(float seconds) : duration_(seconds) {}

    float getDuration() const final { return duration_; }
    void begin(Node& /*node*/) override { elapsed_ = 0; }
    Leftover advance(Node& node, float dt) final;
    bool scrub(Node& node, float seconds) final;

protected:
    void setDuration(float seconds) { duration_ = seconds; }
    /// `progress` goes from 0 to exactly 1; an easing may take it beyond both on the way.
    virtual void apply(Node& /*node*/, float /*progress*/) {}

private:
    float duration_;
    float elapsed_ = 0;
};

}
