/*
 * Moves a hint arrow in one of several ways, once or forever, always starting from a saved pose of
 * position, rotation and scale. The update methods and onEnter() save that pose; playTipAni() and
 * stopTipAni() first go back to it, so a tip cut short leaves no shift behind. makeTip() builds
 * the movement out of two patterns, to and fro or a repeated sweep. Between tips the arrow is
 * invisible and fully transparent, and each pattern shows it and fades it in.
 */
#include "app/characters/TipArrowSprite.h"

#include <cmath>

#include "engine/actions/Actions.h"

namespace pellora {
namespace {

// The tip itself and the wait before it carry separate tags, and isPlayTipAni() counts both as
// playing.
constexpr int kTipTag = 14623;
constexpr int kWaitTag = 14624;

constexpr int kTimes = 3;
constexpr float kFadeSeconds = 0.15f;
constexpr float kBeatSeconds = 0.2f;
constexpr float kShownSeconds = 0.7f;
constexpr float kGapSeconds = 0.5f;
constexpr float kRepeatSeconds = 3;
constexpr float kBounceDistance = 10;
constexpr float kSlideDistance = 50;
constexpr float kPulseFactor = 1.1f;

/// Fades in, goes there and back three times, and fades out.
Action* toAndFro(Action* there, Action* back, Action* ended = nullptr) {
    // Lasts 0.15 + 3 × (0.2 + 0.2) + 0.15 = 1.5 seconds with the beats used below.
    return act::sequence({act::show(), act::fadeIn(kFadeSeconds), act::repeat(act::sequence({there, back}), kTimes),
                          act::fadeOut(kFadeSeconds), act::hide(), ended});
}

/// Three times fades in and out on its way, and jumps back unseen.
Action* sweep(Action* there, Action* back, float fade, float shown) {
    // Runs alongside the movement. For a slide it takes 0.15 + 0.7 + 0.15 = 1 second, just as long
    // as the way itself.
    Action* glimpse = act::sequence({act::fadeIn(fade), act::delay(shown), act::fadeOut(fade)});
    return act::repeat(
        act::sequence({act::show(), act::spawn({there, glimpse}), back, act::hide(), act::delay(kGapSeconds)}), kTimes);
}

}

TipArrowSprite* TipArrowSprite::create(const std::string& picture, Vec2 position, float rotation, float scale) {
    auto* arrow = make<TipArrowSprite>();
    if (!arrow->initWithFile(picture)) return nullptr;
    arrow->updatePosition(position);
    arrow->updateRotation(rotation);
    arrow->updateScale(scale);
    arrow->vanish();
    return arrow;
}

TipArrowSprite* TipArrowSprite::create(QoSprite* sprite) {
    auto* arrow = make<TipArrowSprite>();
    // On failure the given sprite stays in its place; it is removed only once the arrow has taken
    // over its properties.
    if (!arrow->initWithFile(sprite->getSpriteFileName())) return nullptr;
    copyProperties(sprite, arrow, false);
    arrow->vanish();
    arrow->saveCurrentProperties();
    // The arrow is not added in its stead: that is left to the caller.
    sprite->removeFromParent();
    return arrow;
}

void TipArrowSprite::onEnter() {
    QoSprite::onEnter();
    // Takes in changes made by the plain setters between creation and entering the scene.
    saveCurrentProperties();
}

void TipArrowSprite::updateRotation(float degrees) {
    setRotation(degrees);
    // Without saving, the next return to rest would undo the new rotation.
    saveCurrentRotation();
}

void TipArrowSprite::updatePosition(Vec2 position) {
    setPosition(position);
    saveCurrentPosition();
}

void TipArrowSprite::updateScale(float scale) {
    setScale(scale);
    saveCurrentScale();
}

void TipArrowSprite::playTipAni(Tip tip, bool forever, float firstDelay, float interval, Action* ended) {
    // Must come before makeTip(), which reads the current rotation to find the direction; an
    // earlier tip may have stopped in mid-turn.
    returnToRest();
    RefPtr animation = makeTip(tip, ended);
    // The pause follows each round, including the first, and is separate from firstDelay.
    if (forever) animation = act::forever(act::sequence({animation, act::delay(interval)}));

    if (firstDelay == 0 || firstTimeNotWait_) {
        runAction(animation, kTipTag);
    } else {
        // Starting or stopping a tip during this wait cancels it, since returnToRest() stops all
        // actions.
        runAction(act::after(firstDelay, [this, animation] { runAction(animation, kTipTag); }), kWaitTag);
    }
}

void TipArrowSprite::playTipAniRapeat(Tip tip, float firstDelay) {
    playTipAni(tip, true, firstDelay, kRepeatSeconds);
}

void TipArrowSprite::playTipAniRapeatNotDelay(Tip tip, float firstDelay, Action* ended) {
    playTipAni(tip, true, firstDelay, 0, ended);
}

void TipArrowSprite::stopTipAni() {
    returnToRest();
    vanish();
}

bool TipArrowSprite::isPlayTipAni() const {
    return getActionByTag(kTipTag) || getActionByTag(kWaitTag);
}

void TipArrowSprite::returnToRest() {
    // First of all, or a running action would go on moving the arrow away from the restored pose.
    stopAllActions();
    restoreSavedScale();
    restoreSavedPosition();
    restoreSavedRotation();
}

void TipArrowSprite::vanish() {
    setVisible(false);
    setOpacity(0);
}

/// The picture points left.
Vec2 TipArrowSprite::getPointing() const {
    // Angles run clockwise with y pointing up: 0 degrees gives (-1, 0), left, and 90 degrees gives
    // (0, 1), up.
    const float angle = toRadians(getRotation());
    return {-std::cos(angle), std::sin(angle)};
}

Action* TipArrowSprite::makeTip(Tip tip, Action* ended) {
    switch (tip) {
        case Tip::Bounce: {
            const Vec2 way = getPointing() * kBounceDistance;
            return toAndFro(act::moveBy(kBeatSeconds, way), act::moveBy(kBeatSeconds, -way));
        }
        case Tip::Pulse:
            // Pulses upright whatever the saved rotation, which is not changed and comes back with
            // the next return to rest.
            setRotation(0);
            // Goes by the saved scale: an arrow saved at 0.8 swells to 0.88 and returns to 0.8.
            return toAndFro(act::scaleTo(kBeatSeconds, getSavedScale() * kPulseFactor),
                            act::scaleTo(kBeatSeconds, getSavedScale()), ended);
        case Tip::Slide: {
            const Vec2 way = getPointing() * kSlideDistance;
            // The way back takes no time, so each of the three sweeps starts from the same place.
            return sweep(act::moveBy(1, way), act::moveBy(0, -way), kFadeSeconds, kShownSeconds);
        }
        case Tip::Turn45: return makeTurn(45, 1, kFadeSeconds, kShownSeconds);
        // The fades and the time shown fill the whole turn: 0.2 + 2.6 + 0.2 = 3 seconds.
        case Tip::Turn270: return makeTurn(270, 3, 0.2f, 2.6f);
        case Tip::Turn90: return makeTurn(90, 2, kFadeSeconds, kShownSeconds);
    }
    return act::delay(0);
}

Action* TipArrowSprite::makeTurn(float degrees, float seconds, float fade, float shown) const {
    // A flipped picture turns the other way: 45 becomes -45.
    const float turn = isFlippedX() ? -degrees : degrees;
    return sweep(act::rotateBy(seconds, turn), act::rotateBy(0, -turn), fade, shown);
}

}
