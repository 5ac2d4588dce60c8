// The standard small animations of touch nodes, measured from their saved scale and rotation. Each kind runs under a
// tag of its own, so a new one replaces the last of its kind. All but `move` and `score` need a touch node.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"

namespace pellora {

class Node;

enum class ZuAniTypeChange { Press, Release };
enum class ZuAniTypeIdle { Breathe, Wobble };
enum class ZuAniTypeShow { PopIn, FadeIn, ShrinkIn };
enum class ZuAniTypeHide { ShrinkAway, FadeOut, GrowAndFade, Bump, BumpAndVanish };
enum class ZuAniTypeTip { Pulse, BlinkIn, ImageSwap, Blink, Shake, Sway };
/// The first four differ in their default duration: 0.2, 0.5, 0.1 and 0.3 s. `Snap` also makes a sound.
enum class ZuAniTypeMove { Quick, Slow, Snap, Medium, DropIn, BackOut, BackIn };
enum class ZuAniTypeScore { Rise };

/// `stretch` multiplies a style's durations. A float result is the whole duration in seconds, 0 when nothing runs.
class InteractiveAnimation {
public:
    using Callback = std::function<void()>;

    static constexpr int kChangeTag = 99989;
    static constexpr int kMoveTag = 99990;
    static constexpr int kHideTag = 99991;
    static constexpr int kShowTag = 99992;
    /// That of `Pulse`; each further style's is one less.
    static constexpr int kFirstTipTag = 99998;
    static constexpr int kIdleTag = 99999;
    /// An idle or a tip that waits for its delay.
    static constexpr int kDelayedStartTag = 100000;

    static constexpr Vec2 kNoTarget{-9999, -9999};
    static constexpr float kDefaultFade = 0.3f;
    static constexpr float kDefaultTipInterval = 5;

    InteractiveAnimation() = delete;

    /// A press saves the scale that the release springs back to.
    static float change(Node* node, ZuAniTypeChange style, float delay, float stretch, Callback onEnd = {});
    static float changeDefault(Node* node, ZuAniTypeChange style) { return change(node, style, 0, 1); }
    static float changeWithFunc(Node* node, ZuAniTypeChange style, Callback onEnd) {
        return change(node, style, 0, 1, std::move(onEnd));
    }

    static void idle(Node* node, ZuAniTypeIdle style, float delay, float stretch, Callback onCycle = {});
    static void idleDefault(Node* node, ZuAniTypeIdle style) { idle(node, style, 0, 1); }
    static void idleWithFunc(Node* node, ZuAniTypeIdle style, Callback onCycle) {
        idle(node, style, 0, 1, std::move(onCycle));
    }
    static void stopIdle(Node* node);

    /// `FadeIn` takes `fade` times `stretch` seconds.
    static float show(Node* node, ZuAniTypeShow style, float delay = 0, float stretch = 1, float fade = kDefaultFade,
                      Callback onStart = {}, Callback onEnd = {});
    static float showDelay(Node* node, ZuAniTypeShow style, float delay) { return show(node, style, delay); }
    static float showWithStartFunc(Node* node, ZuAniTypeShow style, Callback onStart) {
        return show(node, style, 0, 1, kDefaultFade, std::move(onStart));
    }
    static float showWithEndFunc(Node* node, ZuAniTypeShow style, Callback onEnd) {
        return show(node, style, 0, 1, kDefaultFade, {}, std::move(onEnd));
    }

    /// Every style ends hidden; `cleanUp` then removes the node. Only `ShrinkAway` moves to the target.
    static float hide(Node* node, ZuAniTypeHide style, float delay, float stretch, Vec2 target, bool cleanUp,
                      Callback onStart = {}, Callback onEnd = {});
    static float hideNotCleanUp(Node* node, ZuAniTypeHide style) { return hide(node, style, 0, 1, kNoTarget, false); }
    static float hideDelay(Node* node, ZuAniTypeHide style, float delay) {
        return hide(node, style, delay, 1, kNoTarget, true);
    }
    static float hideWithStartFunc(Node* node, ZuAniTypeHide style, Callback onStart) {
        return hide(node, style, 0, 1, kNoTarget, true, std::move(onStart));
    }
    static float hideWithEndFunc(Node* node, ZuAniTypeHide style, Callback onEnd) {
        return hide(node, style, 0, 1, kNoTarget, true, {}, std::move(onEnd));
    }

    /// 0 `times` is the style's own number. A tip that repeats, `interval` seconds apart, never calls `onEnd`.
    static void tip(Node* node, ZuAniTypeTip style, float delay, int times, bool repeat, float interval, float stretch,
                    Callback onStart = {}, Callback onEnd = {});
    static void tipDelay(Node* node, ZuAniTypeTip style, float delay) {
        tip(node, style, delay, 0, false, kDefaultTipInterval, 1);
    }
    static void tipRepeat(Node* node, ZuAniTypeTip style) { tip(node, style, 0, 0, true, kDefaultTipInterval, 1); }
    static void tipWithFunc(Node* node, ZuAniTypeTip style, Callback onStart) {
        tip(node, style, 0, 0, false, kDefaultTipInterval, 1, std::move(onStart));
    }
    static void stopTip(Node* node);

    /// A `duration` of 0 is the style's own; the last three styles always take their own.
    static float move(Node* node, ZuAniTypeMove style, Vec2 target, float delay = 0, float duration = 0,
                      Vec2 offset = {}, float stretch = 1, Callback onStart = {}, Callback onEnd = {});
    static float moveWithStartFunc(Node* node, ZuAniTypeMove style, Vec2 target, Callback onStart) {
        return move(node, style, target, 0, 0, {}, 1, std::move(onStart));
    }
    static float moveWithEndFunc(Node* node, ZuAniTypeMove style, Vec2 target, Callback onEnd) {
        return move(node, style, target, 0, 0, {}, 1, {}, std::move(onEnd));
    }

    /// `count` labels rise from `position` in the node's space, one after another.
    static void score(Node* node, Vec2 position, ZuAniTypeScore style, const std::string& fontFile,
                      const std::string& text, int count, const Callback& onEach = {});
    static void scoreWithFunc(Node* node, const Callback& onEach) {
        score(node, {}, ZuAniTypeScore::Rise, "fonts/num.fnt", "+1", 1, onEach);
    }
    static void scoreDefault(Node* node) { scoreWithFunc(node, {}); }
};

}
