// The mix-in's saved properties and its shortcuts for common action sequences.
#include "ZuFramework/toolkit/QoActions.h"
#include "ZuFramework/toolkit/QoBase.h"
#include "engine/actions/Actions.h"

namespace pellora {
namespace {

struct Fade {
    float duration;
    float delay;
    bool setsVisibility;
    bool stopActions;
};

// A negative opacity fades in from 0.
void fadeNodeTo(Node& node, int opacity, std::uint8_t savedOpacity, const Fade& fade) {
    if (fade.stopActions) node.stopAllActions();
    auto target = static_cast<std::uint8_t>(opacity);
    if (opacity == QoBase::kFadeToCurrentOpacity) target = node.getOpacity();
    if (opacity == QoBase::kFadeToSavedOpacity) target = savedOpacity;
    if (opacity < 0) node.setOpacity(0);
    Action* show = fade.setsVisibility ? act::show() : nullptr;
    node.runAction(act::sequence({act::delay(fade.delay), show, act::fadeTo(fade.duration, target)}));
}

void fadeNodeOut(Node& node, const Fade& fade) {
    if (fade.stopActions) node.stopAllActions();
    Action* hide = fade.setsVisibility ? act::hide() : nullptr;
    node.runAction(act::sequence({act::delay(fade.delay), act::fadeOut(fade.duration), hide}));
}

}

void QoBase::saveCurrentProperties() {
    saveCurrentPosition();
    saveCurrentRotation();
    saveCurrentScale();
    saveCurrentZOrder();
    saveCurrentGlobalZOrder();
    saveCurrentVisible();
    saveCurrentEnabled();
    saveCurrentOpacity();
}

void QoBase::restoreSavedPosition(float duration) {
    if (duration <= 0) return node_->setPosition(saved_.savedPosition);
    node_->runAction(act::moveTo(duration, saved_.savedPosition));
}

void QoBase::restoreSavedPosition(float duration, bool enabledDuring, bool enabledAfter, bool children, float delay,
                                  Callback done) {
    node_->runAction(act::sequence({QoActionSetEnabled::create(enabledDuring, children), act::delay(delay),
                                    act::moveTo(duration, saved_.savedPosition),
                                    QoActionSetEnabled::create(enabledAfter, children), act::call(std::move(done))}));
}

void QoBase::saveCurrentScale() {
    saved_.savedScaleX = node_->getScaleX();
    saved_.savedScaleY = node_->getScaleY();
}

void QoBase::restoreSavedScale(float duration) {
    const Vec2 scale{saved_.savedScaleX, saved_.savedScaleY};
    if (duration <= 0) return node_->setScaleXY(scale);
    node_->runAction(act::scaleTo(duration, scale));
}

void QoBase::restoreSavedRotation(float duration) {
    if (duration <= 0) return node_->setRotation(saved_.savedRotation);
    node_->runAction(act::rotateTo(duration, saved_.savedRotation));
}

void QoBase::restoreSavedOpacity(float duration) {
    if (duration <= 0) return node_->setOpacity(saved_.savedOpacity);
    node_->runAction(act::fadeTo(duration, saved_.savedOpacity));
}

void QoBase::saveCurrentEnabled(bool children) {
    saved_.savedEnabled = enabled_;
    if (!children) return;
    for (QoBase* child : getQoChildren()) child->saveCurrentEnabled(true);
}

void QoBase::restoreSavedEnabled(bool children) {
    setEnabled(saved_.savedEnabled, false);
    if (!children) return;
    for (QoBase* child : getQoChildren()) child->restoreSavedEnabled(true);
}

void QoBase::setSavedEnabled(bool enabled, bool children) {
    saved_.savedEnabled = enabled;
    if (!children) return;
    for (QoBase* child : getQoChildren()) child->setSavedEnabled(enabled, false);
}

Action* QoBase::runActionDelay(float delay, Callback done) {
    return node_->runAction(act::after(delay, std::move(done)));
}

Action* QoBase::runActionRepeat(float delay, int times, Callback done) {
    return node_->runAction(act::repeat(act::after(delay, std::move(done)), times));
}

Action* QoBase::runActionRepeatForever(float delay, Callback done) {
    return node_->runAction(act::forever(act::after(delay, std::move(done))));
}

void QoBase::runActionDelayRemoveSelf(float delay) {
    node_->runAction(act::sequence({act::delay(delay), act::removeSelf()}));
}

void QoBase::runActionMoveTo(float duration, Vec2 position, float delay) {
    node_->runAction(act::sequence({delay > 0 ? act::delay(delay) : nullptr, act::moveTo(duration, position)}));
}

void QoBase::runActionMoveIn(float duration, Vec2 offset, float delay) {
    const Vec2 home = node_->getPosition();
    node_->setPosition(home + offset);
    node_->setVisible(false);
    node_->runAction(act::sequence({act::delay(delay), act::show(), act::moveTo(duration, home)}));
}

void QoBase::runActionMoveOut(float duration, Vec2 offset, float delay) {
    const Vec2 home = node_->getPosition();
    node_->runAction(
        act::sequence({act::delay(delay), act::moveTo(duration, home + offset), act::hide(), act::place(home)}));
}

// A layer draws nothing, so its opacity matters only when it cascades.
bool QoBase::fadesItself() const {
    return getQoInstanceType() != QoInstanceType::Layer || node_->isCascadeOpacityEnabled();
}

void QoBase::runActionFadeTo(float duration, int opacity, float delay, bool show, int depth, bool stopActions) {
    if (fadesItself()) {
        fadeNodeTo(*node_, opacity, saved_.savedOpacity, {duration, delay, show, stopActions});
    } else if (show && !node_->isVisible()) {
        node_->runAction(act::sequence({act::delay(delay), act::show()}));
    }
    if (node_->isCascadeOpacityEnabled()) return;

    const bool showChildren = show && depth > 0;
    for (Node* child : node_->getChildren()) {
        if (QoBase* base = convertToQoBase(child)) {
            base->runActionFadeTo(duration, opacity, delay, showChildren, depth - 1, stopActions);
        } else {
            fadeNodeTo(*child, opacity, kOpaque, {duration, delay, showChildren, stopActions});
        }
    }
}

void QoBase::runActionFadeIn(float duration, float delay, bool show, int depth, bool stopActions) {
    setOpacityAndChildren(0);
    runActionFadeTo(duration, kOpaque, delay, show, depth, stopActions);
}

void QoBase::runActionFadeInCurrentOpacity(float duration, float delay, bool show, int depth, bool stopActions) {
    runActionFadeTo(duration, kFadeToCurrentOpacity, delay, show, depth, stopActions);
}

void QoBase::runActionFadeInSavedOpacity(float duration, float delay, bool show, int depth, bool stopActions) {
    runActionFadeTo(duration, kFadeToSavedOpacity, delay, show, depth, stopActions);
}

void QoBase::runActionFadeOut(float duration, float delay, bool hide, int depth, bool stopActions) {
    if (fadesItself()) {
        fadeNodeOut(*node_, {duration, delay, hide, stopActions});
    } else if (hide) {
        node_->runAction(act::sequence({act::delay(delay + duration), act::hide()}));
    }
    if (node_->isCascadeOpacityEnabled()) return;

    const bool hideChildren = hide && depth > 0;
    for (Node* child : node_->getChildren()) {
        if (QoBase* base = convertToQoBase(child)) {
            base->runActionFadeOut(duration, delay, hideChildren, depth - 1, stopActions);
        } else if (child->isVisible()) {
            fadeNodeOut(*child, {duration, delay, hideChildren, stopActions});
        }
    }
}

}
