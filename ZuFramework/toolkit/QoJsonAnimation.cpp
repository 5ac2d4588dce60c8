/*
 * Starts, stops and polls pairs of a node and its action, finding a running action again by its
 * tag and passing over nodes that have died.
 */
#include "ZuFramework/toolkit/QoJsonAnimation.h"

#include <algorithm>

namespace pellora {

void QoJsonAnimation::playAnimation(bool stopAll) const {
    for (const auto& [node, action] : parts) {
        if (!node) continue;
        if (stopAll) node->stopAllActions();
        // Without this a replay would leave two actions with the same tag on the node.
        node->stopActionByTag(action->getTag());
        node->runAction(action);
    }
}

void QoJsonAnimation::stopAnimation() const {
    for (const auto& [node, action] : parts) {
        if (node) node->stopActionByTag(action->getTag());
    }
}

bool QoJsonAnimation::isAnimationPlaying() const {
    return std::ranges::any_of(
        parts, [](const Part& part) { return part.node && part.node->getActionByTag(part.action->getTag()); });
}

}
