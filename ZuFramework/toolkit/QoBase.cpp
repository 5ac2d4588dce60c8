// The mix-in's tie to its carrier, its callbacks and its listeners.
#include "ZuFramework/toolkit/QoBase.h"

#include <algorithm>

#include "ZuFramework/utils/BridgeCodes.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/Scheduler.h"

namespace pellora {
namespace {

// Both take a copy, since a callback may replace itself.
void tell(QoBase::TouchCallback callback, Node* node, QoTouchEvent& event) {
    if (callback) callback(node, event);
}

bool ask(QoBase::TouchQuestion question, Node* node, QoTouchEvent& event) {
    return !question || question(node, event);
}

}

QoBase::QoBase(Node* carrier) : node_(carrier) {}

QoBase::~QoBase() {
    // Endings queued by endThisTouch capture `this`, so they have to go before the object does.
    Scheduler::instance().unscheduleAll(this);
    releaseTouch();
}

// A null node and a node without the mix-in both answer None, since the cast gives null for
// either.
QoInstanceType QoBase::nodeQoInstanceType(Node* node) {
    const QoBase* base = convertToQoBase(node);
    return base ? base->getQoInstanceType() : QoInstanceType::None;
}

std::vector<QoBase*> QoBase::getQoChildren() const {
    std::vector<QoBase*> bases;
    for (Node* child : node_->getChildren()) {
        if (QoBase* base = convertToQoBase(child)) bases.push_back(base);
    }
    return bases;
}

Node* QoBase::getProtectedNode() {
    if (!hasProtectedNode()) {
        Node* node = make<Node>();
        // Lets a color or opacity set on this holder reach what hangs under it.
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
        node_->setBackdrop(node);
    }
    return node_->getBackdrop();
}

void QoBase::setOnClick(TouchCallback callback) {
    callbacks_.onClick = std::move(callback);
    updateClickAble();
}

void QoBase::setOnDoubleClick(TouchCallback callback) {
    callbacks_.onDoubleClick = std::move(callback);
    updateClickAble();
}

void QoBase::setOnWillMoveTo(TouchQuestion callback) {
    callbacks_.onWillMoveTo = std::move(callback);
    updateMoveAble();
}

void QoBase::setOnMoving(TouchCallback callback) {
    callbacks_.onMoving = std::move(callback);
    updateMoveAble();
}

void QoBase::setOnMoveEnded(TouchCallback callback) {
    callbacks_.onMoveEnded = std::move(callback);
    updateMoveAble();
}

void QoBase::clearCallbacks() {
    callbacks_ = {};
    updateClickAble();
    updateMoveAble();
}

void QoBase::updateClickAble() {
    // Worked out from the two click callbacks alone, so it overrides an earlier setClickAble.
    // Clearing onClick keeps the node clickable while onDoubleClick is set; otherwise it turns
    // clicking off, even if a pinch switch had turned it on.
    setClickAble(callbacks_.onClick || callbacks_.onDoubleClick);
}

void QoBase::updateMoveAble() {
    setMoveAble(callbacks_.onWillMoveTo || callbacks_.onMoving || callbacks_.onMoveEnded);
}

bool QoBase::doEventTouchAble(Node* node, QoTouchEvent& event) {
    return ask(callbacks_.onTouchAble, node, event);
}

bool QoBase::doEventWillMoveTo(Node* node, QoTouchEvent& event) {
    return ask(callbacks_.onWillMoveTo, node, event);
}

void QoBase::doEventMoving(Node* node, QoTouchEvent& event) {
    tell(callbacks_.onMoving, node, event);
}

void QoBase::doEventTouchCancelled(Node* node, QoTouchEvent& event) {
    tell(callbacks_.onTouchCancelled, node, event);
}

void QoBase::doEventClick(Node* node, QoTouchEvent& event) {
    tell(callbacks_.onClick, node, event);
}

void QoBase::doEventDblClick(Node* node, QoTouchEvent& event) {
    tell(callbacks_.onDoubleClick, node, event);
}

void QoBase::doEventMoveEnded(Node* node, QoTouchEvent& event) {
    tell(callbacks_.onMoveEnded, node, event);
}

void QoBase::doEventTouchEnded(Node* node, QoTouchEvent& event) {
    tell(callbacks_.onTouchEnded, node, event);
}

void QoBase::doEventSelected(Node* node, bool selected) {
    // The copy keeps the function alive if the callback calls setOnSelected while it runs.
    if (const SelectedCallback callback = callbacks_.onSelected) callback(node, selected);
}

void QoBase::setClickAble(bool on) {
    // Turning it off changes the flag alone; a registered listener stays until it is removed.
    clickAble_ = on;
    if (on) becameTouchable();
}

void QoBase::setMoveAble(bool on) {
    moveAble_ = on;
    if (on) becameTouchable();
}

void QoBase::becameTouchable() {
    // Comes first, so a carrier that throws here gets no listener from this call.
    requireTouchArea();
    listenIfRunning();
}

void QoBase::setZoomAble(bool on, bool anchorCenter) {
    setPinchSwitch(zoomAble_, on, anchorCenter);
}

void QoBase::setRotateAble(bool on, bool anchorCenter) {
    setPinchSwitch(rotateAble_, on, anchorCenter);
}

// A pinch needs the first finger to be held, which takes a clickable node.
void QoBase::setPinchSwitch(bool& which, bool on, bool anchorCenter) {
    which = on;
    // Zooming and rotating share this flag, so the later call decides: setZoomAble(true, true)
    // followed by setRotateAble(true) leaves it false.
    pinchAnchorCenter_ = anchorCenter;
    // Has to follow the switch: on a running node this registers the listeners, and
    // autoAddTouchEventListener reads zoomAble_ and rotateAble_ to decide on the multi-touch one.
    if (on) setClickAble(true);
}

void QoBase::setTouchSwallowsTouches(bool on) {
    touchSwallowsTouches_ = on;
    if (touchListener_) touchListener_.setSwallowsTouches(on);
}

void QoBase::setTouchPriority(int priority) {
    // Returns before storing, so getTouchPriority goes on answering 0. With a live listener a
    // change from 0 to 5 is ignored, while one from 3 to 5 goes through.
    if (touchPriority_ == 0 && (touchListener_ || touchesListener_)) return;
    touchPriority_ = priority;
    if (touchListener_) touchListener_.setPriority(priority);
    if (touchesListener_) touchesListener_.setPriority(priority);
}

void QoBase::setAutoRegisterTouchEventListener(bool automatic, bool children) {
    autoRegisterTouchEventListener_ = automatic;
    if (!children) return;
    // The walk goes from mix-in to mix-in, so a plain node in between stops it for everything
    // below.
    for (QoBase* child : getQoChildren()) child->setAutoRegisterTouchEventListener(automatic, true);
}

void QoBase::listenIfRunning() {
    // A node outside the scene waits for doOnEnter, which makes the same call.
    if (node_->isRunning()) autoAddTouchEventListener();
}

void QoBase::autoAddTouchEventListener() {
    if (autoRegisterTouchEventListener_) addTouchEventListener(clickAble_ || moveAble_, zoomAble_ || rotateAble_);
}

void QoBase::addTouchEventListener(bool oneByOne, bool allAtOnce) {
    // A kind that is already registered is skipped, so the setters may call this repeatedly, and
    // the multi-touch listener can join later without disturbing the first.
    if (oneByOne && !touchListener_) {
        touchListener_ = InputListener::forTouch(*node_, makeTouchHandlers(), touchPriority_);
        touchListener_.setSwallowsTouches(touchSwallowsTouches_);
        touchCancelListener_ = Subscription(kTouchCancelEvent, [this](const CustomEvent&) { onTouchCancelEvent(); });
    }
    if (allAtOnce && !touchesListener_) {
        touchesListener_ = InputListener::forMultiTouch(*node_, makeMultiTouchHandlers(), touchPriority_);
    }
}

void QoBase::removeTouchEventListener() {
    touchCancelListener_ = {};
    touchListener_ = {};
    touchesListener_ = {};
}

void QoBase::doOnExit() {
    if (!autoRegisterTouchEventListener_) return;
    // With the listeners gone no end would arrive for a touch in hand, so its state is cleared
    // here.
    resetVariable();
    removeTouchEventListener();
}

TouchHandlers QoBase::makeTouchHandlers() {
    // A finger whose touch was dropped goes on reporting; it must not steer the touch that the node took after it.
    const auto unlessStale = [this](void (QoBase::*handle)(const Touch&)) {
        return [this, handle](const Touch& touch) {
            // If finger 0 was dropped and finger 1 then taken, firstTouchId_ is 1 and finger 0's
            // moves stop here. The member pointer still dispatches virtually, so overrides run.
            if (touch.id == firstTouchId_) (this->*handle)(touch);
        };
    };
    const auto began = [this](const Touch& touch) {
        const bool taken = touchBegan(touch);
        if (taken) firstTouchId_ = touch.id;  // an override may take a touch that the mix-in refused
        return taken;
    };
    return {.began = began,
            .moved = unlessStale(&QoBase::touchMoved),
            .ended = unlessStale(&QoBase::touchEnded),
            .cancelled = unlessStale(&QoBase::touchCancelled)};
}

MultiTouchHandlers QoBase::makeMultiTouchHandlers() {
    return {.began = std::bind_front(&QoBase::touchesBegan, this),
            .moved = std::bind_front(&QoBase::touchesMoved, this),
            .ended = std::bind_front(&QoBase::touchesEnded, this),
            .cancelled = std::bind_front(&QoBase::touchesCancelled, this)};
}

void QoBase::endThisTouch(const Touch& touch) {
    static int endedTouches = 0;
    // Set at once, so that further moves and the real end are ignored until the tick.
    touchDropped_ = true;
    const std::string key = QoUtils::stringAddInt("EndTouchId", ++endedTouches, 1);
    Scheduler::instance().scheduleOnce(this, key, 0, [this, touch, ending = touchesTaken_] {
        // If the count was 7 at the request and a new touch has since made it 8, this ending is
        // out of date.
        if (ending != touchesTaken_) return;
        // Otherwise touchEnded would ignore this end as well.
        touchDropped_ = false;
        touchEnded(touch);
        // A callback run by touchEnded may have begun another touch, which must not be marked as
        // dropped.
        if (ending == touchesTaken_) touchDropped_ = true;
    });
}

void QoBase::onTouchCancelEvent() {
    const std::vector<Touch> fingers = Input::instance().getActiveTouches();
    // A touch already dropped is not ended a second time. Without fingers there is no Touch to
    // pass on, and front() below would have nothing to return.
    if (!touching_ || touchDropped_ || fingers.empty()) return;
    const auto own = std::ranges::find(fingers, touchId_, &Touch::id);
    // Prefers the finger in hand: with touchId_ 3 and fingers 1 and 3 down it passes finger 3,
    // with 1 and 2 down it falls back on finger 1.
    endThisTouch(own != fingers.end() ? *own : fingers.front());
}

}
