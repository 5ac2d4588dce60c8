// The moves of the blender scene.
#pragma once

#include "tests/autoplay/Cooking.h"

namespace pellora {

/// Tips everything in, and waits until the lid is on.
void fillBlender(Player& player, int flavour);

}
