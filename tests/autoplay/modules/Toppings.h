// Single moves of the sprinkling, decoration and ice crusher steps, of which their plays and tests are made.
#pragma once

#include "tests/autoplay/Cooking.h"

namespace pellora {

/// The node of that name in the dessert on screen.
Node* lookAtDessertPart(const std::string& name);

/// With a shaker in hand: shakes it over the dessert until that many more grains have stayed there.
void shakeOverDessert(Player& player, int grains);

/// Scrolls the shelf until that decoration is in full view, and answers it.
Node* scrollToDecoration(Player& player, int decoration);

void pourSyrup(Player& player, int flavour);
/// Takes the crank by its rim, and keeps hold of it.
void crankBy(Player& player, float degrees);

}
