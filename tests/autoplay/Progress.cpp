/*
 * Takes a snapshot of the game's hearts, levels, recipes and decorations through the game manager,
 * and adds up what the purchases among them must have cost.
 */
#include "tests/autoplay/Progress.h"

#include "app/core/GameManager.h"

namespace pellora {

Progress Progress::read() {
    const GameManager& game = gameManager();
    Progress now;
    now.hearts = game.getHeartNum();
    now.level = game.getGameLevel();
    now.levelPoints = game.getLevelHeart();

    // Recipes count from 1 and slots from 0, so a dessert's recipe 1 follows straight after the
    // last recipe of the dessert before.
    std::size_t index = 0;
    for (const GameNumber dessert : kDesserts) {
        for (int recipe = 1; recipe <= kRecipesPerDessert; ++recipe, ++index) {
            now.openRecipes[index] = game.isUnlockRecipe(dessert, recipe);
            now.stars[index] = game.getRecipeLevel(dessert, recipe);
            now.recipeHearts[index] = game.getRecipeHeart(dessert, recipe);
            if (now.openRecipes[index] && now.stars[index] == 0) now.purchases += getRecipePrice(recipe);
        }
    }
    // Decorations have a bitset of their own. With six items a category, item 1 of the second
    // category lands in slot 6.
    index = 0;
    for (const char* category : kDecoCategories) {
        for (int item = 1; item <= kItemsOnABoard; ++item, ++index) {
            now.decorations[index] = game.isDecoUnlock(category, item);
            if (now.decorations[index]) now.purchases += getDecoPrice(category, item);
        }
    }
    return now;
}

}
