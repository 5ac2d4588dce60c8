/*
 * Plays the steps of making an ice cream, from the cup shelf and the machine to jam, fruit and
 * eating, and checks the screen against the record that miniGame() returns. A test describes the
 * dessert so far with iceCreamIn, starts a module on it, acts through the player and then reads
 * the fields that the module wrote. Progress shows as a change of miniGame().currentModule, which
 * waitForEndOf watches. The layer tests at the end skip the player and build an IcecreamLayer
 * straight from the record, which must therefore be filled before create is called.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/core/Common.h"
#include "app/core/Stage.h"
#include "app/desserts/IcecreamLayer.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "tests/app/GameTest.h"
#include "tests/autoplay/modules/Machines.h"
#include "tests/autoplay/modules/Toppings.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr int kCone = 1;
constexpr int kTub = 2;
constexpr int kThreeBallDish = 3;
constexpr int kCups = 6;
constexpr Vec2 kBesideEverything{840, 40};

// Leaves the other fields at their defaults. The outer list has one entry for each finished ball,
// and an entry names the fruits in that ball, so {{1, 1, 1}} is a single ball of fruit 1.
MiniGameInfo iceCreamIn(int cup, std::vector<IdList> balls = {}) {
    MiniGameInfo record;
    record.gameNumber = GameNumber::IceCream;
    record.p901GoodsID = cup;
    record.p910FruitList = std::move(balls);
    return record;
}

std::string pictureOf(Node* sprite) {
    // The cast is unchecked, so the node handed in must really be a QoSprite.
    return static_cast<QoSprite*>(sprite)->getSpriteFileName();
}

class IceCreamTest : public GameTest {
protected:
    void start(GameNumber module, const MiniGameInfo& soFar) {
        startModule(module, soFar);
        waitForModule(player_);
    }
    void startAtTheFridge(int cup) {
        start(GameNumber::IceCreamMachine, iceCreamIn(cup));
        // The bowls open once the milk is in, so a test that pours fruit has to go through this
        // step first.
        player_.dragOnto("milk", "collider");
        player_.waitUntilTouchable("bowl01");
    }
    void waitForEndOf(GameNumber module) {
        // Waits for any change of module instead of naming the next one, so the same call serves
        // wherever the dessert goes afterwards.
        player_.waitUntil("the next module", [module] { return miniGame().currentModule != module; });
    }
};

TEST_F(IceCreamTest, IsMadeAsPlannedFromTheCupToTheDecorations) {
    const Plan plan = planOfRecipe(GameNumber::IceCream, 4);
    // The cup starts as not chosen, so the dish found in the record below was picked during play
    // and not handed in at the start.
    startModule(GameNumber::ChooseCup, iceCreamIn(kNotChosen));
    cookUntil(player_, plan, GameNumber::Decoration);

    EXPECT_EQ(miniGame().p901GoodsID, kThreeBallDish);
    EXPECT_EQ(miniGame().p910MilkID, 1);
    // Three lists for the three balls of the dish, in the order in which they were made, with the
    // fruits of a ball in the order poured.
    EXPECT_THAT(miniGame().p910FruitList, ElementsAre(IdList{6, 6, 6}, IdList{8, 8, 8}, IdList{1, 6, 6}));
    EXPECT_EQ(miniGame().p902JamID, 8);
    EXPECT_THAT(miniGame().p903FruitIDs, ElementsAre(1));
}

TEST_F(IceCreamTest, TheLastTappedCupIsChosenAndASecondTapConfirmsIt) {
    start(GameNumber::ChooseCup, iceCreamIn(kNotChosen));
    const Vec2 first = player_.centreOf(findCup(player_, 2));
    // The swipe begins on a cup and moves 60 to the left. It must count as moving the shelf, so no
    // cup is chosen by it.
    player_.swipe(first, first - Vec2{60, 0});
    EXPECT_EQ(miniGame().p901GoodsID, kNotChosen);

    player_.tap("item2");
    EXPECT_EQ(miniGame().p901GoodsID, 2);
    player_.tap(findCup(player_, 6));
    player_.wait(2);
    EXPECT_EQ(miniGame().currentModule, GameNumber::ChooseCup);
    // Tapping cup 6 moves the choice there without leaving the module, and cup 2 is back at its
    // normal scale, so two cups do not look chosen together.
    EXPECT_FLOAT_EQ(player_.look("item2").getScale(), 1);

    // The second tap on cup 6 confirms it. From then on its neighbour cannot be touched, which
    // keeps the choice from changing while the scene goes over to the ice cream.
    player_.tap("item6");
    EXPECT_FALSE(Player::canTouch("item5"));
    player_.waitForScene(GameNumber::IceCream);
    EXPECT_EQ(miniGame().p901GoodsID, 6);
}

TEST_F(IceCreamTest, TheCupShelfSpringsBackAndOnlyAQuickSwipeFlingsIt) {
    start(GameNumber::ChooseCup, iceCreamIn(kNotChosen));
    player_.wait(2);
    // Swipes at the speed that covers the distance in the given time, lets the shelf settle, and
    // returns how far the first cup has moved; negative means to the left.
    const auto travelOfSwipe = [this](float distance, float seconds) {
        const float before = player_.centreOf("item1").x;
        player_.swipe({680, 60}, {680 + distance, 60}, std::abs(distance) / seconds);
        player_.wait(0.6f);
        return player_.centreOf("item1").x - before;
    };
    // The shelf stands at its first cup and has nothing further to show on that side, so a pull to
    // the right ends where it began.
    EXPECT_NEAR(travelOfSwipe(300, 0.5f), 0, 1);
    // 120 in 0.23 s is about 520 a second and moves the shelf by just that distance. In 0.13 s it
    // is about 920, which counts as a fling and carries the shelf twice as far, to -240.
    EXPECT_NEAR(travelOfSwipe(-120, 0.23f), -120, 1);
    EXPECT_NEAR(travelOfSwipe(-120, 0.13f), -240, 1);
}

void expectArrowsWhereMoreCupsLie(Player& player) {
    player.wait(2.5f);  // until the shelf has glided to its first cup
    EXPECT_FALSE(Player::sees("moreLeftArrow"));
    EXPECT_TRUE(Player::sees("moreRightArrow"));

    // Measured from the play area's left edge and not from the window's, so the same swipe also
    // works where borders lie beside the game.
    const float left = Player::getPlayArea().x;
    // A drag of 1000 to the left brings the shelf to its other end, where the arrows change
    // places.
    player.swipe({left + 1100, 60}, {left + 100, 60}, 500);
    player.wait(1);
    EXPECT_TRUE(Player::sees("moreLeftArrow"));
    EXPECT_FALSE(Player::sees("moreRightArrow"));
}

// Of another dessert than the layout's own, so that the posters must have been put up by the scene.
TEST_F(IceCreamTest, TheCupWallShowsTheDessertAndArrowsShowWhereMoreCupsLie) {
    MiniGameInfo shavedIce = iceCreamIn(kNotChosen);
    shavedIce.gameNumber = GameNumber::ShavedIce;
    start(GameNumber::ChooseCup, shavedIce);
    EXPECT_EQ(pictureOf(&player_.look("poster1")), "game/cup/p002/poster1.png");
    // The sixth poster hangs the second picture again, so poster numbers and picture numbers are
    // not the same thing.
    EXPECT_EQ(pictureOf(&player_.look("poster6")), "game/cup/p002/poster2.png");
    expectArrowsWhereMoreCupsLie(player_);
}

// A window wider than the game shows it in its middle, between two borders.
class WideWindowTest : public GameTest {
protected:
    WideWindowTest() : GameTest(Size{1707, 768}) {}
};

TEST_F(WideWindowTest, ArrowsShowWhereMoreCupsLie) {
    startModule(GameNumber::ChooseCup, iceCreamIn(kNotChosen));
    waitForModule(player_);
    expectArrowsWhereMoreCupsLie(player_);
}

class CupWallTest : public GameTest, public testing::WithParamInterface<Size> {
protected:
    CupWallTest() : GameTest(GetParam()) {}
};

/// Where `cup` would stand if the shelf, which slides only sideways, brought it under `other`.
Rect slidUnder(const Rect& cup, const Rect& other) {
    // Only x changes, and it puts both centres on one vertical line: a cup 100 wide under
    // something centred at 400 gets x = 350.
    return {other.center().x - cup.width / 2, cup.y, cup.width, cup.height};
}

// Wherever the shelf brings a cup, it lies on no arrow, so that a tap on an arrow chooses nothing, and it leaves the
// middle of every poster, where its dessert is, in sight.
TEST_P(CupWallTest, ArrowsAndPostersStayClearOfTheCupsWhereverTheShelfBringsThem) {
    constexpr int kPosters = 6;
    for (const GameNumber dessert : kDesserts) {
        MiniGameInfo record = iceCreamIn(kNotChosen);
        record.gameNumber = dessert;
        startModule(GameNumber::ChooseCup, record);
        waitForModule(player_);
        player_.wait(2.5f);  // until the shelf has glided to its first cup

        std::vector<std::pair<std::string, Rect>> clear;
        for (const char* arrow : {"moreLeftArrow", "moreRightArrow"}) {
            clear.emplace_back(arrow, player_.boundsOf(arrow));
            // An intersection equal to the arrow's own box means that no part of the arrow sticks
            // out of the play area.
            EXPECT_EQ(clear.back().second.intersection(Player::getPlayArea()), clear.back().second) << arrow;
        }
        for (int poster = 1; poster <= kPosters; ++poster) {
            const Rect box = player_.boundsOf(format("poster%d", poster));
            // The middle half in both directions: a poster of 200 by 100 at the origin keeps 50 to
            // 150 across and 25 to 75 upwards. Cups may cover the rim outside that.
            clear.emplace_back(format("poster%d", poster),
                               Rect{box.x + box.width / 4, box.y + box.height / 4, box.width / 2, box.height / 2});
        }
        for (int cup = 1; cup <= kCups; ++cup) {
            const Rect box = player_.boundsOf(format("item%d", cup));
            for (const auto& [name, area] : clear) {
                // With their centres on one line the two boxes share some width, so the outcome
                // depends on their heights alone. That is why one check per pair covers the places
                // the shelf can bring a cup to.
                EXPECT_FALSE(slidUnder(box, area).intersects(area))
                    << dessertWord(dessert) << " cup " << cup << " on " << name;
            }
        }
        // Tapped as a point, so whatever lies in front there receives the touch. A cup over the
        // arrow would show up as a chosen cup in the record.
        player_.tapAt(player_.centreOf("moreRightArrow"));
        player_.wait(0.5f);
        EXPECT_EQ(miniGame().p901GoodsID, kNotChosen) << dessertWord(dessert);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CupWallTest, testing::Values(Size{1024, 768}, Size{1363, 768}, Size{2400, 1080}),
                         [](const testing::TestParamInfo<Size>& screen) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // so the sizes are cast to whole numbers to keep a decimal point out:
                             // 1024x768.
                             return format("%dx%d", static_cast<int>(screen.param.width),
                                           static_cast<int>(screen.param.height));
                         });

TEST_F(IceCreamTest, ThreeBowlsFillTheMachineAndOnlyAFullPullMakesTheBall) {
    startAtTheFridge(kCone);
    EXPECT_FALSE(Player::canTouch("icemachS"));
    // A bowl let go beside the machine must add nothing, so fruit 8 does not appear in the ball
    // that is checked at the end.
    player_.drag("bowl08", kBesideEverything);
    for (const int fruit : {3, 1, 2}) pourBowl(player_, fruit);
    player_.waitUntilTouchable("icemachS");
    // Three bowls are a full load: the crank opens and the remaining bowls close until the ball is
    // made.
    EXPECT_FALSE(Player::canTouch("bowl04"));

    const float rest = player_.look("icemachS").getRotation();
    // Too short a pull. The crank has to return to its resting angle, and the record must still
    // hold no ball.
    player_.turn("icemachS", 20);
    player_.wait(4);
    player_.shot("the arrow");
    EXPECT_NEAR(player_.look("icemachS").getRotation(), rest, 0.1f);
    EXPECT_THAT(miniGame().p910FruitList, IsEmpty());

    pullCrank(player_);
    player_.waitUntilTouchable("bowl04");
    // The fruits are kept in the order poured, 3, 1, 2, and not sorted. The bowls being open again
    // shows that the cone can take another ball.
    EXPECT_THAT(miniGame().p910FruitList, ElementsAre(IdList{3, 1, 2}));
    EXPECT_FALSE(Common::sound.isPlaying("P001:sfx_07"));
}

TEST_F(IceCreamTest, TheCrankIsHeardWhenItReachesItsStop) {
    startAtTheFridge(kCone);
    pourBowl(player_, 4);
    player_.waitUntilTouchable("icemachS");
    player_.grab("icemachS");
    player_.circle(QoBase::convertToQoBase(&player_.look("icemachS"))->getPositionWorld(), 60);
    // The sound lags behind the hand: it is silent right after the circle and playing 0.4 s later.
    // The crank is still held then, so the sound does not depend on letting go.
    EXPECT_FALSE(Common::sound.isPlaying("P001:sfx_06"));
    player_.wait(0.4f);
    EXPECT_TRUE(Common::sound.isPlaying("P001:sfx_06"));
    player_.lift();
}

TEST_F(IceCreamTest, NoBowlCanBeTakenOnceTheCrankHasTurned) {
    startAtTheFridge(kTub);
    pourBowl(player_, 5);
    player_.waitUntilTouchable("icemachS");
    player_.grab("icemachS");
    player_.circle(QoBase::convertToQoBase(&player_.look("icemachS"))->getPositionWorld(), 40);
    // Checked while the crank is still held part of the way, because the bowls have to lock as
    // soon as it has turned and not when it is released.
    EXPECT_FALSE(Player::canTouch("bowl01"));
    player_.lift();

    waitForEndOf(GameNumber::IceCreamMachine);
    // One bowl is enough for a ball, and its fruit fills all three places: a single 5 gives {5, 5,
    // 5}. The tub goes on to the next module after this one ball.
    EXPECT_THAT(miniGame().p910FruitList, ElementsAre(IdList{5, 5, 5}));
}

TEST_F(IceCreamTest, TheCrankStaysLockedForABowlThatIsDroppedWhileItSwingsBack) {
    constexpr float kFlash = 100000;
    startAtTheFridge(kThreeBallDish);
    pourBowl(player_, 5);
    player_.grab("icemachS");
    player_.circle(QoBase::convertToQoBase(&player_.look("icemachS"))->getPositionWorld(), 15);
    player_.lift();
    ASSERT_TRUE(player_.tryToGrab("bowl02", player_.centreOf("bowl02")));
    // The bowl has to land while the crank is still on its way back from the small turn, so it is
    // moved at a speed that takes next to no time.
    player_.slideTo(player_.centreOf("collider"), kFlash);
    player_.lift();

    player_.wait(0.5f);
    // Stops the test if the pour is already over, since the crank may be open by then and the next
    // check would prove nothing.
    ASSERT_FALSE(Player::canTouch("bowl01")) << "the bowl is pouring";
    EXPECT_FALSE(Player::canTouch("icemachS"));
    pullCrank(player_);
    player_.waitUntilTouchable("bowl01");
    // Bowl 5, then bowl 2, and the last fruit fills the place left over: {5, 2, 2}. Had the crank
    // opened too early, the second bowl could be missing from the ball.
    EXPECT_THAT(miniGame().p910FruitList, ElementsAre(IdList{5, 2, 2}));
}

/// A module whose hint repeats, and what brings the hint on.
struct RepeatingHintCase {
    const char* name;
    GameNumber module;
    MiniGameInfo soFar;
    // A plain function pointer, so a lambda in the table below may be used here as long as it
    // captures nothing.
    void (*bringOn)(Player&);
    /// The first digit of its tags: k801 repeats the hint, k802 is a replay.
    int family;
};

// GoogleTest finds this by its name and argument type and prints the case's name in place of the
// raw bytes of the struct. It has to stay in the same namespace as the type.
void PrintTo(const RepeatingHintCase& each, std::ostream* out) {
    *out << each.name;
}

MiniGameInfo shavedIceIn(int cup) {
    MiniGameInfo record;
    record.gameNumber = GameNumber::ShavedIce;
    record.p901GoodsID = cup;
    return record;
}

MiniGameInfo cupcakeIn(int cup, int batter) {
    MiniGameInfo record;
    record.gameNumber = GameNumber::Cupcake;
    record.p901GoodsID = cup;
    record.p908BottleID = batter;
    return record;
}

void untilTheBowlsOpen(Player& player) {
    player.waitUntilTouchable("bowl01");
}

class RepeatingHintTest : public IceCreamTest, public ::testing::WithParamInterface<RepeatingHintCase> {};

// The tags are the family times 1000 plus 801 or 802, so family 4 owns 4801 and 4802. The test
// brings on one module's hint and checks that its own repeat is running while no tag of another
// family is.
TEST_P(RepeatingHintTest, CarriesOnlyTheTagsOfItsModule) {
    constexpr int kFamilies = 6;
    const RepeatingHintCase& each = GetParam();
    // Looks the stage up again at each call and takes the first one with the module's game number.
    // The result is null when no action with that tag is running on its layout.
    const auto runs = [&](int tag) {
        const auto stages = Player::lookFor([&](Node& node) {
            const auto* stage = dynamic_cast<const Stage*>(&node);
            return stage && stage->getGameNumber() == each.module;
        });
        return static_cast<const Stage*>(stages.at(0))->getSceneLayout()->getActionByTag(tag);
    };
    start(each.module, each.soFar);
    each.bringOn(player_);

    const int repeat = each.family * 1000 + 801;
    const int replay = each.family * 1000 + 802;
    // The replay is awaited first, because by then the hint has come round once and a wrong tag
    // has had its chance to appear.
    player_.waitUntil("a replay of the hint", [&] { return runs(replay) != nullptr; });
    EXPECT_NE(runs(repeat), nullptr);
    for (int family = 1; family <= kFamilies; ++family) {
        if (family == each.family) continue;
        EXPECT_EQ(runs(family * 1000 + 801), nullptr) << family;
        EXPECT_EQ(runs(family * 1000 + 802), nullptr) << family;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modules, RepeatingHintTest,
    ::testing::Values(RepeatingHintCase{"Jam", GameNumber::Jam, iceCreamIn(kCone, {{1, 1, 1}}), untilTheBowlsOpen, 1},
                      RepeatingHintCase{"FruitTopping", GameNumber::FruitTopping, iceCreamIn(kTub, {{1, 1, 1}}),
                                        untilTheBowlsOpen, 2},
                      RepeatingHintCase{"Powder", GameNumber::Powder, iceCreamIn(kTub, {{1, 1, 1}}),
                                        [](Player& player) { player.waitUntilSeen("next"); }, 3},
                      RepeatingHintCase{"IceCreamMachine", GameNumber::IceCreamMachine, iceCreamIn(kCone),
                                        [](Player& player) {
                                            player.dragOnto("milk", "collider");
                                            untilTheBowlsOpen(player);
                                        },
                                        4},
                      RepeatingHintCase{"IceCrusher", GameNumber::IceCrusher, shavedIceIn(3),
                                        [](Player& player) { player.drag("icecup", "collider"); }, 5},
                      RepeatingHintCase{"LiquidCake", GameNumber::LiquidCake, cupcakeIn(2, 3),
                                        [](Player& player) { player.waitUntilTouchable("bowl"); }, 6}),
    [](const auto& each) { return std::string(each.param.name); });

TEST_F(IceCreamTest, TheCrankAndItsHintTurnInFrontOfTheFridge) {
    startAtTheFridge(kCone);
    // Touches go first to what is drawn in front.
    const std::vector<Node*> order = Input::instance().getTouchOrder();
    // The position in the touch order, where a smaller number is reached earlier. The crank must
    // come before the bowl, or a touch where they overlap would take the bowl.
    const auto turn = [&](const char* name) { return std::ranges::find(order, &player_.look(name)) - order.begin(); };
    EXPECT_LT(turn("icemachS"), turn("bowl01"));
    // The hint's arrow is compared through its parent, as z orders rank nodes that share a parent.
    EXPECT_GT(player_.look("arrow").getParent()->getLocalZOrder(), player_.look("fridge").getLocalZOrder());
}

TEST_F(IceCreamTest, NextBeforeTheButtonLeavesNoJamAndTheButtonDead) {
    start(GameNumber::Jam, iceCreamIn(kTub, {{1, 1, 1}}));
    EXPECT_FALSE(Player::canTouch("jammachine/button"));
    pourBowl(player_, 3);
    player_.waitUntilTouchable("jammachine/button");
    // One bowl is a full load for the jam machine: the button opens and the bowls close, the
    // reverse of the state before pouring.
    EXPECT_FALSE(Player::canTouch("bowl01"));

    // Leaving with fruit loaded but not pressed must shut the button at once, so that no jam is
    // recorded while the scene is on its way out.
    player_.tap("next");
    EXPECT_FALSE(Player::canTouch("jammachine/button"));
    waitForEndOf(GameNumber::Jam);
    EXPECT_EQ(miniGame().p902JamID, kNotChosen);
    EXPECT_TRUE(Player::sees("cupB"));
}

TEST_F(IceCreamTest, FruitStaysOnlyOnTheIceCreamAndOnlyTheLastTwentyPieces) {
    start(GameNumber::FruitTopping, iceCreamIn(kTub, {{1, 1, 1}}));
    // This point lies beside the ice cream, so the piece must not be recorded.
    putFruit(player_, 2, {300, 500});
    EXPECT_THAT(miniGame().p903FruitInfo, IsEmpty());

    const Node* layer = lookAtDessertPart("fruitLayer");
    // The layer already has children before any fruit is added, so the count is compared with this
    // number and not with zero.
    const std::size_t areas = layer->getChildrenCount();
    const Vec2 ball = player_.centreOf(layer->getChildren().front().get());
    putFruit(player_, 2, ball);
    ASSERT_EQ(miniGame().p903FruitInfo.size(), 1u);
    const P903Info first = miniGame().p903FruitInfo.front();
    // The record keeps positions in the layer's own space. They are turned into world points
    // before they are compared with where the piece was let go.
    EXPECT_LT(glm::distance(layer->convertToWorldSpace({first.x, first.y}), ball), 5);

    // With the first piece this makes 21, one more than are kept. The oldest goes, both from the
    // layer and from the record, which is why no fruit 2 is left among the IDs.
    for (int i = 0; i < 20; ++i) putFruit(player_, 7, ball);
    player_.wait(0.5f);
    EXPECT_EQ(layer->getChildrenCount(), areas + 20);
    EXPECT_THAT(miniGame().p903FruitIDs, testing::Each(7));
}

TEST_F(IceCreamTest, APieceStaysWhereverItIsLetGoOnTheTopOfABall) {
    // In a ball's picture, from its top left and in parts of its size: just under the top of its dome, and its
    // shoulders.
    constexpr Vec2 kOnTheDome[] = {{0.5f, 0.05f}, {0.22f, 0.2f}, {0.78f, 0.2f}};
    const std::vector<IdList> fullCup{{1}, {2}, {3}, {4}};
    for (int cup = 1; cup <= kCups; ++cup) {
        // Started once just to count the balls, as the number differs with the cup and is read
        // from the layout.
        start(GameNumber::FruitTopping, iceCreamIn(cup, fullCup));
        const std::size_t balls = lookAtDessertPart("icecream")->getChildrenCount();
        for (std::size_t ball = 0; ball < balls; ++ball) {
            for (const Vec2& part : kOnTheDome) {
                // Afresh each time, so that no piece lands on one let go before.
                start(GameNumber::FruitTopping, iceCreamIn(cup, fullCup));
                const Rect box = player_.boundsOf(lookAtDessertPart("icecream")->getChildren()[ball].get());
                // The parts are measured from the top but the box from its bottom, so y is
                // flipped: 0.05 in a box 200 high is 190 above its lower edge.
                putFruit(player_, 3, {box.x + part.x * box.width, box.y + (1 - part.y) * box.height});
                EXPECT_EQ(miniGame().p903FruitInfo.size(), 1u)
                    << "cup " << cup << ", ball " << ball << " at " << part.x << ", " << part.y;
            }
        }
    }
}

TEST_F(IceCreamTest, TheLayerIsRebuiltFromTheRecord) {
    startEmptyScene();
    // The record comes before the layer, because create reads it. Two balls in a dish for three
    // leave it not full, with ball03 as the next to make.
    miniGame() = iceCreamIn(kThreeBallDish, {{1, 2, 3}, {4, 4, 4}});
    miniGame().p902JamID = 6;
    miniGame().p903FruitInfo = {{.fruitID = 7, .x = 20, .y = 300}};
    IcecreamLayer* layer = IcecreamLayer::create(kThreeBallDish);

    EXPECT_FALSE(layer->isFull());
    EXPECT_EQ(layer->getMakeBall()->getName(), "ball03");
    EXPECT_THAT(pictureOf(layer->getLayout()->getSubNode("ball01")->getChildren()[1]), EndsWith("ball2b.png"));
    EXPECT_THAT(pictureOf(layer->getMakeJam()), EndsWith("6C.png"));

    // With the record emptied, the two saves can take their values from nowhere but the layer,
    // which shows that it kept its own copy of balls and fruit.
    miniGame() = {};
    layer->saveFruitInfo();
    layer->saveFruitBlockInfo();
    EXPECT_THAT(miniGame().p910FruitList, ElementsAre(IdList{1, 2, 3}, IdList{4, 4, 4}));
    EXPECT_THAT(miniGame().p903FruitIDs, ElementsAre(7));
}

TEST_F(IceCreamTest, EveryCupCanBeEatenUpButOnlyTheConeGoesWithIt) {
    startEmptyScene();
    for (int cup = 1; cup <= 6; ++cup) {
        SCOPED_TRACE(cup);
        miniGame() = iceCreamIn(cup);
        miniGame().currentModule = GameNumber::Eat;
        IcecreamLayer* layer = IcecreamLayer::create(cup);
        const QoLayerJson* parts = layer->getLayout();
        // Holds even though no ball is in the record: the cup alone does not keep the layer from
        // being eaten.
        EXPECT_TRUE(layer->canEat());
        // The cup is eaten together with the ice cream when both hang under one parent. Cup 1, the
        // cone, must be so and the other five must not.
        EXPECT_EQ(parts->getSubNode("cupB")->getParent() == parts->getSubNode("icecream")->getParent(), cup == kCone);
    }
}

}
}
