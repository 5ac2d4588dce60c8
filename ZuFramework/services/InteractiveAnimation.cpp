/*
 * Builds a chain of engine actions for a style and runs it on the node under the tag of its kind.
 * Scales and angles are worked out from the values saved in the touch node, not from where an
 * interrupted animation left it. `change`, `show`, `hide` and `move` run through `runSteps`, which
 * replaces the last of the kind and returns the duration. `idle` and `tip` stop their predecessor
 * themselves and then start through `runAfter`, because a delayed start waits under a different
 * tag from the animation itself.
 */
#include "ZuFramework/services/InteractiveAnimation.h"

#include <span>

#include "ZuFramework/services/SoundSeam.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

using Callback = InteractiveAnimation::Callback;

// The scale is a factor of the node's resting scale, not a final value.
struct ScaleStep {
    float seconds;
    Vec2 scale;
};

constexpr Vec2 even(float scale) {
    return {scale, scale};
}

// A press settles at 0.9 of the saved scale and stays there; the release brings it back to 1. Each
// takes 0.37 s at a stretch of 1.
constexpr ScaleStep kPress[] = {{0.15f, even(0.85f)}, {0.1f, even(0.95f)}, {0.07f, even(0.87f)}, {0.05f, even(0.9f)}};
constexpr ScaleStep kRelease[] = {{0.15f, even(1.05f)}, {0.1f, even(0.95f)}, {0.07f, even(1.03f)}, {0.05f, even(1)}};
// The idle cycles do not end at 1, since they loop; `stopIdle` puts the scale back.
constexpr ScaleStep kBreathe[] = {{1.5f, even(1.05f)}, {1.5f, even(0.95f)}};
constexpr ScaleStep kWobble[] = {{0.5f, {1, 1.04f}}, {0.5f, {1.04f, 0.99f}}, {0.5f, {1.05f, 0.95f}},
                                 {0.5f, {1, 0.96f}}, {0.5f, {0.96f, 1.01f}}, {0.5f, {0.95f, 1.05f}}};
constexpr ScaleStep kBump[] = {{0.15f, even(1.1f)}, {0.15f, even(1)}};
constexpr ScaleStep kBumpAndVanish[] = {{0.15f, even(1.1f)}, {0.15f, even(0)}};

// About 30% and 80% of full opacity.
constexpr std::uint8_t kBlinkLow = 76;
constexpr std::uint8_t kBlinkHigh = 204;
constexpr char kSuffixMark[] = "_";
constexpr int kScoreZ = 999;

// With a saved scale of 2, a press goes through 1.7, 1.9 and 1.74 to 1.8.
Action* scaleThrough(std::span<const ScaleStep> steps, Vec2 restingScale, float stretch) {
    std::vector<Action*> actions;
    for (const ScaleStep& step : steps)
        actions.push_back(act::scaleTo(step.seconds * stretch, step.scale * restingScale));
    return act::sequence(actions);
}

Vec2 getRestingScale(const QoBase& base) {
    return even(base.getSavedScale());
}

// The returned duration includes any delay among the steps. Callers pass null for a step that they
// leave out.
float runSteps(Node& node, int tag, const std::vector<Action*>& steps) {
    node.stopActionByTag(tag);
    return node.runAction(act::sequence(steps), tag)->getDuration();
}

// Stops nothing itself, so the caller must first stop what runs under either tag.
void runAfter(Node& node, float delay, Action* action, int tag) {
    // Until the delay is over the action belongs to no node, so the closure holds a reference to
    // keep it alive.
    const auto start = [&node, tag, held = RefPtr(action)] { node.runAction(held, tag); };
    if (delay > 0) {
        node.runAction(act::after(delay, start), InteractiveAnimation::kDelayedStartTag);
    } else {
        start();
    }
}

// The result tells the caller whether there is anything to put back.
bool stopIfRunning(Node& node, int tag) {
    Action* action = node.getActionByTag(tag);
    if (action) node.stopAction(action);
    return action != nullptr;
}

// Gives null for a value outside the enum, and `hide` then does nothing. `Bump` ends at the
// resting scale, so it is the hiding step after it that makes the node disappear.
Action* makeExit(const QoBase& base, ZuAniTypeHide style, float stretch, Vec2 target) {
    const float seconds = 0.5f * stretch;
    switch (style) {
        case ZuAniTypeHide::ShrinkAway: return act::spawn({act::scaleTo(seconds, 0), act::moveTo(seconds, target)});
        case ZuAniTypeHide::FadeOut: return act::fadeOut(seconds);
        case ZuAniTypeHide::GrowAndFade:
            return act::spawn({act::scaleTo(seconds, 1.5f * base.getSavedScale()), act::fadeOut(seconds)});
        case ZuAniTypeHide::Bump: return scaleThrough(kBump, getRestingScale(base), stretch);
        case ZuAniTypeHide::BumpAndVanish: return scaleThrough(kBumpAndVanish, getRestingScale(base), stretch);
    }
    return nullptr;
}

// `Pulse` has 99998 and `Sway` 99993. The next number down is `kShowTag`, so a seventh style would
// need the tags moved.
int getTipTag(ZuAniTypeTip style) {
    return InteractiveAnimation::kFirstTipTag - static_cast<int>(style);
}

// Takes (2 * times + 1) * seconds: 3 blinks of 1 s last 7 s. `BlinkIn` goes from 0 to 76, swings
// between 204 and 76, and returns to 0; `Blink` does the reverse from opaque.
Action* makeBlinks(std::uint8_t rest, std::uint8_t near, std::uint8_t far, int times, float seconds) {
    Action* blink = act::sequence({act::fadeTo(seconds, far), act::fadeTo(seconds, near)});
    return act::sequence({act::fadeTo(0, rest), act::fadeTo(seconds / 2, near), act::repeat(blink, times),
                          act::fadeTo(seconds / 2, rest)});
}

// Leans out by `lean`, swings twice as far to either side, and comes to rest.
Action* makeSwings(float rest, float lean, int times, float leanSeconds, float swingSeconds, Easing easing) {
    // Each turn aims at an absolute angle, so the swings cannot drift. `Shake` from 0 turns to 8,
    // then four times to -16 and 16, and back to 0, in 1 s.
    const auto turn = [=](float seconds, float by) { return act::ease(act::rotateTo(seconds, rest + by), easing); };
    Action* swing = act::sequence({turn(swingSeconds, -2 * lean), turn(swingSeconds, 2 * lean)});
    return act::sequence({turn(leanSeconds, lean), act::repeat(swing, times), turn(leanSeconds, 0)});
}

// Each image stays for `seconds`, and the last swap takes the suffix off again, so the sprite ends
// with its usual picture.
Action* makeImageSwaps(QoSprite& sprite, int times, float seconds) {
    Action* on = act::after(seconds, [&sprite] { sprite.loadSpriteTextureAddSuffix(kSuffixMark, "blink", false); });
    Action* off = act::after(seconds, [&sprite] { sprite.loadSpriteTextureRemoveSuffix(kSuffixMark, false); });
    return act::repeat(act::sequence({on, off}), times);
}

Action* makeTip(QoBase& base, ZuAniTypeTip style, int times, float stretch) {
    if (times == 0) times = style == ZuAniTypeTip::Shake || style == ZuAniTypeTip::Sway ? 4 : 3;
    // Only a sprite has an image to swap; for other nodes `ImageSwap` gives null and `tip` starts
    // nothing.
    auto* sprite = dynamic_cast<QoSprite*>(&base);
    switch (style) {
        case ZuAniTypeTip::Pulse:
            return act::repeat(scaleThrough(kBump, {base.getSavedScaleX(), base.getSavedScaleY()}, stretch), times);
        case ZuAniTypeTip::BlinkIn: return makeBlinks(0, kBlinkLow, kBlinkHigh, times, stretch);
        case ZuAniTypeTip::ImageSwap: return sprite ? makeImageSwaps(*sprite, times, 0.5f * stretch) : nullptr;
        case ZuAniTypeTip::Blink: return makeBlinks(kOpaque, kBlinkHigh, kBlinkLow, times, stretch);
        case ZuAniTypeTip::Shake:
            return makeSwings(base.getSavedRotation(), 8, times, 0.06f * stretch, 0.11f * stretch, easing::kLinear);
        case ZuAniTypeTip::Sway:
            return makeSwings(base.getSavedRotation(), 15, times, 0.5f * stretch, stretch, easing::kSineInOut);
    }
    return nullptr;
}

Action* makeMove(Node& node, ZuAniTypeMove style, Vec2 place, float duration, float stretch) {
    const auto glide = [=](float usual) { return act::moveTo((duration != 0 ? duration : usual) * stretch, place); };
    switch (style) {
        case ZuAniTypeMove::Quick: return glide(0.2f);
        case ZuAniTypeMove::Slow: return glide(0.5f);
        case ZuAniTypeMove::Snap: return glide(0.1f);
        case ZuAniTypeMove::Medium: return glide(0.3f);
        case ZuAniTypeMove::DropIn:
            // This happens while the action is being built, so the node jumps above the window at
            // once and waits there through any delay. It then falls 20 below its place, rises 30
            // and sinks 10, which ends exactly on it.
            node.setPosition({place.x, View::instance().getWinSize().height + node.getContentSize().height / 2 + 10});
            return act::sequence({act::moveTo(0.24f * stretch, place - Vec2{0, 20}),
                                  act::moveBy(0.18f * stretch, {0, 30}), act::moveBy(0.13f * stretch, {0, -10})});
        case ZuAniTypeMove::BackOut: return act::ease(act::moveTo(0.5f * stretch, place), easing::kBackOut);
        case ZuAniTypeMove::BackIn: return act::ease(act::moveTo(0.5f * stretch, place), easing::kBackIn);
    }
    return nullptr;
}

}

float InteractiveAnimation::change(Node* node, ZuAniTypeChange style, float delay, float stretch, Callback onEnd) {
    QoBase* base = QoBase::convertToQoBase(node);
    const bool press = style == ZuAniTypeChange::Press;
    if (!base || (!press && style != ZuAniTypeChange::Release)) return 0;
    // Has to come before the resting scale is read below. A release does not save, because the
    // node then stands at the pressed scale.
    if (press) base->saveCurrentScale();
    Action* spring = scaleThrough(press ? kPress : kRelease, getRestingScale(*base), stretch);
    return runSteps(*node, kChangeTag, {act::delay(delay), spring, act::call(std::move(onEnd))});
}

void InteractiveAnimation::idle(Node* node, ZuAniTypeIdle style, float delay, float stretch, Callback onCycle) {
    QoBase* base = QoBase::convertToQoBase(node);
    const bool breathe = style == ZuAniTypeIdle::Breathe;
    if (!base || (!breathe && style != ZuAniTypeIdle::Wobble)) return;
    // Also cancels a tip that is still waiting, as both kinds wait under the same tag.
    stopIdle(node);
    Action* cycle =
        scaleThrough(breathe ? std::span<const ScaleStep>(kBreathe) : kWobble, getRestingScale(*base), stretch);
    runAfter(*node, delay, act::forever(act::sequence({cycle, act::call(std::move(onCycle))})), kIdleTag);
}

void InteractiveAnimation::stopIdle(Node* node) {
    QoBase* base = QoBase::convertToQoBase(node);
    if (!base) return;
    for (const int tag : {kDelayedStartTag, kIdleTag}) {
        if (stopIfRunning(*node, tag)) node->setScale(base->getSavedScale());
    }
}

float InteractiveAnimation::show(Node* node, ZuAniTypeShow style, float delay, float stretch, float fade,
                                 Callback onStart, Callback onEnd) {
    const QoBase* base = QoBase::convertToQoBase(node);
    if (!base) return 0;
    Action* wait = act::delay(delay);
    Action* start = act::call(std::move(onStart));
    Action* end = act::call(std::move(onEnd));
    // The starting scale and opacity are set right away, before the delay, so the node does not
    // show its old look while it waits.
    switch (style) {
        case ZuAniTypeShow::PopIn:
            node->setScale(0);
            // An earlier fade may have left the node transparent, and this style does not fade it
            // in.
            node->setOpacity(kOpaque);
            return runSteps(*node, kShowTag,
                            {wait, start, act::show(), scaleThrough(kBump, getRestingScale(*base), stretch), end});
        case ZuAniTypeShow::FadeIn:
            node->setOpacity(0);
            return runSteps(*node, kShowTag, {wait, start, act::show(), act::fadeIn(fade * stretch), end});
        case ZuAniTypeShow::ShrinkIn:
            node->setScale(1.5f * base->getSavedScale());
            node->setOpacity(0);
            const float seconds = 0.2f * stretch;
            Action* settle = act::spawn({act::scaleTo(seconds, base->getSavedScale()), act::fadeIn(seconds)});
            // Unlike the other two styles, this one calls `onStart` before the delay.
            return runSteps(*node, kShowTag, {start, wait, act::show(), settle, end});
    }
    return 0;
}

float InteractiveAnimation::hide(Node* node, ZuAniTypeHide style, float delay, float stretch, Vec2 target, bool cleanUp,
                                 Callback onStart, Callback onEnd) {
    const QoBase* base = QoBase::convertToQoBase(node);
    // Without a target the node's present position is used, so `ShrinkAway` shrinks on the spot.
    Action* exit = base ? makeExit(*base, style, stretch, target == kNoTarget ? node->getPosition() : target) : nullptr;
    if (!exit) return 0;
    // `onEnd` runs before the node is hidden and removed, so the callback still finds it in the
    // scene.
    return runSteps(*node, kHideTag,
                    {act::delay(delay), act::call(std::move(onStart)), exit, act::call(std::move(onEnd)), act::hide(),
                     cleanUp ? act::removeSelf() : nullptr});
}

void InteractiveAnimation::tip(Node* node, ZuAniTypeTip style, float delay, int times, bool repeat, float interval,
                               float stretch, Callback onStart, Callback onEnd) {
    QoBase* base = QoBase::convertToQoBase(node);
    if (!base) return;
    // Tips of different styles have different tags, so starting one would not replace another.
    // This stops whichever runs and undoes its changes first.
    stopTip(node);
    Action* body = makeTip(*base, style, times, stretch);
    if (!body) return;
    // A repeating round ends in the pause instead of `onEnd`, while `onStart` is called again in
    // every round.
    Action* last = repeat ? act::delay(interval) : act::call(std::move(onEnd));
    Action* round = act::sequence({act::call(std::move(onStart)), body, last});
    runAfter(*node, delay, repeat ? act::forever(round) : round, getTipTag(style));
}

void InteractiveAnimation::stopTip(Node* node) {
    QoBase* base = QoBase::convertToQoBase(node);
    if (!base) return;
    const auto stopped = [node](ZuAniTypeTip style) { return stopIfRunning(*node, getTipTag(style)); };
    // A tip that is still waiting has changed nothing, so there is nothing to put back.
    node->stopActionByTag(kDelayedStartTag);
    // Each branch restores just what its style changes. The first one found is enough, since `tip`
    // stops the previous tip before it starts another.
    if (stopped(ZuAniTypeTip::Pulse)) {
        base->restoreSavedScale();
    } else if (stopped(ZuAniTypeTip::BlinkIn)) {
        node->setOpacity(0);
    } else if (stopped(ZuAniTypeTip::ImageSwap)) {
        base->loadSpriteTextureRemoveSuffix(kSuffixMark, false);
    } else if (stopped(ZuAniTypeTip::Blink)) {
        node->setOpacity(kOpaque);
    } else if (stopped(ZuAniTypeTip::Shake) || stopped(ZuAniTypeTip::Sway)) {
        base->restoreSavedRotation();
    }
}

float InteractiveAnimation::move(Node* node, ZuAniTypeMove style, Vec2 target, float delay, float duration, Vec2 offset,
                                 float stretch, Callback onStart, Callback onEnd) {
    Action* motion = node ? makeMove(*node, style, target + offset, duration, stretch) : nullptr;
    if (!motion) return 0;
    // The sound comes after the delay, together with the start of the motion.
    Action* sound = style == ZuAniTypeMove::Snap ? act::call([] { SoundSeam::play("Common:sfx_02"); }) : nullptr;
    return runSteps(*node, kMoveTag,
                    {act::delay(delay), sound, act::call(std::move(onStart)), motion, act::call(std::move(onEnd))});
}

void InteractiveAnimation::score(Node* node, Vec2 position, ZuAniTypeScore style, const std::string& fontFile,
                                 const std::string& text, int count, const Callback& onEach) {
    if (!node || style != ZuAniTypeScore::Rise) return;
    for (int i = 0; i < count; ++i) {
        Label* label = Label::createWithBitmapFont(fontFile, text);
        if (!label) return;
        label->setPosition(position);
        label->setScale(0.5f);
        label->setVisible(false);
        node->addChild(label, kScoreZ);
        // Runs without a tag, so scores may overlap. A label lives 1.1 s and the next starts 0.5 s
        // after it: with 3 labels the last is gone after 2.1 s. `onEach` is called as each label
        // reaches full size.
        label->runAction(act::sequence(
            {act::delay(0.5f * i), act::show(), act::scaleTo(0.1f, 1), act::call(onEach), act::moveBy(0.5f, {0, 5}),
             act::spawn({act::moveBy(0.5f, {0, 80}), act::fadeOut(0.5f)}), act::removeSelf()}));
    }
}

}
