/*
 * Runs a burst of random touches for a drawn time, one frame at a time. Each finger carries a
 * queue of places, one per frame: pressing chooses a start and fills the queue, each frame takes
 * one place from it, and an empty queue lifts the finger. Between the fingers' moves and the frame
 * itself, the back key, a trip out of the app or an ad may cut in. Choices come from the shared
 * dice, so the order of the draws is part of what a seed reproduces.
 */
#include "tests/autoplay/monkey/Mischief.h"

#include <algorithm>

#include "ZuFramework/toolkit/QoBase.h"
#include "ZuFramework/utils/BridgeCodes.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "tests/autoplay/monkey/Whereabouts.h"

namespace pellora {
namespace {

// Entries are drawn by index, so the repeated ones come up more often.
constexpr int kFingerCounts[] = {1, 1, 2, 2, 3, 4};
constexpr float kBurstSeconds[] = {0.1f, 0.5f, 1, 2, 4, 8};
constexpr float kShareOfLeavingBursts = 0.1f;
constexpr float kOpeningBackKeyChance = 0.25f;
constexpr const char* kWaysOut[] = {"back", "retry"};
constexpr double kSecondsAway[] = {0.2, 5, 90, 24 * 3600};

// Chances in each frame.
constexpr float kBackKeyChance = 0.005f;
constexpr float kLeavingChance = 0.002f;
constexpr float kAdChance = 0.002f;

std::vector<Node*> findTouchable() {
    std::vector<Node*> nodes = Input::instance().getTouchOrder();
    // Disabled ones stay: they may come alive under the finger.
    std::erase_if(nodes, [](Node* node) { return !QoBase::convertToQoBase(node) || !Player::sees(node); });
    return nodes;
}

// Drop zones are recognised by their names alone. The missing first letter of "ollide" lets it
// match both "collider" and "machineCollideLayer".
std::vector<Node*> findDropZones() {
    return Player::lookFor([](Node& node) {
        constexpr const char* kWords[] = {"ollide", "hit", "Hit", "Box"};
        const auto isInName = [&](const char* word) { return node.getName().find(word) != std::string::npos; };
        return std::ranges::any_of(kWords, isInName);
    });
}

}

// Decided once for the whole burst. Inside a module the chance is 0.1; elsewhere a second draw
// raises it to 0.1 + 0.9 * 0.1 = 0.19. The second draw is skipped if the first succeeds.
Mischief::Mischief(Player& player, Dice& dice)
    : player_(player),
      dice_(dice),
      screen_(View::instance().getVisibleRect()),
      mayLeave_(dice.chance(kShareOfLeavingBursts) ||
                (!isModule(lookAtStage()) && dice.chance(kShareOfLeavingBursts))) {}

void Mischief::play() {
    std::vector<Finger> hand(dice_.oneOf(kFingerCounts));
    for (int number = 0; Finger & finger : hand) finger = {.number = number++, .place = player_.getFinger()};
    hand.front().down = !Input::instance().getActiveTouches().empty();
    // A finger taken over from the player has no queue yet and would be lifted in the first frame,
    // so it needs a stroke now.
    if (hand.front().down) planStroke(hand.front());
    // At once, while that finger still holds its prop.
    if (mayLeave_ && dice_.chance(kOpeningBackKeyChance)) pressBackKey();

    const double end = player_.getGameSeconds() + dice_.oneOf(kBurstSeconds);
    const auto isTimeLeft = [&] { return player_.getGameSeconds() < end; };
    // When the time is up no new presses start, but the loop goes on until the queues have run out
    // and the fingers are up. The director ending cuts this short.
    while ((isTimeLeft() || std::ranges::any_of(hand, &Finger::down)) && !Director::instance().hasEnded()) {
        for (Finger& finger : hand) moveOn(finger, isTimeLeft());
        disturb();
        player_.runFrame();
    }
}

// ---- The fingers

void Mischief::moveOn(Finger& finger, bool mayPress) {
    if (!finger.down) {
        // A rest of 5 lets four frames pass and presses in the fifth; 0 and 1 both press in the
        // next frame.
        if (--finger.framesOfRest > 0 || !mayPress) return;
        press(finger);
    }
    // This is also reached right after a press, so a tap with no resting frames presses and lifts
    // within one call.
    if (finger.way.empty()) {
        Input::instance().lift(finger.number, finger.place);
        note(player_, format("finger %d lifts at %.0f %.0f", finger.number, finger.place.x, finger.place.y));
        finger.down = false;
        finger.framesOfRest = dice_.between(0, dice_.chance(0.7f) ? 8 : 40);
        return;
    }
    const Vec2 next = heldInside(finger.way.front(), screen_);
    finger.way.pop_front();
    // A finger that stays in place sends no move.
    if (std::exchange(finger.place, next) != next) Input::instance().move(finger.number, next);
}

// Unless the burst may leave, the start is drawn again until it is off the back and retry buttons.
// Just the start is checked; a stroke may still pass over them.
void Mischief::press(Finger& finger) {
    do {
        finger.place = heldInside(chooseStart(finger), screen_);
    } while (!mayLeave_ && isOnWayOut(finger.place));
    finger.down = true;
    Input::instance().press(finger.number, finger.place);
    note(player_, format("finger %d presses at %.0f %.0f", finger.number, finger.place.x, finger.place.y));
    planStroke(finger);
}

void Mischief::planStroke(Finger& finger) {
    enum Stroke { Tap, Hold, Drag, Swipe, Scribble };
    // Of the 11 entries 5 are taps and 3 are drags.
    constexpr Stroke kStrokes[] = {Tap, Tap, Tap, Tap, Tap, Hold, Drag, Drag, Drag, Swipe, Scribble};
    switch (dice_.oneOf(kStrokes)) {
        case Tap: planRest(finger, dice_.between(0, 5)); break;
        case Hold: planRest(finger, dice_.between(15, 200)); break;
        case Drag:
            planLine(finger, chooseDestination(), dice_.between(600.f, 6000.f));
            planRest(finger, dice_.between(0, 15));
            break;
        case Swipe: planLine(finger, dice_.pointIn(screen_), dice_.between(2000.f, 20000.f)); break;
        case Scribble: planScribble(finger); break;
    }
}

// Speed is in units per second. With frames of 1/60 second, 500 units at 3000 take 10 frames, and
// the last one lands exactly on the target. No distance gives no frames, so the division is never
// reached.
void Mischief::planLine(Finger& finger, Vec2 to, float speed) {
    const float frames = std::ceil(glm::distance(finger.place, to) / (speed * Player::kFrameSeconds));
    for (int frame = 1; frame <= static_cast<int>(frames); ++frame)
        finger.way.push_back(glm::mix(finger.place, to, static_cast<float>(frame) / frames));
}

void Mischief::planRest(Finger& finger, int frames) {
    // The Vec2 around back() makes a copy, since deque's insert must not be given a reference to
    // one of its own elements.
    finger.way.insert(finger.way.end(), frames, finger.way.empty() ? finger.place : Vec2(finger.way.back()));
}

// Circles a centre that lies one arm away from the finger. At angle 0 the terms cancel out to the
// finger's own place, so the scribble starts without a jump.
void Mischief::planScribble(Finger& finger) {
    const Vec2 arm = dice_.pointIn({-200, -200, 400, 400});
    const float radiansPerFrame = dice_.between(-0.8f, 0.8f);
    for (int frame = 0, frames = dice_.between(10, 120); frame < frames; ++frame) {
        const float angle = radiansPerFrame * static_cast<float>(frame);
        finger.way.push_back(finger.place - arm + arm * std::cos(angle) + Vec2{-arm.y, arm.x} * std::sin(angle));
    }
}

// ---- Aiming

Vec2 Mischief::chooseStart(const Finger& finger) {
    // Staying put makes repeated taps on one spot likely. If the drawn button is not there, the
    // aim falls through to the touchable nodes.
    if (dice_.chance(0.15f)) return finger.place;
    if (dice_.chance(0.15f)) return dice_.pointIn(screen_);
    if (dice_.chance(0.1f)) {
        constexpr const char* kButtons[] = {"next", "next", "back", "retry"};
        if (Node* button = Thing(dice_.oneOf(kButtons)).find()) return player_.centreOf(button);
    }
    return aimAtOneOf(findTouchable());
}

Vec2 Mischief::chooseDestination() {
    return aimAtOneOf(dice_.chance(0.7f) ? findDropZones() : findTouchable());
}

Vec2 Mischief::aimAtOneOf(const std::vector<Node*>& nodes) {
    // An empty list must not reach the dice. It falls back to the whole screen, as does a node
    // whose bounds lie outside it.
    const Rect bounds = nodes.empty() ? screen_ : player_.boundsOf(dice_.oneOf(nodes)).intersection(screen_);
    return dice_.pointIn(bounds.width > 0 && bounds.height > 0 ? bounds : screen_);
}

// Answers false outside modules, so there the back button is open to any burst.
bool Mischief::isOnWayOut(Vec2 point) {
    return isModule(lookAtStage()) && std::ranges::any_of(kWaysOut, [&](const char* name) {
               return Player::sees(name) && player_.boundsOf(name).contains(point);
           });
}

// ---- Everything but touches

void Mischief::disturb() {
    // Called once per frame of the burst; a chance of 0.002 comes up about once in 500 frames.
    if (mayLeave_ && dice_.chance(kBackKeyChance)) pressBackKey();
    if (dice_.chance(kLeavingChance)) {
        note(player_, "leaving and returning");
        player_.leaveAndReturn(dice_.oneOf(kSecondsAway));
    }
    if (dice_.chance(kAdChance)) showAd();
}

void Mischief::pressBackKey() {
    note(player_, "the back key");
    Input::instance().releaseKey(KeyCode::Back);
}

// The fingers stay down, and the game hears no more of them until the ad has gone.
void Mischief::showAd() {
    using enum BridgeReport;
    // One time in four a report arrives with no ad started before it. Otherwise the start is
    // followed by a closing report, with a click and an absence in between at times.
    constexpr BridgeReport kStrayNews[] = {InterstitialFailed, InterstitialClosed, VideoClosed, AdClicked};
    if (dice_.chance(0.25f)) {
        note(player_, "news of an ad that never showed");
        return Player::report(dice_.oneOf(kStrayNews));
    }
    note(player_, "a full-screen ad");
    Player::report(InterstitialStarted);
    player_.wait(dice_.between(0.f, 0.5f));
    if (dice_.chance(0.2f)) {
        Player::report(AdClicked);
        player_.leaveAndReturn(dice_.oneOf(kSecondsAway));
    }
    Player::report(dice_.chance(0.5f) ? InterstitialClosed : VideoClosed);
}

}
