/*
 * Plays the juicer and the freezer with a Plan and checks what they leave in the record and on the
 * screen. JuicerTest keeps one plan: startWith fills in the dessert and the fruits on offer and
 * starts the matching juicer, and a test may then add the layers and pieces that playModule is to
 * make. Other tests work the props by hand to reach refusals, early taps and slips. The freezer
 * tests start from a ready recipe instead and follow the pop on to the jam machine.
 */
#include "tests/autoplay/modules/Juicer.h"

#include <algorithm>

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/core/Common.h"
#include "app/core/PBase.h"
#include "app/steps/P902JamMachine.h"
#include "app/steps/P912Juicer.h"
#include "engine/core/Text.h"
#include "tests/app/GameTest.h"

namespace pellora {
namespace {

constexpr int kMilk = P912::kMilk;
constexpr int kCola = P912::kCola;

class JuicerTest : public GameTest {
protected:
    void startWith(const IdList& fruits, GameNumber dessert = GameNumber::Juice) {
        plan_.gameNumber = dessert;
        plan_.p901GoodsID = 4;
        plan_.p906FruitInfo = fruits;
        // Juice and ice pops have separate juicer modules; a dessert other than juice gets
        // PopJuicer.
        startModule(dessert == GameNumber::Juice ? GameNumber::Juicer : GameNumber::PopJuicer, plan_);
    }

    Plan plan_;
};

TEST_F(JuicerTest, RecordsEveryLayerAndPieceAndGivesTheCupItsBackAgain) {
    startWith({1, 3, 8});
    // Added after the start, so the module began without layers or pieces and those found in the
    // record were made during play.
    plan_.p912JuiceList = {{3, 1, 3}, {kMilk}, {8}};
    plan_.p912FruitIDs = {8, 1};
    playModule(player_, plan_);

    EXPECT_EQ(miniGame().p912JuiceList, plan_.p912JuiceList);
    EXPECT_EQ(miniGame().p912FruitIDs, plan_.p912FruitIDs);
    waitForModule(player_);
    // The cups may hang under different parents, so their anchor points are compared in world
    // space. The filled cup must stand where the next module expects it.
    EXPECT_LT(glm::distance(player_.look("cupB").convertToWorldSpace(player_.look("cupB").getAnchorPointInPoints()),
                            player_.look("cupA").convertToWorldSpace(player_.look("cupA").getAnchorPointInPoints())),
              0.1f);
    EXPECT_EQ(player_.look("cupB").getScale(), 1);
}

TEST_F(JuicerTest, RefusesAFourthOfAnythingAndPutsThePropBack) {
    startWith({2});
    waitForModule(player_);
    player_.wait(3);
    EXPECT_FALSE(Player::canTouch("bowl2"));
    const Node& bowl = player_.look("bowl1");
    const Vec2 home = bowl.getPosition();
    const int zOrder = bowl.getLocalZOrder();

    // Four pieces are offered and three are kept, so the record ends with {2, 2, 2}. The juicer
    // gets the same treatment next: four fruits go in and the layer lists three.
    for (int i = 0; i < 4; ++i) putInCup(player_, 2);
    pourLayer(player_, {2, 2, 2, 2});
    pourLayer(player_, {kCola});
    player_.wait(5);
    // Two layers are in the cup and next is still closed; it needs the third.
    EXPECT_FALSE(Player::canTouch("next"));
    // The first milk becomes the third layer and the second is refused, so the record holds kMilk
    // once.
    for (int i = 0; i < 2; ++i) pourLayer(player_, {kMilk});
    putInJuicer(player_, 2);
    player_.wait(2);

    EXPECT_EQ(miniGame().p912JuiceList, (std::vector<IdList>{{2, 2, 2}, {kCola}, {kMilk}}));
    EXPECT_EQ(miniGame().p912FruitIDs, (IdList{2, 2, 2}));
    EXPECT_EQ(bowl.getLocalZOrder(), zOrder);
    EXPECT_FALSE(Common::sound.isPlaying("P003:sfx_07"));

    // Gripped 50 off its centre and let go at once. The bowl has to return to its exact place and
    // not stay shifted by the grip.
    player_.press(player_.centreOf("bowl1") + Vec2{50, 0});
    player_.lift();
    player_.wait(1);
    EXPECT_LT(glm::distance(bowl.getPosition(), home), 0.1f);
}

TEST_F(JuicerTest, NextWaitsForThePropInTheAirSoTheFreezingIsNotSkipped) {
    startWith({5}, GameNumber::IcePop);
    waitForModule(player_);
    for (const int drink : {kMilk, kCola, kMilk}) pourLayer(player_, {drink});
    player_.waitUntilTouchable("next");
    // Remembered while the button can be touched, so the tap during the piece's flight can go to
    // the same point whatever state the button is in.
    const Vec2 next = player_.centreOf("next");

    putInCup(player_, 5);
    player_.tapAt(next);
    player_.wait(6);
    // The early tap is dropped and not kept for later: six seconds on, the module is the same and
    // the piece has reached the record.
    EXPECT_EQ(miniGame().currentModule, GameNumber::PopJuicer);
    EXPECT_EQ(miniGame().p912FruitIDs, IdList{5});

    player_.tap("next");
    player_.wait(10);
    EXPECT_EQ(miniGame().currentModule, GameNumber::Freeze);
    EXPECT_FALSE(Player::canTouch("next"));
}

TEST_F(JuicerTest, ThePressThatSlidesOnTheButtonStillJuices) {
    startWith({4});
    waitForModule(player_);
    putInJuicer(player_, 4);
    player_.wait(4);

    const Vec2 button = player_.findPlacesToTouch("juicerbutton").front();
    player_.press(button);
    // The finger moves 15 before it lifts, as a real one may, and the press must still count.
    player_.slideTo(button + Vec2{15, 0});
    player_.lift();
    player_.wait(4);
    EXPECT_EQ(miniGame().p912JuiceList, (std::vector<IdList>{{4}}));
}

TEST_F(JuicerTest, TheFruitLiesInTheJarUntilItIsBlended) {
    startWith({1, 3});
    waitForModule(player_);
    const Node& machine = player_.look("juicemachine");
    const Rect jar = player_.boundsOf("tankJuice");
    // Counts the visible sprites under the machine that show this fruit and whose anchor point
    // lies inside the jar. The jar's bounds were taken beforehand, so it must not move in between.
    const auto piecesInJar = [&](int fruit) {
        return std::ranges::count_if(machine.getChildren(), [&](const RefPtr<Node>& child) {
            const auto* piece = dynamic_cast<const QoSprite*>(child.get());
            return piece && piece->isVisible() &&
                   piece->getSpriteFileName() == format("game/fruit/fruit%d.png", fruit) &&
                   jar.contains(piece->convertToWorldSpace(piece->getAnchorPointInPoints()));
        });
    };

    putInJuicer(player_, 1);
    putInJuicer(player_, 3);
    player_.wait(2);
    EXPECT_GE(piecesInJar(1), 5);
    EXPECT_GE(piecesInJar(3), 5);

    player_.tap("juicerbutton");
    player_.wait(3);
    EXPECT_EQ(piecesInJar(1) + piecesInJar(3), 0);
}

using FreezerTest = GameTest;

TEST_F(FreezerTest, AMissedMouldComesBackAndAFrozenPopGoesOnByItself) {
    Plan plan = planOfRecipe(GameNumber::IcePop, 4);
    startModule(GameNumber::Freeze, plan);
    waitForModule(player_);
    const auto isAtHome = [this] {
        // The mould is the last child of icepop, and its home is the origin of that node, so its
        // distance from home is the length of its position.
        return glm::length(player_.look("icepop").getChildren().back()->getPosition()) < 0.1f;
    };

    // A drop in the wrong place and then a mere tap: after either one the mould has to be home
    // again and nothing may be frozen.
    player_.drag("cupA", Vec2{260, 500});
    player_.wait(0.6f);
    EXPECT_TRUE(isAtHome());
    player_.tapAt(player_.centreOf("cupA") + Vec2{30, 90});
    player_.wait(0.6f);
    EXPECT_TRUE(isAtHome());
    EXPECT_FALSE(miniGame().p914Frozen);
    player_.wait(4);
    player_.shot("hint");

    playModule(player_, plan);
    EXPECT_TRUE(miniGame().p914Frozen);
    EXPECT_FALSE(Common::sound.isPlaying("P004:sfx_03"));
    waitForModule(player_);
    EXPECT_EQ(miniGame().currentModule, GameNumber::Jam);
    EXPECT_TRUE(Player::sees("baseA"));
}

TEST_F(FreezerTest, TheJamMachineTakesThePlaceOfTheKitchensStandIn) {
    startModule(GameNumber::Jam, planOfRecipe(GameNumber::IcePop, 4));
    const QoLayerJson* standIn = Player::lookFor<PBase>()->getSceneLayout()->getSubLayerJson("step_p902_jammachine");
    // Has to stop the test on null, because the next check reads through the pointer.
    ASSERT_NE(standIn, nullptr);
    EXPECT_FALSE(standIn->isVisible());
    EXPECT_NE(Player::lookFor<P902>(), nullptr);
}

}
}
