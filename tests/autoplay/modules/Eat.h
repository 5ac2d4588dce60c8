// The pieces of the eat scene's play, for tests that stop half-way.
#pragma once

#include "tests/autoplay/Player.h"

namespace pellora {

/// Where the finger holds the dessert to the customer's mouth.
Vec2 lookAtMouth();
/// Waits until it is served.
void pickUpDessert(Player& player);
/// Holds the dessert, which is in hand, to the mouth until nothing is left. The finger stays down.
void feedCustomer(Player& player);

}
