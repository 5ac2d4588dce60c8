// What the mini-games do with the things that the player picks up. There are two ways to carry one: the prop itself
// is lifted and dragged (perhaps hidden, under a copy that shadows it), or it stays put and a copy goes with the
// finger.
#pragma once

#include <functional>
#include <vector>

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoSprite.h"

namespace pellora::props {

using Callback = std::function<void()>;

inline constexpr int kFlavourCount = 8;
inline constexpr float kLiftGrowth = 1.05f;
inline constexpr float kCopyReturnSeconds = 0.3f;
inline constexpr int kHeldCopyZOrder = 100;
inline constexpr int kRestZOrder = 140;
inline constexpr int kLiftedZOrder = 150;
/// Of the move by which something just taken catches up with the finger, unless its step gives its own.
inline constexpr int kCatchUpTag = 777;

// ---- Preparing

struct Handlers {
    /// Answers whether the touch is taken.
    std::function<bool(QoSprite*, QoTouchEvent&)> began{};
    /// Answers whether the prop itself goes with the finger; it does when there is no handler.
    std::function<bool(QoSprite*, QoTouchEvent&)> moved{};
    std::function<void(QoSprite*, QoTouchEvent&)> ended{};
};

/// The owner's three touch callbacks, each bound to the owner.
template <class Owner, class Began, class Moved, class Ended>
Handlers handlersOf(Owner* owner, Began began, Moved moved, Ended ended) {
    return {std::bind_front(began, owner), std::bind_front(moved, owner), std::bind_front(ended, owner)};
}

/// Gives the prop its handlers and takes away its pressed look.
QoSprite* wire(QoSprite* prop, const Handlers& handlers);
/// Also makes its present pose its home, and disables it until its turn comes.
QoSprite* prepare(QoSprite* prop, const Handlers& handlers);
/// The sprites that `pattern` ("bowl%02d") names for 1 to `count`, each tagged with its number.
std::vector<RefPtr<QoSprite>> findNumbered(const QoLayerJson* layout, const char* pattern, int count = kFlavourCount);

// ---- Dragging the prop itself. Each of these first stops what the prop was doing.

/// Its lower right corner snaps to the finger, so that the hand does not cover it.
void lift(QoSprite* prop, const QoTouchEvent& event, float growth = kLiftGrowth);
/// It takes no touches on the way.
void flyHome(QoSprite* prop, Callback done);
/// The same at an even pace, for a prop that was dragged without being lifted.
void slideHome(QoSprite* prop, float seconds, Callback done = {});
/// It flies to `target` (in its parent's space), tilts, and stays disabled. `growth` is of its saved scale.
void tiltAt(QoSprite* prop, Vec2 target, float angle, Callback done, float growth = 1);
/// To the place and the angle of a marker node.
void tiltAt(QoSprite* prop, const Node* marker, Callback done, float growth = 1);
/// Says no, shakes, and glides home.
void refuse(QoSprite* prop, Callback done);

/// The first two moves of a step's `playAnimate`; a step numbers its own moves after them.
enum CarryMove { kPickUp = 0, kGoBack = 1 };
/// `lift` for `kPickUp`, `flyHome` to `done` for `kGoBack`; nothing for any other move.
void carry(QoSprite* prop, int move, const QoTouchEvent& event, Callback done = {});

/// Hides the prop under a copy in `parent` that follows its every move, and so can be drawn in another place of the
/// tree.
QoSprite* showCopyInstead(QoSprite* prop, Node* parent);
/// Removes the copy and shows the prop.
void showPropAgain(QoSprite* prop);
/// The copy that stands for the prop just now, of either kind; or null.
QoSprite* getCopy(const Node* prop);

// ---- Dragging a copy. `offset` is from the finger; `catchUpTag` tags the catch-up move, and the same tag stops it.

/// A copy of the prop and its children, in `parent`, on its way to the finger. Where it appears is its home.
QoSprite* takeCopy(QoSprite* prop, Node* parent, const QoTouchEvent& event, Vec2 offset = {},
                   int zOrder = kHeldCopyZOrder, int catchUpTag = kCatchUpTag);
/// The short move by which something just taken catches up with the finger.
void snapToFinger(Node* node, const QoTouchEvent& event, Vec2 offset = {}, int catchUpTag = kCatchUpTag);
void keepAtFinger(Node* node, const QoTouchEvent& event, Vec2 offset = {}, int catchUpTag = kCatchUpTag);
/// Parts the copy from its prop and stops its actions.
QoSprite* releaseCopy(QoSprite* prop);
/// The released copy flies home, upright and to the prop's saved scale; there it vanishes and the prop shows again.
void returnCopy(QoSprite* copy, QoSprite* prop, Callback done, float seconds = kCopyReturnSeconds);

}
