// The moves of the modules that only a cupcake has.
#pragma once

#include "tests/autoplay/Cooking.h"

namespace pellora {

/// In front of the cream machine: takes the cupcake by its cup, and lets go with the finger over the target.
void carryCupcake(Player& player, const Thing& target);

}
