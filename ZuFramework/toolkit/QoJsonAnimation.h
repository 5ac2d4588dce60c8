// A named animation of the older layout format: one tagged action for each of some nodes, which are held weakly.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace pellora {

struct QoJsonAnimation {
    struct Part {
        WeakPtr<Node> node;
        RefPtr<Action> action;
    };

    /// Each node first stops all its actions, or only the one with its action's tag.
    void playAnimation(bool stopAll) const;
    void stopAnimation() const;
    bool isAnimationPlaying() const;

    std::vector<Part> parts;
    float duration = 0;
    bool loop = false;
};

}
