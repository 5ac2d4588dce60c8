// What the hall and the recipe book both do: start a dessert, and tell the player that hearts are missing.
#pragma once

#include "app/core/ModelInfo.h"
#include "engine/core/Geometry.h"

namespace pellora {

class Node;

struct Order {
    /// What the player is about to make, which need not be what is wanted.
    GameNumber dessert;
    GameNumber wantedDessert;
    int wantedRecipe;
    /// Nobody, for a dessert from the recipe book.
    ModelName customer = ModelName::Nobody;
};

/// Begins a fresh record and loads the first module. The recipe is at hand only when it is the wanted one, and open.
/// Does nothing when a scene is being loaded already.
void startDessert(const Order& order);

/// Plays the refusal, and shows its popup at that point of the scene unless one is there still.
void showNeedHearts(Node& scene, Vec2 position);

}
