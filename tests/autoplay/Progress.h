// What the player has earned and bought, as one plain value that can be compared, or sent to another process.
#pragma once

#include <array>
#include <bitset>

#include "tests/autoplay/Shopping.h"

namespace pellora {

struct Progress {
    static constexpr int kRecipeCount = std::size(kDesserts) * kRecipesPerDessert;

    static Progress read();
    bool operator==(const Progress&) const = default;

    int hearts = 0;
    int level = 0;
    int levelPoints = 0;
    std::bitset<kRecipeCount> openRecipes;
    std::array<int, kRecipeCount> stars{};
    std::array<int, kRecipeCount> recipeHearts{};
    std::bitset<std::size(kDecoCategories) * kItemsOnABoard> decorations;
    /// The prices of the decorations, and of the recipes that are open without a star, as only bought ones are.
    int purchases = 0;
};

}
