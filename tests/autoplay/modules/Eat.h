// The pieces of the eat scene's play, for tests that stop half-way.
#pragma once

#include "tests/autoplay/Player.h"

namespace pellora {

/// The customer's mouth where it is drawn.
Vec2 lookAtMouth();
/// Where the dessert's pictures are drawn, decorations aside and cut where the bites have come to, in world space.
Rect lookAtDessert();
/// The middle of the top of what is left of the dessert, as it is seen: where a bite is taken from.
Vec2 lookAtTopOfDessert();
/// Where the finger that holds the dessert brings the top of what is left to the mouth.
Vec2 lookWhereTheTopMeetsTheMouth(const Player& player);
/// The end of the straw, or the middle of the top of what was left, decorations too, before the last bite, as it is
/// drawn in world space.
Vec2 lookWhereTheLastBiteWasTaken();
/// With the finger at the mouth, where the dessert was bitten lies at the mouth, and so the rest hangs below the face.
void expectBittenAtTheMouth(Player& player);
/// No picture of the dessert is drawn over the customer's eyes or mouth. `when` ends the message.
void expectFaceInView(Player& player, const std::string& when);
/// The way that the hint's hand shows, in world space.
struct HintPath {
    Vec2 start{0, 0};
    Vec2 end{0, 0};
    float seconds = 0;
};
/// Waits until it is served, watches the hint's hand to its end, and takes the dessert where the hand started.
HintPath pickUpDessert(Player& player);
/// How far the end of the hint's hand may lie from the mouth, which bobs a little as the customer breathes.
inline constexpr float kHintOnTheMouth = 8;
/// How far beside the hint's end a finger that rests there still feeds her.
inline constexpr float kFeedingReach = 30;
/// How long the longest juice takes to drink, in bites' times.
inline constexpr int kSipsOfAJuice = 4;
/// The bites shown so far, and those that the dessert still has.
int lookAtBitesTaken();
int lookAtBitesLeft();
/// Sees that each bite, and the start of each sip, is at the mouth, as it is taken.
class BiteWatch {
public:
    /// From the bites taken so far.
    BiteWatch();
    /// After each frame.
    void look(Player& player);
    bool sawAny() const { return bites_ > firstBites_ || sippedOnce_; }

private:
    int firstBites_;
    int bites_;
    bool sipping_ = false;
    bool sippedOnce_ = false;
};
/// Moves the finger that holds the dessert along the hint's way at its pace, to `aside` from its end.
void followHint(Player& player, const HintPath& hint, Vec2 aside, BiteWatch& bites);
/// Holds the dessert still for as long as it may take to glide the last points to the mouth.
void waitForTheGlide(Player& player, BiteWatch& bites);
/// Holds the dessert still where it is until nothing is left, within a few seconds. The finger stays down.
void feedCustomer(Player& player, BiteWatch& bites);

}
