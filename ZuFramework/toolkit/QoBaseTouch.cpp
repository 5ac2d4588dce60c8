// The one-finger gestures of the mix-in: taking a touch, clicks and drags.
#include <algorithm>
#include <cmath>

#include "ZuFramework/toolkit/QoBase.h"
#include "ZuFramework/utils/QoUtils.h"

namespace pellora {
namespace {

constexpr float kClickTolerance = 15;  // a finger this far from its start, along either axis, no longer clicks
constexpr float kTurnStep = 20;        // only a longer step can change the direction of a drag

bool directionAfter(float step, bool direction) {
    return std::abs(step) > kTurnStep ? step > 0 : direction;
}

Vec2 heldInside(Vec2 point, const Rect& rect) {
    if (rect.size() == Size{}) return point;
    return {std::min(std::max(point.x, rect.x), rect.right()), std::min(std::max(point.y, rect.y), rect.top())};
}

}

void QoBase::setCustomizeTouchRect(const Rect& rect, bool inNodeSpace) {
    touchArea_.customizeTouchRectEnabled = true;
    touchArea_.customizeTouchRectInNode = inNodeSpace;
    touchArea_.customizeTouchRect = rect;
}

void QoBase::setCustomizeHollowTouchRect(const Rect& rect) {
    touchArea_.customizeHollowTouchRectEnabled = true;
    touchArea_.customizeHollowTouchRect = rect;
}

bool QoBase::containsWorldPoint(Vec2 world) const {
    if (!touchArea_.customizeTouchRectEnabled) return getContentRectInNode().contains(node_->convertToNodeSpace(world));
    const Vec2 point = touchArea_.customizeTouchRectInNode ? node_->convertToNodeSpace(world) : world;
    return touchArea_.customizeTouchRect.contains(point) &&
           !(touchArea_.customizeHollowTouchRectEnabled && touchArea_.customizeHollowTouchRect.contains(point));
}

bool QoBase::wouldAcceptTouchAt(Vec2 world) const {
    return (clickAble_ || moveAble_) && enabled_ && (invisibleTouchAble_ || QoUtils::isVisibleInParent(node_)) &&
           containsWorldPoint(world);
}

bool QoBase::touchBegan(const Touch& touch) {
    const bool anotherInProgress = globalMovingTouchId != kNoTouch && globalMovingTouchId != touch.id;
    if ((anotherInProgress && touchOneNodeOnce_) || touching_ || !wouldAcceptTouchAt(touch.location)) return false;

    takeTouch(touch);
    QoTouchEvent event = makeEvent(touch);
    const bool taken = doEventTouchAble(node_, event);
    if (!taken || touchDropped_) {
        releaseTouch();
        globalMovingTouchId = kNoTouch;
    } else if (touching_ && showsPressedLook()) {
        setEffect(true);
    }
    return taken;
}

void QoBase::touchMoved(const Touch& touch) {
    if (!pinch_.pinching && !touchDropped_) {
        const Vec2 offset = touch.location - stroke_.startLocation;
        if (pinch_.pinchJoined || std::max(std::abs(offset.x), std::abs(offset.y)) >= kClickTolerance) click_ = false;
        if (moveAble_) drag(touch);
        if (!moveAble_ && !click_ && showsPressedLook()) setEffect(selected_);
    }
    stroke_.lastPoint = toParentPoint(touch);
    stroke_.lastLocation = touch.location;
}

void QoBase::touchEnded(const Touch& touch) {
    if (touchDropped_ || !touching_) return;
    if (showsPressedLook()) setEffect(selected_);

    QoTouchEvent event = makeEvent(touch);
    const bool clicked = clickAble_ && click_;
    const bool clickIsVoid = clicked && (pinch_.pinchJoined || !enabled_);
    if (!clickIsVoid) {
        if (clicked) reportClick(event);
        if (moveAble_ && !clicked) doEventMoveEnded(node_, event);
    }
    releaseTouch();
    doEventTouchEnded(node_, event);
}

void QoBase::touchCancelled(const Touch& touch) {
    QoUtils::log("touchCancelled", "touch cancelled");
    QoTouchEvent event = makeEvent(touch);
    doEventTouchCancelled(node_, event);
    touchEnded(touch);
}

void QoBase::cancelThisTouch() {
    if (showsPressedLook()) setEffect(selected_);
    touchDropped_ = true;
    resetVariable();
}

void QoBase::resetVariable() {
    releaseTouch();
    touchesEnded({});
}

void QoBase::takeTouch(const Touch& touch) {
    touching_ = true;
    touchDropped_ = false;
    click_ = true;
    touchId_ = firstTouchId_ = globalMovingTouchId = touch.id;
    ++touchesTaken_;
    pinch_ = {};

    stroke_.startPosition = node_->getPosition();
    stroke_.startPoint = stroke_.lastPoint = toParentPoint(touch);
    stroke_.startLocation = stroke_.lastLocation = stroke_.turnLocation = touch.location;
    stroke_.maxOffset = {};
    stroke_.touchStartTime = QoUtils::millisecond();
    stroke_.directionUnset = true;
}

void QoBase::releaseTouch() {
    if (touchId_ == globalMovingTouchId) globalMovingTouchId = kNoTouch;
    touching_ = false;
    touchId_ = kNoTouch;
    pinch_.pinchJoined = false;
}

Vec2 QoBase::toParentPoint(const Touch& touch) const {
    return node_->getParent() ? convertToParentSpace(touch.location) : stroke_.lastPoint;
}

QoTouchEvent QoBase::makeEvent(const Touch& touch) {
    const Vec2 location = touch.location;
    const Vec2 point = toParentPoint(touch);
    const Vec2 offset = point - stroke_.startPoint;
    const Vec2 worldOffset = location - stroke_.startLocation;
    const Vec2 step = location - stroke_.lastLocation;
    const Vec2 sinceTurn = location - stroke_.turnLocation;
    Vec2& maxOffset = stroke_.maxOffset;
    maxOffset = {std::max(maxOffset.x, std::abs(worldOffset.x)), std::max(maxOffset.y, std::abs(worldOffset.y))};
    return {.x = point.x,
            .y = point.y,
            .offsetX = offset.x,
            .offsetY = offset.y,
            .worldOffsetX = worldOffset.x,
            .worldOffsetY = worldOffset.y,
            .maxWorldOffsetX = maxOffset.x,
            .maxWorldOffsetY = maxOffset.y,
            .moveOffsetX = step.x,
            .moveOffsetY = step.y,
            .turnOffsetX = sinceTurn.x,
            .turnOffsetY = sinceTurn.y,
            .elapsed = QoUtils::millisecond() - stroke_.touchStartTime,
            .touch = touch,
            .base = this};
}

void QoBase::drag(const Touch& touch) {
    QoTouchEvent event = makeEvent(touch);
    trackDirection(touch.location);
    if (horizontalMove_ || verticalMove_) {
        const Vec2 target = getDragTarget({event.x, event.y});
        event.x = target.x;
        event.y = target.y;
        if (!doEventWillMoveTo(node_, event) || !moveAble_ || touchDropped_) return;
        node_->setPosition({event.x, event.y});
    }
    doEventMoving(node_, event);
}

void QoBase::trackDirection(Vec2 location) {
    const Vec2 step = location - stroke_.lastLocation;
    const bool right = directionAfter(step.x, stroke_.directionRight);
    const bool up = directionAfter(step.y, stroke_.directionUp);
    const bool turned = right != stroke_.directionRight || up != stroke_.directionUp;
    if (turned && !stroke_.directionUnset) stroke_.turnLocation = stroke_.lastLocation;
    stroke_.directionRight = right;
    stroke_.directionUp = up;
    stroke_.directionUnset = false;
}

Vec2 QoBase::getDragTarget(Vec2 point) const {
    Vec2 target = relativeMove_ ? node_->getPosition() : stroke_.startPosition;
    const Vec2 way = point - (relativeMove_ ? stroke_.lastPoint : stroke_.startPoint);
    if (horizontalMove_) target.x += way.x;
    if (verticalMove_) target.y += way.y;
    return heldInside(target, moveAbleRect_);
}

void QoBase::performClick() {
    const Touch touch{.id = kNoTouch, .location = getPositionWorld()};
    QoTouchEvent event = makeEvent(touch);
    QoBase::doEventClick(node_, event);
}

void QoBase::reportClick(QoTouchEvent& event) {
    const std::int64_t now = QoUtils::millisecond();
    if (callbacks_.onDoubleClick && lastClickTime_ && now - *lastClickTime_ <= doubleClickSpeed_) {
        doEventDblClick(node_, event);
    } else {
        doEventClick(node_, event);
    }
    lastClickTime_ = now;
}

bool QoBase::showsPressedLook() const {
    const bool swapsPicture = !selectedPicture_.suffix.empty();
    return (clickAble_ && (effect_.clickEffect || swapsPicture)) || (moveAble_ && (effect_.moveEffect || swapsPicture));
}

}
