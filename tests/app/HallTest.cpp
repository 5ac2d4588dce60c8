/*
 * Plays the hall in the real game: customers, orders, lessons, the new house and build mode. Tests
 * first set up the manager, the settings or the cooking record, and only then start the hall,
 * which acts on that state as it opens. Helpers that wait are used for the ordinary course of a
 * visit, while poke and short waits catch the moments in between.
 */
#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "app/characters/HallModel.h"
#include "app/characters/Seaside.h"
#include "app/characters/TalkNode.h"
#include "app/characters/ThoughtBubble.h"
#include "app/scenes/P101.h"
#include "engine/core/Settings.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/app/GameTest.h"
#include "tests/autoplay/Visiting.h"
#include "tests/support/ReplacedFiles.h"

namespace pellora {
namespace {

using State = ModelInfo::State;

class HallTest : public GameTest {
protected:
    HallTest() { startEmptyScene(); }

    // False marks a lesson as done. Call it before the hall starts, or a lesson may take the place
    // of the talk or the controls a test is after.
    static void skipLessons() {
        for (const char* key :
             {P101::kFirstVisitKey, P101::kFirstDessertKey, P101::kFirstBuildKey, P101::kFirstBuildDoneKey}) {
            Settings::instance().setBool(key, false);
        }
    }

    // The state is set on the manager's own entry, found by name, so that the next hall sees it.
    // Tests that start further scenes keep the name and look the customer up again.
    static ModelInfo& addCustomer(State state) {
        ModelInfo& customer = *gameManager().getModelInfoByName(gameManager().createNewModel().name);
        customer.state = state;
        return customer;
    }

    // Needs a scene that holds a TalkNode, since the result of the search is used without a check.
    static bool isTalking() { return Player::lookFor<TalkNode>()->isVisible(); }

    /// Without waiting for the thing to come to rest.
    void poke(const Thing& thing) { player_.tapAt(player_.centreOf(thing)); }
};

TEST_F(HallTest, TheDaysGiftWaitsUntilItWasHandedOverAndComesOnce) {
    Settings::instance().setBool(P101::kFirstVisitKey, false);
    const int hearts = gameManager().getHeartNum();
    // This visit is left before the talk is heard out, so the gift must still be due. Only the
    // second visit, where hearTalkOut runs to the end, adds the hearts and uses up the day's first
    // visit.
    startScene(GameNumber::Hall, GameNumber::Home);
    EXPECT_TRUE(gameManager().isTodayFirstInGame());

    startScene(GameNumber::Hall, GameNumber::Home);
    hearTalkOut(player_);
    EXPECT_GT(gameManager().getHeartNum(), hearts);
    EXPECT_FALSE(gameManager().isTodayFirstInGame());
}

TEST_F(HallTest, TheRecipeIsAtHandOnlyForTheWantedDessertWhenItIsOpen) {
    struct Case {
        GameNumber chosen;
        int wantedRecipe;
        bool hasRecipe;
    };
    constexpr GameNumber kWanted = GameNumber::ShavedIce;
    gameManager().unlockNewRecipe(kWanted, 2, true);
    gameManager().unlockNewRecipe(GameNumber::IceCream, 2, true);
    const ModelName name = addCustomer(State::Ordering).name;

    // Recipe 2 is open for both desserts and recipe 5 is not. The second case therefore fails on
    // the locked recipe, and the third on the dessert, although ice cream has an open recipe 2 of
    // its own. What the customer wanted is recorded unchanged in each case.
    for (const Case& each : {Case{kWanted, 2, true}, {kWanted, 5, false}, {GameNumber::IceCream, 2, false}}) {
        ModelInfo& customer = *gameManager().getModelInfoByName(name);
        customer.gameNumber = kWanted;
        customer.recipeNo = each.wantedRecipe;
        // Set on purpose, to show that taking an order clears what an earlier visit to the recipe
        // book left behind.
        miniGame().isFromRecipeBook = true;
        startScene(GameNumber::Hall);
        takeOrder(player_, *gameManager().getModelInfoByName(name), each.chosen);

        EXPECT_EQ(miniGame().wantGameNumber, kWanted);
        EXPECT_EQ(miniGame().wantRecipeNo, each.wantedRecipe);
        EXPECT_EQ(!miniGame().recipeInfo.empty(), each.hasRecipe);
        EXPECT_FALSE(miniGame().isFromRecipeBook);
        player_.waitForScene(GameNumber::ChooseCup);
    }
}

TEST_F(HallTest, AMenuClosedWhileItOpensPointsAtNothing) {
    const ModelName name = addCustomer(State::Ordering).name;
    startScene(GameNumber::Hall);
    postEvent(kModelClickEvent, static_cast<std::intptr_t>(name));
    // A tenth of a second leaves the menu still opening when the tap arrives. The two seconds
    // after it give delayed steps time to show a bubble or particles, which they must not do.
    // Opening the menu once more proves that the interrupted attempt has not blocked it.
    player_.wait(0.1f);
    player_.tapAt(player_.centreOf("rovev"));
    player_.wait(2);

    EXPECT_FALSE(Player::sees("menuboard"));
    EXPECT_FALSE(Player::lookFor<ThoughtBubble>()->isVisible());
    EXPECT_EQ(Player::lookFor<ParticleSystem>(), nullptr);
    openMenu(player_, name);
}

// Whichever dessert is wanted, the bubble stands on the board in a gap between dishes: it hides no dessert, no name
// and no button.
TEST_F(HallTest, TheMenusBubbleStaysOnTheBoardAndHidesNoDessertNoNameAndNoButton) {
    const ModelName name = addCustomer(State::Ordering).name;
    for (const GameNumber wish : kDesserts) {
        // The wish has to change before the hall starts, so that each round begins with the new
        // dessert already on the customer.
        gameManager().getModelInfoByName(name)->gameNumber = wish;
        startScene(GameNumber::Hall);
        openMenu(player_, name);
        player_.wait(1);  // until the bubble has opened
        const Rect bubble = player_.boundsOf(Player::lookFor<ThoughtBubble>()->getSkeleton());
        const std::string wanted = dessertWord(wish);

        const Rect board = player_.boundsOf("menuboard");
        // The part shared with the board equals the whole bubble only if no edge of it sticks out.
        EXPECT_EQ(bubble.intersection(board), bubble) << "the bubble of " << wanted << " off the board";
        EXPECT_FALSE(bubble.intersects(player_.boundsOf("close")))
            << "the bubble of " << wanted << " on the close button";
        for (const GameNumber dessert : kDesserts) {
            Node& dish = player_.look(std::string("board/") + dessertWord(dessert));
            const Rect box = player_.boundsOf(&dish);
            // Only the middle half of each side counts, so the bubble may cover the rim of a dish.
            // For a box of 200 by 100 at the origin, that is 100 by 50 starting at (50, 25).
            const Rect middle{box.x + box.width / 4, box.y + box.height / 4, box.width / 2, box.height / 2};
            const Rect label = player_.boundsOf(dish.getChildByName("name"));
            EXPECT_FALSE(bubble.intersects(middle)) << "the bubble of " << wanted << " on " << dessertWord(dessert);
            EXPECT_FALSE(bubble.intersects(label))
                << "the bubble of " << wanted << " on the name of " << dessertWord(dessert);
        }
        player_.tap("close");
    }
}

TEST_F(HallTest, ACustomerWhoWasLeavingIsGoneAndTheOtherStays) {
    const ModelName leaving = addCustomer(State::Leaving).name;
    const ModelName seated = addCustomer(State::Ordering).name;
    startScene(GameNumber::Hall);

    // A name that is no longer present yields an entry called Nobody, not a null pointer.
    EXPECT_EQ(gameManager().getModelInfoByName(leaving)->name, ModelName::Nobody);
    EXPECT_EQ(Player::lookFor<HallModel>()->getModelName(), seated);
}

TEST_F(HallTest, TheFirstDessertLeadsThroughTheLessonInDecorating) {
    // The hall is entered as after cooking: the record names the customer who was served, and the
    // second argument below names the dessert.
    miniGame().modelName = addCustomer(State::Served).name;
    startScene(GameNumber::Hall, GameNumber::Juice);
    seeCustomerOff(player_);

    EXPECT_TRUE(gameManager().isDecoUnlock("desk", 2));
    EXPECT_TRUE(Player::canTouch("change"));
    EXPECT_TRUE(Player::canTouch("menuProgressback"));
    // The same entry again must stay silent, because the lesson has been given.
    startScene(GameNumber::Hall, GameNumber::Juice);
    EXPECT_FALSE(isTalking());
}

TEST_F(HallTest, AGreetingPutsTheNewHouseOffToTheNextVisit) {
    skipLessons();
    // Exactly enough hearts for the next level. The first visit spends its talk on the greeting
    // and leaves the level at 1, the second raises it to 2, and the third has nothing left to say.
    gameManager().setLevelHeart(gameManager().getNeedLevelHeart());
    for (const int level : {1, 2}) {
        startScene(GameNumber::Hall, GameNumber::Home);
        EXPECT_TRUE(isTalking());
        hearTalkOut(player_);
        EXPECT_EQ(gameManager().getGameLevel(), level);
    }
    startScene(GameNumber::Hall, GameNumber::Home);
    EXPECT_FALSE(isTalking());
}

TEST_F(HallTest, NubaMovesIntoTheNewHouseEvenWhenTheCometCannotBeRead) {
    constexpr char kComet[] = "particles/p101fly.plist";
    ReplacedFiles replaced;
    // An empty file stands in for the comet's particles. The player is told to expect the failure,
    // and the check at the end proves that the comet was really tried, so the test cannot pass by
    // skipping it.
    replaced.write(kComet, "");
    player_.expectBroken(kComet);
    skipLessons();
    gameManager().setLevelHeart(gameManager().getNeedLevelHeart());
    // The first visit goes to the greeting, the second to the new house.
    for (int visit = 0; visit < 2; ++visit) {
        startScene(GameNumber::Hall, GameNumber::Home);
        hearTalkOut(player_);
    }
    player_.waitUntil("Nuba in the new house", [] { return Player::sees("house2/nuba/nuba"); });
    EXPECT_TRUE(player_.hasFoundBroken(kComet));
}

TEST_F(HallTest, BuildModeEndsUpAsLastAskedHoweverQuickly) {
    skipLessons();
    startScene(GameNumber::Hall);
    // The back key comes while build mode is still opening. It was asked for last, so the hall
    // must end up outside build mode, with Nuba in her house.
    poke("change");
    player_.wait(0.1f);
    player_.pressBackKey();
    player_.wait(2);
    EXPECT_FALSE(Player::sees("hammer_groud"));
    EXPECT_FALSE(Player::sees("back"));
    EXPECT_TRUE(Player::sees("house1/nuba/nuba"));

    player_.tap("change");
    player_.tap("hammer_groud");
    // Back leaves build mode even with a board open, as the last part of this test shows. Here the
    // heart is touched straight after it, before the hall comes to rest, and that later request
    // must win.
    poke("back");
    poke("ui/heart");
    player_.wait(2);
    EXPECT_TRUE(Player::sees("hammer_groud"));
    EXPECT_TRUE(Player::canTouch("hammer_groud"));
    EXPECT_FALSE(Player::sees("house1/nuba/nuba"));

    player_.tap("hammer_groud");
    poke("back");
    player_.wait(2);
    EXPECT_FALSE(Player::sees("hammer_groud"));
    EXPECT_FALSE(Player::sees("decolayer"));
}

TEST_F(HallTest, OnlyTheFirstBoardOfAVisitSlidesItsRow) {
    skipLessons();
    startScene(GameNumber::Hall);
    player_.tap("change");
    for (const auto& [hammer, slides] : {std::pair{"hammer_sign1", true}, {"hammer_desk2", false}}) {
        player_.waitUntilTouchable(hammer);
        // A tap that waited for rest would miss the start of the slide. The first row begins at
        // its minimum position and moves to the maximum, whereas the second is there from the
        // start.
        poke(hammer);
        const QoScrollLayer& row = *Player::lookFor<QoScrollLayer>();
        EXPECT_FLOAT_EQ(row.getPositionX(), slides ? row.getMinPosition() : row.getMaxPosition());
        player_.wait(2);
        EXPECT_FLOAT_EQ(row.getPositionX(), row.getMaxPosition());
    }
}

TEST_F(HallTest, ATapOnNubaClosesTheHallToTouchesAndOpensHerWardrobe) {
    startScene(GameNumber::Hall);
    poke("house1/nuba/nuba");
    // Checked before any further frame is asked for: the hall must refuse touches at once, not
    // only when the wardrobe appears.
    EXPECT_FALSE(Player::canTouch("rovev"));
    player_.waitForScene(GameNumber::Costume);
}

TEST_F(HallTest, ABirdFacesEachLegOfAPathThatBeginsWhereItIs) {
    Node& scene = startEmptyScene();
    Node* bird = make<Node>();
    bird->setPosition({50, 50});
    scene.addChild(bird);
    // A single point has no leg to fly, so it takes no time. The longer path has three legs of 100
    // each, which at speed 100 makes 3 seconds.
    EXPECT_EQ(playBirdFlyAni(*bird, {{7, 7}}, 100), 0);
    EXPECT_FLOAT_EQ(playBirdFlyAni(*bird, {{0, 0}, {100, 0}, {0, 0}, {0, 100}}, 100), 3);

    // Half a second in, and then every second, the bird is in the middle of a leg. It faces -1 to
    // the right, 1 to the left and -1 again on the vertical leg.
    player_.wait(0.5f);
    for (const float facing : {-1.f, 1.f, -1.f}) {
        EXPECT_EQ(bird->getScaleX(), facing);
        player_.wait(1);
    }
    // The points count from the first one, which is laid on the bird's own place: (50, 50) plus
    // (0, 100). By now 3.5 seconds have passed, so the flight is over.
    EXPECT_EQ(bird->getPosition(), Vec2(50, 150));
}

}
}
