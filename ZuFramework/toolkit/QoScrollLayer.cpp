// The scroll layer's window and range, and how it is dragged and comes to rest.
#include "ZuFramework/toolkit/QoScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace pellora {
namespace {

constexpr float kRubberBandLength = 50;  // this far beyond an end, the layer follows the finger at half speed
// A paged layer returns to its present page after a drag of this length or less.
constexpr float kPageTurnDistance = 100;
constexpr float kSpringBackSeconds = 0.2f;

// A drag that is longer and quicker than this is a flick. It glides on for as many times its length as its duration
// fits into kGlideMilliseconds.
constexpr float kFlickDistance = 30;
constexpr std::int64_t kFlickMilliseconds = 300;
constexpr std::int64_t kGlideMilliseconds = 200;
constexpr float kGlideSeconds = 0.3f;
constexpr float kOvershoot = 50;
constexpr float kOvershootSeconds = 0.1f;

constexpr float kResumeDelay = 0.1f;
constexpr char kResumeKey[] = "scrollResume";
// The limit rectangle bounds both axes, so the one across gets room to spare.
constexpr float kFreeRoomAcross = 10000;
constexpr int kBackgroundZOrder = -1000;

}

// The axis comes in as an argument because isHScrollbox is pure virtual and cannot be asked during
// construction.
QoScrollLayer::QoScrollLayer(bool horizontal) {
    setMoveAble(true);
    setMoveEffect(false);
    setRelativeMove(false);
    setHorizontalMove(horizontal);
    setVerticalMove(!horizontal);
}

void QoScrollLayer::onEnter() {
    QoLayer::onEnter();
    loadFirstPageOnce(true, false);
}

Vec2 QoScrollLayer::withAlong(Vec2 point, float value) const {
    return isHScrollbox() ? Vec2{value, point.y} : Vec2{point.x, value};
}

// A row reaches its end at the lowest position, a column at the highest. With the first page at 0,
// content of 1000, a window of 300 and a last space of 20, a row's minimum is -720 and a column's
// maximum 720. Content shorter than the window adds nothing, which leaves only the spaces to move
// in.
float QoScrollLayer::getMinPosition() const {
    if (!isHScrollbox()) return firstPagePosition_.y - firstSpace_;
    return firstPagePosition_.x - std::max(0.f, contentLength_ - getPageLength()) - lastSpace_;
}

float QoScrollLayer::getMaxPosition() const {
    if (isHScrollbox()) return firstPagePosition_.x + firstSpace_;
    return firstPagePosition_.y + std::max(0.f, contentLength_ - getPageLength()) + lastSpace_;
}

float QoScrollLayer::heldInRange(float position) const {
    // Should negative spaces put the minimum above the maximum, the maximum wins; std::clamp would
    // not allow such a range.
    return std::min(std::max(position, getMinPosition()), getMaxPosition());
}

Vec2 QoScrollLayer::getLastPagePosition() const {
    return withAlong(getPosition(), isHScrollbox() ? getMinPosition() : getMaxPosition());
}

void QoScrollLayer::resetWindow(const Rect& scrollRect, const Rect& touchRect, bool clip) {
    scrollRect_ = scrollRect;
    touchRect_ = touchRect;
    setCustomizeTouchRect(touchRect, true);
    if (clip) setClipArea(scrollRect, true);
}

void QoScrollLayer::setScrollRect(const Rect& rect) {
    // The new clip area is passed on even when clipping is off, so the earlier setting is kept and
    // put back afterwards.
    const bool clipping = isClipAreaEnabled();
    resetWindow(rect, rect, true);
    setClipEnabled(clipping);
    updateScrollPosition();
}

void QoScrollLayer::resetScrollRectWithBoundingBox() {
    // Must come before setScrollRect, which settles the layer in a range counted from this
    // position.
    firstPagePosition_ = getPosition();
    setScrollRect(getBoundingBox());
}

void QoScrollLayer::setScrollFirstLastSpace(float first, float last) {
    firstSpace_ = first;
    lastSpace_ = last;
    updateScrollPosition();
}

void QoScrollLayer::setLimitScroll(bool on, float after, float before) {
    limitScroll_ = on;
    // The limits are worked out from the range as it is at this call.
    const Vec2 low = withAlong(Vec2{-kFreeRoomAcross}, getMinPosition() - before);
    const Vec2 high = withAlong(Vec2{kFreeRoomAcross}, getMaxPosition() + after);
    setMoveAbleRect(on ? Rect::between(low, high) : Rect{});
}

void QoScrollLayer::setIsPageScrollAni(bool on) {
    // Besides dragging, this switches off the settling in updateScrollPosition.
    scrollEnabled_ = on;
    setMoveAble(on);
}

void QoScrollLayer::pauseScroll() {
    // Drops a resume that is still waiting, which would otherwise undo this pause a moment later.
    unschedule(kResumeKey);
    setScrollPaused(true);
}

void QoScrollLayer::resumeScroll() {
    scheduleOnce(kResumeKey, kResumeDelay, [this] { setScrollPaused(false); });
}

void QoScrollLayer::setScrollPaused(bool paused) {
    scrollPaused_ = paused;
    setHorizontalMove(!paused && isHScrollbox());
    setVerticalMove(!paused && !isHScrollbox());
    setEnabled(!paused, false);
}

// The fixed rectangle is read in the parent's space, so that it stays put while the layer moves.
bool QoScrollLayer::containsWorldPoint(Vec2 world) const {
    const TouchArea& area = getTouchArea();
    if (!area.customizeTouchRectEnabled) return QoLayer::containsWorldPoint(world);
    return area.customizeTouchRect.contains(area.customizeTouchRectInNode ? convertToParentSpace(world) : world);
}

bool QoScrollLayer::doEventTouchAble(Node* node, QoTouchEvent& event) {
    // A touch catches a layer that is still gliding or springing back.
    stopActionByTag(kScrollActionTag);
    // Kept in the parent's space, because the layer's own space moves along with the finger.
    lastTouchPoint_ = convertToParentSpace(event.touch.location);
    return QoLayer::doEventTouchAble(node, event);
}

bool QoScrollLayer::doEventWillMoveTo(Node* node, QoTouchEvent& event) {
    if (!limitScroll_) {
        const Vec2 point = convertToParentSpace(event.touch.location);
        // The last point is renewed inside the range too, so the first step past an end is
        // measured from the previous event and not from the start of the drag.
        const float step = along(point - std::exchange(lastTouchPoint_, point));
        const float position = getAxisPosition();
        // The further out, the stiffer: 50 beyond an end a step counts 50 / 100, a half, and 150
        // beyond it 50 / 200, a quarter. Inside the range the event's own target stands.
        if (const float beyond = std::abs(position - heldInRange(position)); beyond > 0) {
            (isHScrollbox() ? event.x : event.y) = position + step * kRubberBandLength / (beyond + kRubberBandLength);
        }
    }
    return QoLayer::doEventWillMoveTo(node, event);
}

void QoScrollLayer::doEventMoveEnded(Node* node, QoTouchEvent& event) {
    QoLayer::doEventMoveEnded(node, event);
    if (!isEnabled() || scrollPaused_) return;
    updateScrollPosition(along(Vec2{event.worldOffsetX, event.worldOffsetY}), event.elapsed);
}

void QoScrollLayer::doEventScrollStoped(Node*) {
    // The copy keeps the function alive while it runs, even if it sets another callback.
    if (const LayerCallback callback = onScrollStopped_) callback(this);
}

void QoScrollLayer::updateScrollPosition(float distance, std::int64_t milliseconds) {
    if (!scrollEnabled_) return;
    // Paged layers go by distance alone, however quick the drag was.
    if (paged_) {
        turnPage(distance);
    } else if (milliseconds > 0 && milliseconds < kFlickMilliseconds && std::abs(distance) > kFlickDistance) {
        // A whole-number division: 80 milliseconds give 2, so a drag of 100 glides on for 200.
        // Above 200 milliseconds it gives 0, and the layer only settles where it is or at the
        // nearer end. The check for more than 0 above also prevents a division by zero.
        const std::int64_t times = kGlideMilliseconds / milliseconds;
        glide(static_cast<float>(times) * distance);
    } else {
        springBack();
    }
}

void QoScrollLayer::turnPage(float distance) {
    if (std::abs(distance) <= kPageTurnDistance) return showCurrPage();
    // Later pages come in as a row moves left or a column moves up, hence the opposite signs.
    const bool towardsEnd = isHScrollbox() ? distance < 0 : distance > 0;
    towardsEnd ? showNextPage() : showPrevPage();
}

void QoScrollLayer::springBack() {
    const float rest = heldInRange(getAxisPosition());
    if (rest == getAxisPosition()) {
        // No action runs when the layer is already in place, so the stop is reported here.
        doEventScrollStoped(this);
    } else {
        scrollTo(rest, kSpringBackSeconds);
    }
    loadPagesAround(rest);
}

void QoScrollLayer::glide(float distance) {
    const float target = getAxisPosition() + distance;
    const float rest = heldInRange(target);
    Action* overshoot = nullptr;
    // A glide that would pass an end first runs 50 beyond it, then comes back: with the end at
    // -700 and a target of -900, it goes to -750 and returns to -700. Under a scroll limit it goes
    // straight to the end.
    if (rest != target && !limitScroll_) {
        const Vec2 beyond = withAlong(getPosition(), rest + std::copysign(kOvershoot, target - rest));
        overshoot = act::ease(act::moveTo(kOvershootSeconds, beyond), easing::kSineIn);
    }
    scrollTo(rest, kGlideSeconds, overshoot);
    loadPagesAround(rest);
}

void QoScrollLayer::scrollTo(float position, float duration, Action* windUp) {
    Action* move = act::ease(act::moveTo(duration, withAlong(getPosition(), position)), easing::kSineOut);
    // One scroll runs at a time. The stop is reported by the sequence's last step, so a scroll
    // that is cut short by a touch or a newer scroll does not report one.
    stopActionByTag(kScrollActionTag);
    runAction(act::sequence({windUp, move, act::call([this] { doEventScrollStoped(this); })}), kScrollActionTag);
}

void QoScrollLayer::setBackground(QoBase* background, float x, float y) {
    // The pointer is weak, so a background that has been destroyed elsewhere reads as null here.
    if (background_) background_->removeFromParent();
    background_ = background->nodeInstance();
    background_->setPosition({x, y});
    addChild(background_, kBackgroundZOrder);
}

void QoScrollLayer::lockLayerJsonBackground() {
    if (hasProtectedNode()) scheduleUpdate();
}

void QoScrollLayer::update(float dt) {
    QoLayer::update(dt);
    if (!hasProtectedNode()) return;
    // The window's centre is fixed in the parent's space. Taking it back through the layer's
    // transform on each update cancels the layer's own movement for the backdrop.
    const Vec2 center = getNodeToParentTransform().inverse().apply(scrollRect_.center());
    for (Node* child : getProtectedNode()->getChildren()) {
        if (child->getTag() == kBackdropTag) child->setPosition(center);
    }
}

QoHScrollLayer* QoHScrollLayer::create() {
    return make<QoHScrollLayer>();
}

float QoHScrollLayer::getItemScrollPosition(int index) const {
    return -std::max(getLengthOfItems(index + 1), getMinPosition());
}

QoVScrollLayer* QoVScrollLayer::create() {
    return make<QoVScrollLayer>();
}

float QoVScrollLayer::getItemScrollPosition(int index) const {
    // Items near the end share the last position: with 900 of length up to the item and a maximum
    // of 700, the answer is 700.
    return std::min(getLengthOfItems(index + 1), getMaxPosition());
}

}
