// The single moves of the juicer's play. Each begins as soon as its prop can be taken, and ends as the finger lifts.
#pragma once

#include "tests/autoplay/Cooking.h"

namespace pellora {

void putInJuicer(Player& player, int fruit);
void putInCup(Player& player, int fruit);
/// Pours milk or cola, or juices the fruits.
void pourLayer(Player& player, const IdList& flavours);

}
