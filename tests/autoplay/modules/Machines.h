// Single moves at the cup shelf, the ice-cream machine and the jam machine, for stories that stray from the plays.
#pragma once

#include "tests/autoplay/Cooking.h"

namespace pellora {

/// Scrolls the shelf until that cup is well on screen; answers its name.
std::string findCup(Player& player, int cup);
/// Into the machine that is on screen.
void pourBowl(Player& player, int fruit);
void pullCrank(Player& player);
/// Lets go of a piece of that fruit at the world point.
void putFruit(Player& player, int fruit, Vec2 point);

}
