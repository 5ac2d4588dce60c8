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
/// Waits until it is served, watches the hint's hand to its end, and takes the dessert where it is seen. Answers where
/// the hand pointed.
Vec2 pickUpDessert(Player& player);
/// How far the end of the hint's hand may lie from the mouth, which bobs a little as the customer breathes.
inline constexpr float kHintOnTheMouth = 8;
/// Brings the top of the dessert, which is in hand, to the mouth, where the customer must bite or sip at once.
void bringToMouth(Player& player);
/// Holds the dessert still where it is until nothing is left. The finger stays down.
void feedCustomer(Player& player);

}
