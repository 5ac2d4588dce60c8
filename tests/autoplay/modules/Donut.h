// Single moves of the donut's steps, of which their plays and tests are made.
#pragma once

#include "tests/autoplay/Cooking.h"

namespace pellora {

/// Pours the oil, switches the cooker on and puts the donut in; ends when the spatula can be taken.
void startFrying(Player& player);

/// Scrolls the shelf until that thing is in full view, pulls it out to the left, and keeps hold of it.
void pullFromShelf(Player& player, const std::string& name);
/// Paints an arc round the donut's hole with that cream. Degrees are clockwise from straight up.
void paintCream(Player& player, int cream, float from, float degrees);
/// The point of the donut on screen that lies in that direction, half way between its hole and its edge.
Vec2 findOnDonut(float degrees);

}
