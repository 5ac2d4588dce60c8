/*
 * Plays the fruit-choosing scene by touch and compares the ids recorded in miniGame() with the
 * expected list. The fixture opens the scene from plan_, and its helpers tap or drag fruit between
 * fridge and dish. Both helpers end in chosenOnceLanded, which gives the last fruit half a second
 * to land before the record is read. The order of the ids matters, since it follows the places on
 * the dish and not the order of choosing.
 */
#include "engine/core/Text.h"
#include "tests/app/GameTest.h"

namespace pellora {
namespace {

class ChooseFruitTest : public GameTest {
protected:
    void start(GameNumber dessert = GameNumber::Juice) {
        plan_.gameNumber = dessert;
        plan_.p901GoodsID = 2;
        startModule(GameNumber::ChooseFruit, plan_);
    }
    void startAndOpenFridge() {
        start();
        player_.waitUntilTouchable("next");
    }
    static Thing inFridge(int fruitId) { return format("fridge/fruit%d", fruitId); }
    static Thing onDish(int fruitId) { return format("dish/fruit%d", fruitId); }

    IdList chosenOnceLanded() {
        player_.wait(0.5f);
        return miniGame().p906FruitInfo;
    }
    IdList tap(const IdList& fruits) {
        for (const int fruitId : fruits) player_.tap(inFridge(fruitId));
        return chosenOnceLanded();
    }
    IdList drag(const Thing& fruit, Vec2 to) {
        player_.drag(fruit, to);
        return chosenOnceLanded();
    }
    Vec2 aboveDish() { return player_.centreOf("dishhit") + Vec2{0, 250}; }

    Plan plan_;
};

TEST_F(ChooseFruitTest, ThePlannedFruitGoesOnToTheCuttingBoard) {
    start(GameNumber::IcePop);
    // Set after start, so the scene opens with a plan that holds no fruit and playModule has to do
    // the choosing. The 3 comes twice because one kind of fruit may fill two places.
    plan_.p906FruitInfo = {3, 8, 3};
    playModule(player_, plan_);
    EXPECT_EQ(miniGame().p906FruitInfo, (IdList{3, 8, 3}));
    player_.waitForScene(GameNumber::CutFruit);
}

TEST_F(ChooseFruitTest, ARecipeIsFollowedThroughChoiceAndCutting) {
    plan_ = planOfRecipe(GameNumber::Juice, 3);
    ASSERT_FALSE(plan_.p906FruitInfo.empty());
    startModule(GameNumber::ChooseFruit, plan_, 3);
    cookUntil(player_, plan_, GameNumber::Juicer);
    EXPECT_EQ(miniGame().p906FruitInfo, plan_.p906FruitInfo);
    EXPECT_TRUE(miniGame().isFollowRecipe);
}

TEST_F(ChooseFruitTest, AnEmptyDishSkipsTheCutting) {
    start();
    playModule(player_, plan_);
    EXPECT_EQ(miniGame().currentModule, GameNumber::Juicer);
}

TEST_F(ChooseFruitTest, FreePlacesFillFirstAndThenEachIsReplacedInTurn) {
    startAndOpenFridge();
    EXPECT_EQ(tap({5, 2, 7}), (IdList{5, 2, 7}));
    // All three places are full now, so 1 replaces 5 in the first place, and 4 then replaces 2 in
    // the second.
    EXPECT_EQ(tap({1}), (IdList{1, 2, 7}));
    EXPECT_EQ(tap({4}), (IdList{1, 4, 7}));
    EXPECT_FALSE(onDish(5).find());

    EXPECT_EQ(drag(onDish(1), aboveDish()), (IdList{4, 7}));
    EXPECT_FALSE(Player::sees(onDish(1)));
    // Dragging 1 away freed the first place, so 6 goes there and replaces nothing. The turn goes
    // on from the place just filled, which is why 8 then replaces 4 and not 7.
    EXPECT_EQ(tap({6}), (IdList{6, 4, 7}));
    EXPECT_EQ(tap({8}), (IdList{6, 8, 7}));
}

TEST_F(ChooseFruitTest, EarlyTapsMissesAndFruitPutBackChangeNothing) {
    start();
    player_.tapAt(player_.centreOf(inFridge(1)));
    player_.waitUntilTouchable("next");
    // The empty list covers two cases: the tap on fruit 1 before "next" could be touched, and this
    // drop, which misses the dish.
    EXPECT_EQ(drag(inFridge(2), aboveDish()), IdList{});

    tap({3});
    EXPECT_EQ(drag(onDish(3), player_.centreOf("pos3")), IdList{3});
    EXPECT_TRUE(Player::sees(onDish(3)));
}

TEST_F(ChooseFruitTest, AVeryShortTapStillStandsTheFruitOnItsPlace) {
    startAndOpenFridge();
    // The finger lands 30 points off the centre both ways and lifts at once; the offset must not
    // remain in the landing spot.
    player_.press(player_.centreOf(inFridge(4)) + Vec2{30, 30});
    player_.lift();
    chosenOnceLanded();
    const Rect fruit = player_.boundsOf(onDish(4));
    EXPECT_LT(glm::distance(Vec2{fruit.center().x, fruit.y}, player_.centreOf("pos1")), 1);
}

TEST_F(ChooseFruitTest, NextKeepsTheFruitInFlightAndTakesNoMore) {
    startAndOpenFridge();
    player_.tapAt(player_.centreOf(inFridge(6)));
    // Tapped while 6 is still in flight. That fruit has to count, but the tap on 1 half a second
    // later must not.
    player_.tapAt(player_.centreOf("next"));
    player_.wait(0.5f);
    player_.tapAt(player_.centreOf(inFridge(1)));
    player_.waitForScene(GameNumber::CutFruit);
    EXPECT_EQ(miniGame().p906FruitInfo, IdList{6});
}

TEST_F(ChooseFruitTest, TheFruitBeckonsAnIdlePlayerUntilOneIsTaken) {
    startAndOpenFridge();
    const Node& fruit = player_.look(inFridge(2));
    player_.waitUntil(
        "the hint", [&] { return fruit.getScale() > 1.1f; }, 6);
    // Taking fruit 1 must stop the pulse of fruit 2 as well, and bring it back to exactly its
    // normal size.
    tap({1});
    EXPECT_EQ(fruit.getScale(), 1);
}

}
}
