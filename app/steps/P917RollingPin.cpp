/*
 * Turns a drag across the board into rolling. Each touch starts a new roll_ with a fixed line
 * through the board's middle, and the pin slides along that line while the finger may stray. The
 * distance rolled drives two separate counters, one advancing the dough's paused timeline and one
 * changing the pin's picture. The dough keeps its progress between touches, and its last frame
 * locks input and ends the step. The hint shows before the first touch and comes back after each
 * one.
 */
#include "app/steps/P917RollingPin.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/Props.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

// Distances are in world units, and a change must exceed the value to count.
constexpr float kLengthPerDoughFrame = 7;
constexpr float kLengthPerPinPicture = 2;
constexpr int kPinPictures = 4;
constexpr char kRollingSound[] = "P006:sfx_10";

constexpr float kPinSoundDelay = 1.5f;
constexpr float kPinTurnSeconds = 0.2f;
constexpr float kPinFadeSeconds = 0.15f;
constexpr float kCelebrationSeconds = 1;

constexpr float kHintDelay = 1;
constexpr float kFacingAwayDegrees = 170;
constexpr int kHintTag = 778;
constexpr int kHintDelayTag = 779;

}

P917::P917(QoLayerJson* layout, DessertBase* dessert)
    : DonutStep(layout, dessert), board_(layout->getSubSprite("caiban")), pin_(layout->getSubSprite("rollingpin")) {
    initWithGameInfo();
    board_->setTouchOnPictureOnly(true);
    props::prepare(board_,
                   props::handlersOf(this, &P917::onPasteTouchAble, &P917::onPasteWillMoveTo, &P917::onPasteTouchEnd));
    // The timeline is started only to get hold of it, and is then held at its first frame.
    // flattenDough moves it on by hand.
    flattening_ = playFramesThen("pasteEffect");
    flattening_->gotoFrameAndPause(flattening_->getStartFrame());
}

void P917::onEnterTransitionDidFinish() {
    DonutStep::onEnterTransitionDidFinish();
    boardIn();
    playOwnSound("P006:vo_04");
}

void P917::boardIn() {
    Common::sound.play("Common:10");
    Common::sound.play("Common:moveinout", 0, kPinSoundDelay);
    playFramesThen("boardIn", [this] {
        board_->setEnabled(true, true);
        playRollingHint();
    });
}

void P917::playRollingHint() {
    const auto show = [this] {
        // A pin at 185 degrees with the board at 10 is askew by 175, more than 170, so the arrow
        // is turned round; askew by 10 it stays at 0.
        const float askew =
            NubaUtils::getRealDegree180(pin_->getRotation() - getAngleToBoard(pin_->getPositionWorld()));
        Node* arrow = sceneLayout_->getSubNode("pinarrow");
        arrow->setRotation(std::abs(askew) > kFacingAwayDegrees ? 180 : 0);
        arrow->setVisible(true);
        sceneLayout_->loopFrames("rollingHint")->setTag(kHintTag);
    };
    sceneLayout_->runAction(act::after(kHintDelay, whileOnStage(show)), kHintDelayTag);
}

// Both tags are needed: a touch may come during the delay, when no loop exists yet, or after it.
void P917::stopRollingHint() {
    sceneLayout_->stopActionByTag(kHintDelayTag);
    sceneLayout_->stopActionByTag(kHintTag);
    sceneLayout_->getSubNode("pinarrow")->setVisible(false);
}

bool P917::onPasteTouchAble(QoSprite* board, QoTouchEvent& event) {
    stopRollingHint();

    // From the very middle, every way is as good as straight up.
    const Vec2 finger = event.touch.location;
    const Vec2 toMiddle = board->getPositionWorld() - finger;
    // The direction must have length 1, because the projection in onPasteWillMoveTo multiplies by
    // it twice.
    roll_ = {.start = finger, .direction = toMiddle == Vec2{0, 0} ? Vec2{0, 1} : glm::normalize(toMiddle)};

    pin_->stopAllActions();
    props::snapToFinger(pin_, event);
    pin_->runAction(act::rotateTo(kPinTurnSeconds, getAngleToBoard(finger)));
    Common::sound.play("P006:sfx_09");
    return true;
}

void P917::onPasteTouchEnd(QoSprite* /*board*/, QoTouchEvent& /*event*/) {
    playRollingHint();
}

bool P917::onPasteWillMoveTo(QoSprite* board, QoTouchEvent& event) {
    const Vec2 finger = event.touch.location;
    // Outside the board the pin stays where it was and nothing is counted.
    if (!board->getContentRectInWorld().contains(finger)) return false;

    // Projects the drag on the roll's line. With start (100, 100), direction (0, 1) and finger
    // (130, 160) the dot product is 60, so the pin goes to (100, 160), 30 to the left of the
    // finger.
    const Vec2 rolled = roll_.direction * glm::dot(roll_.direction, finger - roll_.start);
    props::keepAtFinger(pin_, event, roll_.start + rolled - finger);

    const float length = glm::length(rolled);
    // The length has no sign, so rolling back flattens as well as rolling forth. From 10, a length
    // of 17 does nothing and 18 counts. One event gives at most one frame, however far the finger
    // jumped.
    if (isOnDough(finger) && std::abs(length - roll_.lengthAtFlattening) > kLengthPerDoughFrame) {
        roll_.lengthAtFlattening = length;
        flattenDough();
    }
    if (std::abs(length - roll_.lengthAtTurn) > kLengthPerPinPicture) {
        roll_.lengthAtTurn = length;
        turnPin();
    }
    return false;
}

// In degrees, clockwise from straight up.
float P917::getAngleToBoard(Vec2 world) const {
    const Vec2 way = board_->getPositionWorld() - world;
    // With x as the first argument the angle starts at the upward axis: a way of (1, 0) gives 90
    // and (0, -1) gives 180.
    return toDegrees(std::atan2(way.x, way.y));
}

bool P917::isOnDough(Vec2 world) const {
    return sceneLayout_->getSubSprite("paste1")->getContentRectInWorld().contains(world) ||
           sceneLayout_->getSubSprite("paste2")->getContentRectInWorld().contains(world);
}

void P917::flattenDough() {
    // The timeline's current frame is the only record of progress, so lifting the finger loses
    // nothing.
    flattening_->gotoFrameAndPause(flattening_->getCurrentFrame() + 1);
    if (flattening_->getCurrentFrame() >= flattening_->getEndFrame()) onDoughFlat();
}

void P917::turnPin() {
    // This runs every few units of rolling, so the sound is started again only after it has ended.
    if (!Common::sound.isPlaying(kRollingSound)) playOwnSound(kRollingSound);
    // Cycles through 1 to 4: 3 gives 4, and 4 gives 4 % 4 + 1 = 1.
    pinPicture_ = pinPicture_ % kPinPictures + 1;
    pin_->loadSpriteTexture(format("game/step_rollingpin/rollingpin%d.png", pinPicture_));
}

void P917::onDoughFlat() {
    // Locks input before the pin fades, so that no new roll starts during the second of
    // celebration.
    lockInput();
    pin_->runActionFadeOut(kPinFadeSeconds);
    celebrateAt(board_);
    setNextBtnCanTouch(false);
    after(kCelebrationSeconds, [this] { stepFinish(); });
}

}
