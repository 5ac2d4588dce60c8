// Advances every running action once a frame, in the order they were started, whatever their nodes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"

namespace pellora {

class ActionRunner {
public:
    static ActionRunner& instance();

    /// An action that is running already starts over.
    void start(Action& action, Node& node);
    void stop(Action& action);
    void update(float dt);
    void stopAll();

    bool isCurrentRunOver() const { return current_.action && current_.isOver(); }

private:
    struct Run {
        RefPtr<Action> action;
        std::uint64_t number = 0;
        bool begun = false;

        bool isOver() const { return action->run_ != number; }
    };

    std::vector<Run> runs_;
    Run current_;
    std::uint64_t runCount_ = 0;
};

}
