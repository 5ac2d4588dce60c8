// What is said as a scene opens that may be the first of its dessert.
#pragma once

#include <string>

namespace pellora {

class RecipeHint;
class Stage;

/// The very first time that a recipe is followed, Nuba explains the board. The voice waits while the board is asking
/// whether to follow the recipe.
void greetCook(Stage* scene, RecipeHint* board, const std::string& voice);

}
