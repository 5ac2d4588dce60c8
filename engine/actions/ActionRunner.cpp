/*
 * Starts, stops and advances actions by means of numbered runs. start() gives the action a new
 * number and lists a run under it, while stop() zeroes the action's number, which ends the run
 * without touching the list. update() passes over ended runs and erases them after its loop.
 */
#include "engine/actions/ActionRunner.h"

#include "engine/scene/Node.h"

namespace pellora {

ActionRunner& ActionRunner::instance() {
    static auto* runner = new ActionRunner;  // never destroyed: nodes may outlive it otherwise
    return *runner;
}

void ActionRunner::start(Action& action, Node& node) {
    stop(action);
    action.target_ = &node;
    action.run_ = ++runCount_;
    node.actions_.emplace_back(&action);
    runs_.push_back({&action, action.run_});
}

void ActionRunner::stop(Action& action) {
    Node* node = std::exchange(action.target_, nullptr);
    action.run_ = 0;
    if (node) std::erase_if(node->actions_, [&action](const Action* each) { return each == &action; });
}

void ActionRunner::update(float dt) {
    // By index, and only to the present end: callbacks start actions, and those wait for the next frame.
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        if (runs_[i].isOver() || !runs_[i].action->target_->isRunning()) continue;
        // A copy, since a callback may grow runs_ and move its entries; it also keeps `begun` as
        // it was before the next line.
        current_ = runs_[i];
        runs_[i].begun = true;

        Action& action = *current_.action;
        Node& node = *action.target_;
        if (!current_.begun) action.begin(node);
        // A callback may have restarted the action under a new number, and that new run must not
        // be stopped here.
        if (action.advance(node, dt) && !current_.isOver()) stop(action);
    }
    current_ = {};
    std::erase_if(runs_, [](const Run& run) { return run.isOver(); });
}

void ActionRunner::stopAll() {
    for (const Run& run : std::exchange(runs_, {})) stop(*run.action);
}

}
