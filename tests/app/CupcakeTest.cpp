/*
 * Takes a cupcake through its steps by touch: pouring, baking, cream, powder, jam and finally
 * whole recipes. The fixture prepares a plan with goods and bottle chosen; tests of later steps
 * add to it before startModule, so that the cupcake is built with those choices already on it.
 * What the cupcake looks like is read through shown, from the pictures of its layout's parts. The
 * recipe suite at the end starts from an empty plan instead and plays every step up to eating.
 */
#include "tests/autoplay/modules/Cupcake.h"

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/core/Common.h"
#include "app/desserts/CupCakeLayer.h"
#include "engine/text/Label.h"
#include "tests/app/GameTest.h"

namespace pellora {
namespace {

class CupcakeTest : public GameTest {
protected:
    CupcakeTest() {
        plan_.gameNumber = GameNumber::Cupcake;
        plan_.p901GoodsID = 2;
        plan_.p908BottleID = 3;
    }

    /// The one in front: the cream machine has six more as previews.
    static CupCakeLayer& cupcake() { return *Player::lookFor<CupCakeLayer>(); }
    static QoSprite& part(const char* name) { return *cupcake().getLayout()->getSubSprite(name); }
    // Answers an empty string for a hidden part, so comparing with "" asks whether it is hidden
    // and comparing with a path asks for both visibility and picture.
    static std::string shown(const char* name) { return part(name).isVisible() ? part(name).getSpriteFileName() : ""; }

    /// Looks often enough that no replay of the hint, which shows its hand for over a second, can slip between.
    void expectNoHandFor(float seconds) {
        constexpr float kLook = 0.25f;
        for (float waited = kLook; waited <= seconds; waited += kLook) {
            player_.wait(kLook);
            EXPECT_FALSE(Player::sees("pourHint/hand")) << "a hand after " << waited << " s";
        }
    }

    Plan plan_;
};

TEST_F(CupcakeTest, OnlyASwipeDownOfMoreThanFiftyPoursTheBatter) {
    startModule(GameNumber::LiquidCake, plan_);
    player_.grab("bowl");
    const Vec2 start = player_.getFinger();
    // The offsets count from where the bowl was grabbed, not from the previous point. Going from
    // 120 above to 49 below is 169 down in one stretch, yet it must not pour, because only 49 of
    // it lie below the start.
    for (const Vec2& offset : {Vec2{200, 0}, Vec2{0, 120}, Vec2{0, -49}}) player_.slideTo(start + offset);
    EXPECT_EQ(shown("cakeliquid"), "");

    player_.slideTo(start - Vec2{0, 52});
    // The finger is still down: the batter runs as soon as the distance is reached, without
    // waiting for the lift.
    EXPECT_EQ(shown("cakeliquid"), "game/cupcake/cakeliquid3.png");
    EXPECT_EQ(shown("cakesolid"), "");
    EXPECT_FALSE(Player::canTouch("bowl"));
    player_.lift();
    player_.waitForScene(GameNumber::Oven);
}

TEST_F(CupcakeTest, AHandShowsTheSwipeDownTheBowlAfterAWhileUntilTheBatterRuns) {
    startModule(GameNumber::LiquidCake, plan_);
    // How long a child may look at the bowl before the hand shows what to do.
    constexpr float kHintInterval = 5;
    player_.waitUntilTouchable("bowl");
    // No hand for 4.5 seconds and then one within another second puts its first appearance at
    // about five seconds.
    expectNoHandFor(kHintInterval - 0.5f);
    player_.waitUntil(
        "the hand", [] { return Player::sees("pourHint/hand"); }, 1);
    player_.wait(0.6f);
    player_.shot("the hand goes down the bowl");
    const float handY = player_.centreOf("pourHint/hand").y;

    player_.grab("bowl");
    // Holding the bowl is not enough to send the hand away; the slide of 60 is, as it goes past
    // the 50 needed to pour.
    EXPECT_TRUE(Player::sees("pourHint/hand"));
    player_.slideTo(player_.getFinger() - Vec2{0, 60});
    EXPECT_FALSE(Player::sees("pourHint/hand"));
    EXPECT_GT(player_.centreOf("pourHint/hand").y, handY) << "back where the hand starts";
    player_.lift();
    expectNoHandFor(2 * kHintInterval);
}

TEST_F(CupcakeTest, TheOvenWaitsForItsKnobAndThenCountsDownForSixSeconds) {
    startModule(GameNumber::Oven, plan_);
    // Ten seconds is longer than the whole countdown, so an oven that started by itself would show
    // up here.
    player_.wait(10);
    EXPECT_NE(shown("cakeliquid"), "");
    EXPECT_EQ(shown("cakesolid"), "");

    player_.tap("power");
    EXPECT_FALSE(Player::canTouch("power"));
    // Moves the looks away from the moments when the number changes: they come 0.3, 1.3 and so on
    // up to 5.3 seconds after the tap, and the last wait ends at 6.3, when the sound must be over.
    player_.wait(0.3f);
    for (const char* seconds : {"05", "04", "03", "02", "01", "00"}) {
        EXPECT_EQ(dynamic_cast<Label&>(player_.look("time03")).getString(), seconds);
        EXPECT_TRUE(Common::sound.isPlaying("P005:sfx_08"));
        player_.wait(1);
    }
    EXPECT_FALSE(Common::sound.isPlaying("P005:sfx_08"));
    EXPECT_FALSE(Player::canTouch("retry"));
    EXPECT_EQ(shown("cakesolid"), "game/cupcake/cakesolid3.png");
    player_.waitForScene(GameNumber::Cupcake);
}

TEST_F(CupcakeTest, ACupcakeIsLiftedAboveItsRestAndOnlyTheFirstCreamCounts) {
    startModule(GameNumber::CreamMachine, plan_);
    CupCakeLayer& real = cupcake();
    player_.waitUntilTouchable(&real);
    const Vec2 home = real.getPositionWorld();
    // A tap without a drag must let the cupcake become touchable again where it was.
    player_.tapAt(player_.centreOf(&part("cupB")));
    player_.waitUntilTouchable(&real);
    player_.grabAt(&real, [&] { return player_.centreOf(&part("cupB")); });
    // The cupcake is drawn at 150 while held and goes back to 140 at rest, so it passes in front
    // of whatever lies between the two.
    EXPECT_EQ(real.getLocalZOrder(), 150);
    player_.slideTo(player_.centreOf("pointer"));
    player_.lift();
    player_.wait(2);
    EXPECT_LT(glm::distance(real.getPositionWorld(), home), 0.1f);
    EXPECT_EQ(real.getLocalZOrder(), 140);
    // Without a cupcake in the machine the cream buttons take no touch.
    EXPECT_FALSE(Player::canTouch("creambutton04/button"));

    carryCupcake(player_, "cakemachine03");
    player_.tap("creambutton04/button");
    player_.tapAt(player_.centreOf("creambutton01/button"));
    // While the machine has the cupcake, its parent is the node named "cake"; a different parent
    // means it has been handed back. The tap on button 1 came in between and must not replace
    // cream 4.
    player_.waitUntil("the cupcake to be handed back", [&] { return real.getParent()->getName() != "cake"; });
    player_.wait(0.5f);
    EXPECT_EQ(miniGame().p916CreamID, 4);
    EXPECT_LT(glm::distance(real.getPositionWorld(), home), 0.1f);
    EXPECT_FALSE(Common::sound.isPlaying("P005:sfx_13"));
}

TEST_F(CupcakeTest, ARebuiltCupcakeCatchesPowderOnTheShapeOfItsOwnCream) {
    plan_.p916CreamID = 4;
    startModule(GameNumber::Powder, plan_);

    EXPECT_EQ(shown("cream"), "game/step_cakemachine/cream/cream04.png");
    // The mask has to use the same picture as the cream, or powder would stick outside its
    // outline.
    EXPECT_EQ(part("powdermask").getSpriteFileName(), shown("cream"));
}

TEST_F(CupcakeTest, JamTakesThePlaceOfAnEmptyPicture) {
    plan_.p902JamID = 3;
    startModule(GameNumber::Decoration, plan_);

    EXPECT_EQ(shown("jam"), "game/cupcake/jam3A.png");
}

class CupcakeRecipeTest : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(CupcakeRecipeTest, IsMadePerfectlyByTouches) {
    const Plan plan = planOfRecipe(GameNumber::Cupcake, GetParam());
    // The game starts without any choices made, while the full plan only guides the touches.
    // Whatever ends up in the record therefore comes from playing.
    Plan nothingYet;
    nothingYet.gameNumber = GameNumber::Cupcake;
    startModule(GameNumber::Stir, nothingYet, GetParam());
    cookUntil(player_, plan, GameNumber::Eat);

    EXPECT_EQ(miniGame().finishRecipeNo, GetParam());
    EXPECT_TRUE(miniGame().isPerfect);
}

// Range leaves out its end, so the + 1 is needed to include the last recipe.
INSTANTIATE_TEST_SUITE_P(Recipes, CupcakeRecipeTest, ::testing::Range(1, kRecipesPerDessert + 1));

}
}
