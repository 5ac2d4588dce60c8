// Replays a hint clip of a stage's layout every five seconds, for as long as the player does not know what to take.
#pragma once

#include <string>

namespace pellora {

class Stage;

class RepeatingHint {
public:
    /// The stage owns this hint, and has one of them at most.
    RepeatingHint(Stage* stage, std::string clip) : stage_(stage), clip_(std::move(clip)) {}

    /// The first replay comes after the wait. Does nothing while the hint is on.
    void start();
    /// Also plays the clip at once.
    void startNow();
    /// A replay that is running goes back to its first frame.
    void stop();

private:
    void play();

    Stage* stage_;
    std::string clip_;
};

}
