/*
 * Checks progress, customers, recipes and juice colours without showing a scene. The fixture
 * writes two small tables before the manager is first asked for anything, and the tests then drive
 * the shared gameManager() and miniGame() and compare what these return with what Settings stores.
 * Expected numbers are worked out from those tables, so a changed row changes the results of the
 * level and recipe tests. The juice test needs neither table nor manager and stands outside the
 * fixture.
 */
#include <gmock/gmock.h>

#include <set>

#include "ZuFramework/services/Templates.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/desserts/DessertBase.h"
#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "tests/support/EngineTest.h"

namespace pellora {
namespace {

using enum GameNumber;
using ::testing::ElementsAre;

class GameManagerTest : public EngineTest {
protected:
    GameManagerTest() {
        assets_.write("configXml/LevelTemplate.xml", R"(<XML_TABLE>
            <r Key="house:2" value="2"/><r Key="house:3" value="5"/><r Key="recipe:0" value="1"/>
            <r Key="recipe:1" value="2"/><r Key="recipe:2" value="1"/><r Key="recipe:3" value="2"/></XML_TABLE>)");
        assets_.write("configXml/RecipeTemplate.xml", R"(<XML_TABLE>
            <r Key="1:1:1" module="901" data="2"/><r Key="1:1:2" module="910" data="1,2;3"/>
            <r Key="1:1:3" module="902" data=""/><r Key="1:1:4" module="903" data="4,5"/>
            <r Key="1:1:5" module="905" data="5,3"/>
            <r Key="1:2:1" module="901" data="2"/><r Key="1:2:2" module="912" data="1,2;3|7"/></XML_TABLE>)");
    }
    // The manager and both tables are reached through statics and would outlive the test. Dropping
    // them makes the next test load its own assets and settings instead of finding this one's
    // progress.
    ~GameManagerTest() override {
        GameManager::destroy();
        LevelTemplate::Release();
        RecipeTemplate::Release();
    }
};

TEST_F(GameManagerTest, EachDessertVisitsItsScenesInOrderAndEndsInTheHall) {
    // The scenes are written as plain numbers in the order of the calls. 36 is the number of
    // None's name, P036; it may come several times in a row and does not end the flow, so the loop
    // below counts calls instead of stopping at it.
    const std::pair<GameNumber, std::vector<int>> flows[] = {
        {IceCream, {12, 1, 36, 36, 36, 36, 20, 9}},    {ShavedIce, {12, 2, 36, 36, 36, 20, 9}},
        {Juice, {12, 17, 18, 3, 36, 20, 9}},           {IcePop, {12, 17, 18, 4, 36, 36, 36, 20, 9}},
        {Cupcake, {19, 12, 30, 26, 5, 36, 36, 20, 9}}, {Donut, {19, 6, 12, 6, 36, 36, 36, 20, 9}}};
    for (const auto& [dessert, expected] : flows) {
        // The record is shared by the six flows, so it is cleared before the next dessert sets up
        // its steps.
        miniGame().reset();
        gameManager().setMiniGameNumber(dessert);
        std::vector<int> scenes;
        while (scenes.size() < expected.size()) scenes.push_back(toInt(gameManager().getNextScene()));
        EXPECT_EQ(scenes, expected);
        EXPECT_EQ(miniGame().currentModule, Eat);
    }
}

TEST_F(GameManagerTest, NumbersNamesAndTableCodesConvert) {
    // Codes from 901 to 924 lie 889 above their number: 901 gives 12 and 924 gives 35. A code
    // outside the table, such as 0, 7 or 999, gives 36 and not an error.
    for (const auto& [code, number] : {std::pair{6, 6}, {901, 12}, {924, 35}, {925, 36}, {999, 36}, {0, 36}, {7, 36}}) {
        EXPECT_EQ(toInt(GameManager::convertGameNoToGameNumber(code)), number) << code;
    }
    for (int number = 1; number <= 36; ++number)
        EXPECT_EQ(toInt(Common::getGameNumber(Common::getGameName(GameNumber{number}))), number);
    EXPECT_EQ(Common::getGameName(None), "P036");
}

TEST_F(GameManagerTest, FirstRunDefaultsAreGivenOnceAndEachDayIsFirstOnce) {
    EXPECT_EQ(gameManager().getHeartNum(), 10);
    EXPECT_TRUE(Settings::instance().getBool("isDecoUnlockgroud1"));
    gameManager().setHeartNum(1500);
    EXPECT_EQ(Settings::instance().getInt("heartNum"), GameManager::kMaxHearts) << "stored beyond the cap";
    gameManager().setTodayFirstInGame(false);
    // Destroying the manager forces the next call to build one from Settings. It must find the
    // stored 999 and the day already begun, and not hand out the 10 starting hearts again.
    GameManager::destroy();

    EXPECT_EQ(gameManager().getHeartNum(), 999);
    EXPECT_FALSE(gameManager().isTodayFirstInGame());
    Clock::advance(24 * 60 * 60);
    EXPECT_TRUE(gameManager().isTodayFirstInGame());
}

TEST_F(GameManagerTest, LevelsRiseByTheirTableKeepTheRestAndStopAtTheTop) {
    GameManager& game = gameManager();
    game.setLevelHeart(9);
    // From level 1, house:2 takes 2 of the 9 hearts and house:3 takes 5 of the remaining 7, which
    // leaves level 3 with 2 hearts.
    for (int i = 0; i < 2; ++i) game.gameLevelUp();
    EXPECT_EQ(std::pair(game.getGameLevel(), game.getLevelHeart()), std::pair(3, 2));
    // The small table has no row beyond house:3, so at level 5 even kUnreachable hearts must not
    // allow another rise.
    Settings::instance().setInt("gameLevel", 5);
    game.setLevelHeart(GameManager::kUnreachable);
    EXPECT_FALSE(game.canGameLevelUp());

    // Unlocked with true, the recipe does not count as new, unlike the one found by cooking in the
    // dessert test below.
    game.unlockNewRecipe(Juice, 4, true);
    EXPECT_FALSE(game.isNewRecipe(Juice, 4));
    std::vector<int> levels;
    for (int i = 0; i < 6; ++i) {
        game.addRecipeHeart(Juice, 4);
        levels.push_back(Settings::instance().getInt("recipe304Level"));
    }
    // The rows recipe:0 to recipe:2 ask for 1, 2 and 1 hearts, so the level rises at hearts 1, 3
    // and 4. Hearts 5 and 6 would pay for recipe:3 as well, yet level 3 is the last.
    EXPECT_THAT(levels, ElementsAre(1, 1, 2, 3, 3, 3));
}

TEST_F(GameManagerTest, CustomersStartWithFixedOrdersAndThenNeverShareSeatNameOrWish) {
    std::vector<int> orders;
    std::set<int> names;
    std::set<int> laterWishes;
    ModelInfo seated;
    for (int count = 0; count < 200; ++count) {
        const ModelInfo next = gameManager().createNewModel();
        ASSERT_NE(next.name, seated.name);
        ASSERT_NE(next.seatNo, seated.seatNo);
        names.insert(static_cast<int>(next.name));
        // Dessert and recipe are packed into one number: 12 is dessert 1 with recipe 2. Only the
        // first seven orders are fixed.
        if (count < 7) orders.push_back(toInt(next.gameNumber) * 10 + next.recipeNo);
        // A wish equal to the previous customer's is entered as 0. The final comparison with 1 to
        // 6 therefore proves two things at once: no dessert came twice running, and each of the
        // six came up.
        if (count >= 7) laterWishes.insert(next.gameNumber == seated.gameNumber ? 0 : toInt(next.gameNumber));
        // From the second round on, the previous customer and the new one are both present, so a
        // further request must yield Nobody. In the first round there is still room, and the extra
        // call would seat a real customer.
        if (count > 0) {
            ASSERT_EQ(gameManager().createNewModel().name, ModelName::Nobody);
        }
        // The exchange returns the previous customer, who is removed, while the new one stays as
        // the neighbour for the next round.
        gameManager().removeModelByName(std::exchange(seated, next).name);
    }
    EXPECT_THAT(orders, ElementsAre(12, 32, 22, 61, 31, 41, 51));
    EXPECT_THAT(names, ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_THAT(laterWishes, ElementsAre(1, 2, 3, 4, 5, 6));
    // The 199 refused requests must not be counted.
    EXPECT_EQ(Settings::instance().getInt("getNumberOfGotGame"), 200);
}

TEST_F(GameManagerTest, ADessertIsIdentifiedByItsMakingAndPerfectByItsToppings) {
    struct Case {
        const char* what;
        void (*change)(MiniGameInfo&);
        int recipe;
        bool perfect;
    };
    // Each change is applied to a perfect recipe 1. Base, balls and jam decide which recipe it is,
    // and -1 means none fits; fruits and decorations only decide whether it is perfect. The layers
    // of recipe 2 must keep their order, though the flavours within one may be swapped: {2, 1}
    // matches "1,2".
    const Case cases[] = {
        {"balls in any order, fruits repeated", [](MiniGameInfo&) {}, 1, true},
        {"a topping short", [](MiniGameInfo& made) { made.p903FruitIDs = {4}; }, 1, false},
        {"another decoration", [](MiniGameInfo& made) { made.p905DecoIDs[1] = 9; }, 1, false},
        {"jam that was not asked for", [](MiniGameInfo& made) { made.p902JamID = 1; }, -1, false},
        {"a wrong ball",
         [](MiniGameInfo& made) {
             made.p910FruitList[0] = {3, 3, 4};
         },
         -1, false},
        {"layers in order",
         [](MiniGameInfo& made) {
             made.p910FruitList = {}, made.p912JuiceList = {{2, 1}, {3}}, made.p912FruitIDs = {7};
         },
         2, false},
        {"layers swapped",
         [](MiniGameInfo& made) {
             made.p910FruitList = {}, made.p912JuiceList = {{3}, {1, 2}}, made.p912FruitIDs = {7};
         },
         -1, false},
    };
    for (const Case& each : cases) {
        MiniGameInfo& made = miniGame() = {};
        made.gameNumber = IceCream;
        made.p901GoodsID = 2;
        // This matches "1,2;3": neither the order of the balls nor a repeated flavour matters. In
        // the decorations below, -1 is an empty place and is ignored.
        made.p910FruitList = {{3, 3, 3}, {2, 1, 1}};
        made.p903FruitIDs = {5, 4, 5};
        made.p905DecoIDs = {3, -1, -1, 5};
        each.change(made);

        // Must be asked before the check, which can itself unlock the recipe. Recipe 1 is thus new
        // in the first case only, and recipe 2 once more in its own.
        const bool first = each.recipe > 0 && !gameManager().isUnlockRecipe(IceCream, each.recipe);
        EXPECT_EQ(gameManager().checkIsUnlockNewRecipe(), first) << each.what;
        EXPECT_EQ(std::pair(made.finishRecipeNo, made.isPerfect), std::pair(each.recipe, each.perfect)) << each.what;
    }
    EXPECT_TRUE(gameManager().isNewRecipe(IceCream, 1));
    EXPECT_EQ(gameManager().getRecipeLevel(IceCream, 1), 1);
}

TEST(JuiceMixTest, MixesHalfAndHalfUpToThreeFlavours) {
    // Each further flavour is mixed in equal parts with the mix so far, so order matters. Flavour
    // 1 has green 57 and flavour 2 has 163, which gives 110 for both together. A third then counts
    // for half, and a fourth is ignored.
    const std::pair<IdList, Color> cases[] = {{{}, kWhite},
                                              {{1}, {253, 57, 83}},
                                              {{2, 1}, {253, 110, 70}},
                                              {{1, 2, 3, 4}, {162, 154, 55}},
                                              {{3, 2, 1}, {207, 119, 66}},
                                              {{11}, kBlack}};
    for (const auto& [flavours, color] : cases)
        EXPECT_EQ(DessertBase::getJuiceMixColor(flavours), color) << flavours.size();
}

}
}
