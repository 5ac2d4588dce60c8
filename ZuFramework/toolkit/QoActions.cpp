/*
 * Builds actions that do their work when a sequence reaches them, not when they are created.
 * Showing and hiding bind a node at creation, while the z-order, enabled and user-tag actions take
 * the node that runs them. The random delay is a timed action that redraws its length at each
 * start.
 */
#include "ZuFramework/toolkit/QoActions.h"

#include "ZuFramework/toolkit/QoBase.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/actions/Actions.h"

namespace pellora {
namespace {

constexpr float kDelayStepsPerSecond = 10000;

Action* setVisibility(Node* node, bool visible) {
    return act::call(guarded(node, [node, visible] { node->setVisible(visible); }));
}

Action* callWithMixIn(std::function<void(QoBase&)> function) {
    return act::callWithNode([function = std::move(function)](Node& node) {
        if (QoBase* base = QoBase::convertToQoBase(&node)) function(*base);
    });
}

}

Action* QoActionShow::create(Node* node) {
    return setVisibility(node, true);
}

Action* QoActionHide::create(Node* node) {
    return setVisibility(node, false);
}

Action* QoActionSetZOrder::create(int zOrder) {
    return act::callWithNode([zOrder](Node& node) { node.setLocalZOrder(zOrder); });
}

Action* QoActionSetEnabled::create(bool enabled, bool children) {
    return callWithMixIn([=](QoBase& base) { base.setEnabled(enabled, children); });
}

Action* QoActionSetUserTag::create(float tag) {
    return callWithMixIn([tag](QoBase& base) { base.setUserTag(tag); });
}

Action* QoActionStopEffect::create(int soundId) {
    return act::call([soundId] { QoUtils::stopEffect(soundId); });
}

QoActionDelayTimeRandom* QoActionDelayTimeRandom::create(float min, float max) {
    return make<QoActionDelayTimeRandom>(min, max);
}

QoActionDelayTimeRandom::QoActionDelayTimeRandom(float min, float max) : TimedAction(min), min_(min), max_(max) {
    drawDuration();
}

void QoActionDelayTimeRandom::begin(Node& node) {
    // Drawn before the base starts, so that the base begins with this run's duration.
    drawDuration();
    TimedAction::begin(node);
}

void QoActionDelayTimeRandom::drawDuration() {
    // The draw is in whole steps of 0.1 ms. With min 0.5 and max 1.5 the argument is 10000, and a
    // draw of 2500 gives 0.5 + 0.25 = 0.75 s.
    const int steps = QoUtils::randomInt(static_cast<int>((max_ - min_) * kDelayStepsPerSecond));
    setDuration(min_ + static_cast<float>(steps) / kDelayStepsPerSecond);
}

}
