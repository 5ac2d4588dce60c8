/*
 * Plays the recipe book from end to end: buy a recipe, cook it, find its star in the book, then
 * start it again and back out. Both the on-screen back button and the back key get used.
 */
#include "app/scenes/P101.h"
#include "engine/core/Settings.h"
#include "tests/autoplay/Cooking.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Shopping.h"
#include "tests/autoplay/Visiting.h"

namespace pellora {
namespace {

constexpr GameNumber kDessert = GameNumber::ShavedIce;
constexpr int kRecipe = 2;

void play(Player& player) {
    Settings::instance().setBool(P101::kFirstDessertKey, false);  // the book comes with the first dessert
    enterHall(player);
    openBook(player, kDessert);
    buyRecipe(player, kDessert, kRecipe);

    player.tap("play");
    // Cooking stops at the Eat module, where the recipe's result is closed before the book
    // returns.
    cookUntil(player, planOfRecipe(kDessert, kRecipe), GameNumber::Eat);
    closeRecipeResult(player);
    player.waitForScene(GameNumber::RecipeBook);
    player.expect(Player::sees("frameLayer2/star1"), "the book open at the recipe, with its first star");

    // Started from the book, a dessert goes back to the book and not to the hall.
    player.tap("frameLayer2/make");
    waitForModule(player);
    player.tap("back");
    player.waitForScene(GameNumber::RecipeBook);
    player.pressBackKey();
    player.waitForScene(GameNumber::Hall);
}

const Scenario scenario("book", "buys a recipe in the book, makes it, and comes back", play);

}
}
