/*
 * Moves props and their copies by replacing whatever action runs on them with a new one, and
 * reports through a callback at the end of the sequence. The saved position and scale are the home
 * that the return moves aim for, so prepare has to run before a prop is lifted. A copy is tied to
 * its prop through the prop's user object, which showCopyInstead and takeCopy set and releaseCopy
 * clears.
 */
#include "app/steps/kit/Props.h"

#include "ZuFramework/services/InteractiveAnimation.h"
#include "ZuFramework/toolkit/QoActions.h"
#include "app/core/Common.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"

namespace pellora::props {
namespace {

constexpr float kTiltSeconds = 0.2f;
constexpr float kSnapSeconds = 0.1f;

Vec2 getFingerBeside(const Node* node, const QoTouchEvent& event) {
    return node->getParent()->convertToNodeSpace(event.touch.location);
}

/// Answers the seconds that the move takes.
float startMove(QoSprite* prop, ZuAniTypeMove style, Vec2 target) {
    // Stopping comes first, so callers must start their own actions after this call or they would
    // be cancelled with the old ones.
    prop->stopAllActions();
    return InteractiveAnimation::move(prop, style, target);
}

template <class Result>
std::function<Result(Node*, QoTouchEvent&)> forProp(QoSprite* prop,
                                                    const std::function<Result(QoSprite*, QoTouchEvent&)>& handler) {
    // An absent handler stays an empty function; wrapped in the lambda it would look present and
    // fail when called.
    if (!handler) return {};
    return [prop, handler](Node*, QoTouchEvent& event) { return handler(prop, event); };
}

}

QoSprite* wire(QoSprite* prop, const Handlers& handlers) {
    prop->noClickMoveEffect();
    prop->setOnTouchAble(forProp(prop, handlers.began));
    prop->setOnWillMoveTo(forProp(prop, handlers.moved));
    prop->setOnTouchEnded(forProp(prop, handlers.ended));
    prop->setMoveAble(true);
    return prop;
}

QoSprite* prepare(QoSprite* prop, const Handlers& handlers) {
    // The pose is saved here, so the prop must already stand where it is to return to.
    prop->saveCurrentProperties();
    prop->setEnabled(false, true);
    return wire(prop, handlers);
}

std::vector<RefPtr<QoSprite>> findNumbered(const QoLayerJson* layout, const char* pattern, int count) {
    std::vector<RefPtr<QoSprite>> found;
    for (int number = 1; number <= count; ++number) {
        found.push_back(layout->getSubSprite(format(pattern, number)));
        found.back()->setTag(number);
    }
    return found;
}

void lift(QoSprite* prop, const QoTouchEvent& event, float growth) {
    // With the finger at (300, 200), a prop of 100 by 80 and its anchor point at (50, 40), the
    // target is (250, 240). The prop then spans 200 to 300 across and 200 to 280 up, with its
    // lower right corner at the finger. The growth is not reckoned in.
    const Vec2 corner{prop->getContentSize().width, 0};
    const Vec2 target = getFingerBeside(prop, event) + prop->getAnchorPointInPoints() - corner;
    const float seconds = startMove(prop, ZuAniTypeMove::Snap, target);
    prop->setLocalZOrder(kLiftedZOrder);
    prop->runAction(act::scaleTo(seconds, prop->getSavedScale() * growth));
}

void flyHome(QoSprite* prop, Callback done) {
    const float seconds = startMove(prop, ZuAniTypeMove::Quick, prop->getSavedPosition());
    prop->setEnabled(false);
    // The z-order drops and touches return after the scaling, which lasts as long as the flight,
    // so the prop stays in front on its way.
    prop->runAction(act::sequence({act::scaleTo(seconds, prop->getSavedScale()), QoActionSetZOrder::create(kRestZOrder),
                                   QoActionSetEnabled::create(true), act::call(std::move(done))}));
}

void slideHome(QoSprite* prop, float seconds, Callback done) {
    prop->stopAllActions();
    prop->setEnabled(false);
    prop->runAction(act::sequence({act::moveTo(seconds, prop->getSavedPosition()), QoActionSetEnabled::create(true),
                                   act::call(std::move(done))}));
}

void tiltAt(QoSprite* prop, Vec2 target, float angle, Callback done, float growth) {
    const float seconds = startMove(prop, ZuAniTypeMove::Medium, target);
    prop->setEnabled(false);
    // The scaling fills the time of the flight, so the tilt begins on arrival. Nothing enables the
    // prop afterwards; that is left to `done` or a later flyHome.
    prop->runAction(act::sequence({act::scaleTo(seconds, prop->getSavedScale() * growth),
                                   act::rotateTo(kTiltSeconds, angle), act::call(std::move(done))}));
}

void tiltAt(QoSprite* prop, const Node* marker, Callback done, float growth) {
    tiltAt(prop, prop->getPositionFromNode(marker), marker->getRotation(), std::move(done), growth);
}

void refuse(QoSprite* prop, Callback done) {
    const auto jolt = [](float direction) { return act::moveBy(0.1f, {15 * direction, 0}); };
    Common::sound.play("Common:21");
    prop->stopAllActions();
    // The five jolts add up to 15 to the right, and the glide to the saved position takes that
    // back along with the rest. `done` comes after 1.1 seconds. Scale, z-order and the enabled
    // state stay as they were.
    prop->runAction(act::sequence({jolt(1), jolt(-1), jolt(1), jolt(-1), jolt(1), act::delay(0.1f),
                                   act::moveTo(0.5f, prop->getSavedPosition()), act::call(std::move(done))}));
}

void carry(QoSprite* prop, int move, const QoTouchEvent& event, Callback done) {
    if (move == kPickUp) lift(prop, event);
    // `done` is used for this move alone; a pick-up drops it.
    if (move == kGoBack) flyHome(prop, std::move(done));
}

QoSprite* showCopyInstead(QoSprite* prop, Node* parent) {
    auto* copy = static_cast<QoSprite*>(prop->cloneToNode(parent, kLiftedZOrder));
    copy->followNode(prop, {}, true, true);
    prop->setVisible(false);
    // Kept on the prop so that getCopy and showPropAgain can find it later.
    prop->setUserObject(copy);
    return copy;
}

void showPropAgain(QoSprite* prop) {
    // Without a copy this just shows the prop, so a second call does no harm.
    if (QoSprite* copy = releaseCopy(prop)) copy->removeFromParent();
    prop->setVisible(true);
}

QoSprite* getCopy(const Node* prop) {
    // The cast gives null when there is no user object or when it is not a sprite.
    return dynamic_cast<QoSprite*>(prop->getUserObject());
}

QoSprite* takeCopy(QoSprite* prop, Node* parent, const QoTouchEvent& event, Vec2 offset, int zOrder, int catchUpTag) {
    auto* copy = static_cast<QoSprite*>(prop->cloneToNode(parent, zOrder));
    // Saved before the snap starts, as returnCopy flies back to this place.
    copy->saveCurrentPosition();
    snapToFinger(copy, event, offset, catchUpTag);
    prop->setUserObject(copy);
    return copy;
}

void snapToFinger(Node* node, const QoTouchEvent& event, Vec2 offset, int catchUpTag) {
    node->runAction(act::moveTo(kSnapSeconds, getFingerBeside(node, event) + offset), catchUpTag);
}

void keepAtFinger(Node* node, const QoTouchEvent& event, Vec2 offset, int catchUpTag) {
    // A catch-up move still running would go on setting the position and pull the node away from
    // the finger.
    node->stopActionByTag(catchUpTag);
    node->setPosition(getFingerBeside(node, event) + offset);
}

QoSprite* releaseCopy(QoSprite* prop) {
    // Fetched before the link is cleared, as the link is the way to find it. The copy stays in its
    // parent, and the caller decides whether it is removed or flies home.
    QoSprite* copy = getCopy(prop);
    prop->setUserObject(nullptr);
    if (copy) copy->stopAllActions();
    return copy;
}

void returnCopy(QoSprite* copy, QoSprite* prop, Callback done, float seconds) {
    Action* flight = act::spawn({act::moveTo(seconds, copy->getSavedPosition()),
                                 act::scaleTo(seconds, prop->getSavedScale()), act::rotateTo(seconds, 0)});
    // The prop shows before the copy goes, so there is no gap between them; `done` runs while the
    // copy still exists.
    copy->runAction(act::sequence({flight, QoActionShow::create(prop), act::call(std::move(done)), act::removeSelf()}));
}

}
