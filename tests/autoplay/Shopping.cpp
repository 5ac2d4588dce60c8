/*
 * Spends hearts by touches in build mode and in the recipe book, and looks prices up in the level
 * templates. A board is opened, an item chosen and the board closed, in that order; a recipe needs
 * its dessert's page opened first.
 */
#include "tests/autoplay/Shopping.h"

#include "ZuFramework/services/Templates.h"
#include "app/core/GameManager.h"
#include "engine/core/Text.h"

namespace pellora {

int getDecoPrice(const char* category, int item) {
    return LevelTemplate::get(format("%s:%d", category, item)).value;
}

int getRecipePrice(int recipe) {
    return LevelTemplate::get(format("recipeUnlock:%d", recipe)).value;
}

void openDecoBoard(Player& player, const std::string& part) {
    player.tap("hammer_" + part);
    player.wait(2);
    player.shot("board of " + part);
}

void chooseDeco(Player& player, int item) {
    constexpr int kItemsInView = 3;
    // Items 4 to 6 are reached by pulling the row 330 units to the left. The pause comes before
    // the item's centre is read, so that the tap goes to where the item has ended up.
    if (item > kItemsInView) {
        const Vec2 third = player.centreOf("smallboard_3");
        player.swipe(third, third - Vec2{330, 0});
        player.wait(1.5f);
    }
    player.tapAt(player.centreOf(format("smallboard_%d", item)));
    player.wait(0.5f);
}

void closeDecoBoard(Player& player) {
    player.tapAt(player.centreOf("sunRays"));
    player.waitUntilGone("decolayer");
}

void openBook(Player& player, GameNumber dessert) {
    player.tap("menuProgressback");
    player.waitForScene(GameNumber::RecipeBook);
    player.tap(format("mark%d", toInt(dessert)));
}

void buyRecipe(Player& player, GameNumber dessert, int recipe) {
    const int hearts = gameManager().getHeartNum();
    player.tap(format("frameLayer%d", recipe));
    player.tap("priceBoard");
    player.expect(gameManager().isUnlockRecipe(dessert, recipe), "to have bought the recipe");
    player.expect(gameManager().getHeartNum() == hearts - getRecipePrice(recipe), "the recipe to be paid for once");
}

}
