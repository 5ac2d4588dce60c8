/*
 * Plays through the recipe book as a player would: game state is prepared through gameManager()
 * and Settings, the scene is started, and player_ taps nodes by name. Checks read both what the
 * screen shows and what the game manager holds afterwards. The waits between taps let panels and
 * pages finish moving.
 */
#include "ZuFramework/toolkit/QoSprite.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/scene/ProgressNode.h"
#include "engine/text/Label.h"
#include "tests/app/GameTest.h"

namespace pellora {
namespace {

using enum GameNumber;

class RecipeBookTest : public GameTest {
protected:
    template <class T>
    T& lookAt(const Thing& thing) {
        // Casting to a reference throws when the node has another type, so a wrong name ends the
        // test instead of yielding a null pointer.
        return dynamic_cast<T&>(player_.look(thing));
    }
};

TEST_F(RecipeBookTest, FramesShowEachTabsOwnProgressAndNewRecipesStayNewUntilSeen) {
    gameManager().unlockNewRecipe(ShavedIce, 1, false);
    gameManager().unlockNewRecipe(IceCream, 1, false);
    gameManager().unlockNewRecipe(IceCream, 2, true);
    gameManager().addRecipeHeart(IceCream, 1);
    // Level 3 is the top one, which gives the third star and a full bar on the first page. The
    // single heart added to ice cream 1 shows as "1/2" on the other tab, so mixed-up tabs would be
    // noticed.
    Settings::instance().setInt("recipe201Level", 3);
    startScene(RecipeBook, ShavedIce);
    // A copy of the name, so it can still be compared after the page has changed.
    const auto topStar = lookAt<QoSprite>("frameLayer1/staricon").getSpriteFileName();
    EXPECT_TRUE(Player::sees("frameLayer1/star3"));
    EXPECT_EQ(lookAt<ProgressNode>("frameLayer1/progressBar").getPercentage(), 100);
    EXPECT_TRUE(Player::sees("mark1/new"));

    player_.tapAt(player_.centreOf("mark1") + Vec2{0, 30});
    player_.wait(1);
    player_.shot("ice cream");
    EXPECT_NE(lookAt<QoSprite>("frameLayer1/staricon").getSpriteFileName(), topStar);
    EXPECT_EQ(lookAt<Label>("frameLayer1/rate").getString(), "1/2");
    EXPECT_FALSE(Player::sees("frameLayer2/star1"));
    EXPECT_FALSE(Player::canTouch("frameLayer3/make"));
    EXPECT_FALSE(gameManager().isNewRecipe(IceCream, 1));
    EXPECT_TRUE(gameManager().isNewRecipe(ShavedIce, 1));
}

TEST_F(RecipeBookTest, AnyTouchClosesTheHousePanelAndOnlyOneOnItsOwnButtonIsUsedUp) {
    startScene(RecipeBook);
    // First the panel's own button is touched: the touch is used up, or the panel would open again
    // at once. Then a touch on mark2 closes the panel and also selects that tab, which the last
    // check sees by its larger scale.
    for (const char* next : {"barEndBoard", "mark2"}) {
        player_.tap("barEndBoard");
        player_.wait(1);
        player_.shot("house");
        EXPECT_GT(player_.look("HouseBubble").getScale(), 0.9f);
        player_.tapAt(player_.centreOf(next) + Vec2{0, 30});
        player_.wait(1);
        EXPECT_EQ(player_.look("HouseBubble").getScale(), 0);
    }
    EXPECT_GT(player_.look("mark2").getScale(), 1);
}

TEST_F(RecipeBookTest, ARecipeCostsItsPriceOnceAndNothingWhenHeartsAreShort) {
    gameManager().setHeartNum(4);
    startScene(RecipeBook);
    player_.tap("frameLayer3");
    player_.tap("play");
    EXPECT_TRUE(Player::sees("needheartjson"));
    EXPECT_FALSE(gameManager().isUnlockRecipe(IceCream, 3));

    gameManager().addHeartNum(1);
    player_.wait(1);
    // Taken before the first tap, so that all three taps land on the same spot whatever the
    // purchase does to the board. Five hearts are there and five are the price: a second charge
    // would take the count below 0.
    const Vec2 price = player_.centreOf("priceBoard");
    for (int i = 0; i < 3; ++i) player_.tapAt(price);
    EXPECT_EQ(gameManager().getHeartNum(), 0);
    EXPECT_TRUE(gameManager().isUnlockRecipe(IceCream, 3));
    EXPECT_FALSE(gameManager().isNewRecipe(IceCream, 3));
}

TEST_F(RecipeBookTest, EveryPageOpensAndCloses) {
    startScene(RecipeBook);
    for (const GameNumber dessert : kDesserts) {
        player_.tap(format("mark%d", toInt(dessert)));
        for (int recipe = 1; recipe <= kRecipesPerDessert; ++recipe) {
            // Unlocked while the book is already open, so the frame has to look up the current
            // state when tapped.
            gameManager().unlockNewRecipe(dessert, recipe, true);
            player_.tap(format("frameLayer%d", recipe));
            player_.wait(1);
            player_.shot("page");
            player_.tap("close");
            player_.waitUntilGone("close");
        }
    }
}

}
}
