// The bars and rings that show how far a recipe or the house is on its way to the next level.
#pragma once

#include "engine/scene/ProgressNode.h"

namespace pellora {

class Label;

// Each hides the layout's sprite and puts an empty progress node of its picture in its place.
/// Fills from the left, and is named "progressBar".
ProgressNode* replaceWithBar(Sprite& sprite);
ProgressNode* replaceWithRing(Sprite& sprite);

float toPercent(int have, int need);
float getHousePercent();

/// "2/5", or the word for the top level.
void showRate(Label& rate, int have, int need, bool atTop);

}
