// Reading and playing the named animations of the older layout format.
#include <algorithm>

#include "ZuFramework/toolkit/QoLayerJson1x.h"
#include "ZuFramework/toolkit/QoLayoutReading.h"
#include "engine/actions/Actions.h"
#include "engine/timeline/Tween.h"

namespace pellora {
namespace {

constexpr float kDefaultUnitTime = 0.1f;

// The two formats number their easings alike up to elastic in. Then this one goes on with back out, and ends sooner.
Easing easingOf(int tweenType) {
    constexpr int kLastAlike = 22;
    constexpr int kLast = 27;
    constexpr int kLeftOut = 3;
    if (tweenType > kLast) return easing::kLinear;
    return Tween::easingOf(tweenType > kLastAlike ? tweenType + kLeftOut : tweenType);
}

}

void QoLayerJson1x::readAllJsonAnimation(const Json& animation) {
    animations_.clear();
    for (const Json& object : animation["actionlist"]) readJsonAnimation(object);
}

void QoLayerJson1x::readJsonAnimation(const Json& object) {
    const Json& nodeList = object["actionnodelist"];
    if (!object["name"].isString() || nodeList.empty()) return;

    QoJsonAnimation animation;
    animation.loop = object["loop"].asBool();
    const float unitTime = object["unittime"].asFloat(kDefaultUnitTime);
    for (const Json& entry : nodeList) {
        Node* node = entry["name"].isString() ? findSubNode(entry["name"].asString()) : nullptr;
        if (!node) continue;
        if (Action* action = readJsonNodeAnimation(node, entry, animation.loop, unitTime, animation.duration)) {
            animation.parts.push_back({node, action});
        }
    }
    animations_[object["name"].asString()] = std::move(animation);
}

Action* QoLayerJson1x::readJsonNodeAnimation(Node* node, const Json& object, bool loop, float unitTime,
                                             float& duration) {
    std::vector<Action*> steps;
    float time = 0;
    for (const Json& frame : object["actionframelist"]) {
        const float previous = std::exchange(time, frame["frameid"].asInt() * unitTime);
        steps.push_back(readJsonNodeAnimationFrame(node, frame, std::max(time - previous, 0.f)));
    }
    if (steps.empty()) return nullptr;

    duration = std::max(duration, time);
    Action* action = loop ? act::forever(act::sequence(steps)) : act::sequence(steps);
    action->setTag(object["ActionTag"].asInt());
    return action;
}

Action* QoLayerJson1x::readJsonNodeAnimationFrame(Node* node, const Json& frame, float seconds) {
    const Vec2 offset{frame["positionx"].asFloat(), frame["positiony"].asFloat()};
    const Vec2 scale{frame["scalex"].asFloat(1), frame["scaley"].asFloat(1)};
    Action* step = act::spawn({
        act::moveTo(seconds, node->getParent()->getAnchorPointInPoints() + offset),
        act::rotateTo(seconds, frame["rotation"].asFloat()),
        act::scaleTo(seconds, scale),
        act::fadeTo(seconds, layout::readChannel(frame["opacity"])),
    });
    return act::ease(step, easingOf(frame["tweenType"].asInt()));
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
    static const QoJsonAnimation kNone;
    if (const auto found = animations_.find(name); found != animations_.end()) return found->second;
    reportMissing("clip", name);
    return kNone;
}

}
