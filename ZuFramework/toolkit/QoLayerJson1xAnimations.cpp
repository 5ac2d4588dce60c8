// Reading and playing the named animations of the older layout format.
#include <algorithm>

#include "ZuFramework/toolkit/QoLayerJson1x.h"
#include "ZuFramework/toolkit/QoLayoutReading.h"
#include "engine/actions/Actions.h"
#include "engine/timeline/Tween.h"

namespace pellora {
namespace {

// Turns every usable action list into one prepared action per node, and plays, stops and measures
// these by name. readAllJsonAnimation fills animations_, and it looks its nodes up with
// findSubNode, so the node tree has to be read before it. Frame numbers become seconds through the
// unit time, and the longest of the nodes' actions gives the animation its duration. Playback by
// name passes through getAnimation, which refuses an unknown name, and leaves the work to the
// stored QoJsonAnimation.
constexpr float kDefaultUnitTime = 0.1f;

// The two formats number their easings alike up to elastic in. Then this one goes on with back out, and ends sooner.
Easing easingOf(int tweenType) {
    constexpr int kLastAlike = 22;
    constexpr int kLast = 27;
    constexpr int kLeftOut = 3;
    if (tweenType > kLast) return easing::kLinear;
    // 22 stays 22, 23 becomes 26 and 27 becomes 30. From 28 on the answer is already linear, so
    // the shift goes no further than 30.
    return Tween::easingOf(tweenType > kLastAlike ? tweenType + kLeftOut : tweenType);
}

}

void QoLayerJson1x::readAllJsonAnimation(const Json& animation) {
    animations_.clear();
    for (const Json& object : layout::list(animation["actionlist"])) readJsonAnimation(layout::group(object));
}

void QoLayerJson1x::readJsonAnimation(const Json& object) {
    const std::string name = layout::text(object["name"]);
    const Json& nodeList = layout::list(object["actionnodelist"]);
    if (name.empty() || nodeList.empty()) return;

    QoJsonAnimation animation;
    animation.loop = layout::flag(object["loop"]);
    const float unitTime = layout::number(object["unittime"], kDefaultUnitTime);
    for (const Json& entry : nodeList) {
        const std::string nodeName = layout::text(layout::group(entry)["name"]);
        Node* node = nodeName.empty() ? nullptr : findSubNode(nodeName);
        if (!node) continue;
        if (Action* action = readJsonNodeAnimation(node, entry, animation.loop, unitTime, animation.duration)) {
            animation.parts.push_back({node, action});
        }
    }
    // An animation is stored even when none of its nodes was found: its name is then known, and
    // its duration is 0. A name that comes twice keeps the later list.
    animations_[name] = std::move(animation);
}

Action* QoLayerJson1x::readJsonNodeAnimation(Node* node, const Json& object, bool loop, float unitTime,
                                             float& duration) {
    std::vector<Action*> steps;
    float time = 0;
    for (const Json& frame : layout::list(object["actionframelist"])) {
        // A frame's number counts from the start, but an action needs the length of its own step.
        // With a unit time of 0.1, frames 0, 5 and 8 give steps of 0, 0.5 and 0.3 seconds. A frame
        // numbered below the one before it takes 0 seconds.
        const float previous = std::exchange(time, layout::whole(frame["frameid"]) * unitTime);
        steps.push_back(readJsonNodeAnimationFrame(node, frame, std::max(time - previous, 0.f)));
    }
    if (steps.empty()) return nullptr;

    duration = std::max(duration, time);
    Action* action = loop ? act::forever(act::sequence(steps)) : act::sequence(steps);
    action->setTag(layout::whole(object["ActionTag"]));
    return action;
}

Action* QoLayerJson1x::readJsonNodeAnimationFrame(Node* node, const Json& frame, float seconds) {
    // Each frame is a full pose: a position left out is 0 and a scale left out is 1, not the value
    // of the frame before. The parent's anchor is added while reading, so the node must already
    // have its parent here.
    const Vec2 offset{layout::number(layout::group(frame)["positionx"]), layout::number(frame["positiony"])};
    const Vec2 scale{layout::number(frame["scalex"], 1), layout::number(frame["scaley"], 1)};
    Action* step = act::spawn({
        act::moveTo(seconds, node->getParent()->getAnchorPointInPoints() + offset),
        act::rotateTo(seconds, layout::number(frame["rotation"])),
        act::scaleTo(seconds, scale),
        act::fadeTo(seconds, layout::readChannel(frame["opacity"])),
    });
    return act::ease(step, easingOf(layout::whole(frame["tweenType"])));
}

QoActionTimeline* QoLayerJson1x::playAllAnimation(bool stopOthers, bool, Node*, const TimelineCallback&) {
    for (const auto& [name, animation] : animations_) animation.playAnimation(stopOthers);
    return nullptr;
}

QoActionTimeline* QoLayerJson1x::playAnimation(std::string_view name, bool stopOthers, bool, Node*,
                                               const TimelineCallback&) {
    getAnimation(name).playAnimation(stopOthers);
    return nullptr;
}

void QoLayerJson1x::stopAllAnimation() {
    for (const auto& [name, animation] : animations_) animation.stopAnimation();
}

float QoLayerJson1x::getAnimationDuration(std::string_view name) const {
    return name.empty() ? 0 : getAnimation(name).duration;
}

const QoJsonAnimation& QoLayerJson1x::getAnimation(std::string_view name) const {
    const auto found = animations_.find(name);
    // The check has to come before the iterator is used, as an unknown name leaves it at the end
    // of the map.
    requireClip(name, found != animations_.end());
    return found->second;
}

}
