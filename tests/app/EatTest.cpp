#include <gmock/gmock.h>

#include <limits>

#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/ModelBase.h"
#include "app/characters/Nuba.h"
#include "app/desserts/DessertBase.h"
#include "app/desserts/EatEffect.h"
#include "app/desserts/P909.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/text/Label.h"
#include "tests/app/GameTest.h"
#include "tests/autoplay/modules/Eat.h"

namespace pellora {
namespace {

class EatTest : public GameTest {
protected:
    /// By default a different customer for each dessert.
    void serve(GameNumber dessert, int recipe = 1, ModelName guest = ModelName::Nobody) {
        startEmptyScene();
        Plan plan = planOfRecipe(dessert, recipe);
        plan.p914Frozen = true;
        plan.p911IcePoured = 3;
        plan.modelName = guest_ = guest == ModelName::Nobody ? ModelName{toInt(dessert)} : guest;
        gameManager().getModelInfoByName(gameManager().createNewModel().name)->name = guest_;
        order().state = ModelInfo::State::Ordering;
        Settings::instance().setInt(format("desk%d", order().seatNo), toInt(dessert));
        startModule(GameNumber::Eat, plan);
    }
    ModelInfo& order() { return *gameManager().getModelInfoByName(guest_); }
    static DessertBase& dessert() { return *Player::lookFor<DessertBase>(); }
    static ModelBase& customer() { return *Player::lookFor<ModelBase>(); }
    std::string pictureOf(const Thing& sprite) {
        return dynamic_cast<QoSprite&>(player_.look(sprite)).getSpriteFileName();
    }

    ModelName guest_ = ModelName::Nobody;
};

class EatEachTest : public EatTest, public ::testing::WithParamInterface<GameNumber> {};

TEST_P(EatEachTest, TheCustomerEatsUpAndGivesHearts) {
    serve(GetParam());
    const int hearts = gameManager().getHeartNum();
    EXPECT_EQ(pictureOf("table"), format("game/step_eat/table/table%02d.png", toInt(GetParam())));
    player_.wait(1.2f);
    player_.shot("serving");

    playModule(player_, {});

    EXPECT_EQ(gameManager().getHeartNum(), hearts + 2);
    EXPECT_NE(order().state, ModelInfo::State::Ordering);
    EXPECT_EQ(Settings::instance().getInt("finishGameTimeCount"), 1);
    EXPECT_EQ(Settings::instance().getInt("dayCount"), 1);
    player_.waitForScene(GameNumber::Hall);
}

TEST_P(EatEachTest, TheDessertKeepsItsFootInPlaceWhenItIsScaled) {
    serve(GetParam());
    const Vec2 foot = dessert().convertToWorldSpace({0, 0});

    dessert().setScale(0.5f);

    EXPECT_LT(glm::distance(dessert().convertToWorldSpace({0, 0}), foot), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Desserts, EatEachTest,
                         ::testing::Values(GameNumber::IceCream, GameNumber::ShavedIce, GameNumber::Juice,
                                           GameNumber::IcePop, GameNumber::Cupcake, GameNumber::Donut),
                         [](const auto& each) { return dessertWord(each.param); });

/// Every dessert, and every customer, with the cups and fillings of a recipe.
struct Serving {
    GameNumber dessert;
    ModelName guest;
    int recipe;
};

class EatServingTest : public EatTest, public ::testing::WithParamInterface<Serving> {};

TEST_P(EatServingTest, TheDessertBroughtToTheMouthIsBittenAtOnceBelowTheEyesWhereTheHintEnds) {
    serve(GetParam().dessert, GetParam().recipe, GetParam().guest);
    const auto expectEyesInView = [this](const std::string& where) {
        // Every face has two eyes or three, numbered from 1.
        int eyes = 0;
        while (customer().findBone(format("yanzhu%d", eyes + 1))) {
            const std::string eye = format("yanzhu%d", ++eyes);
            const Vec2 place = customer().getBoneWorldPosition(eye);
            EXPECT_FALSE(lookAtDessert().contains(place))
                << eye << " at " << place.x << ", " << place.y << " " << where << ", mouth at " << lookAtMouth().x
                << ", " << lookAtMouth().y << ", dessert top " << lookAtDessert().top();
        }
        EXPECT_THAT(eyes, testing::AllOf(testing::Ge(2), testing::Le(3))) << where;
    };
    const Vec2 hint = pickUpDessert(player_);
    bringToMouth(player_);
    player_.shot("first-bite");
    EXPECT_LT(glm::distance(player_.getFinger(), hint), kHintReach);
    expectEyesInView("with its top at the mouth");

    player_.lift();
    player_.waitUntil("the dessert to be back", [] { return Player::canTouch(&dessert()); });
    player_.grab(&dessert());
    player_.slideTo(hint);
    EXPECT_THAT(customer().getPlayingAnimationName(), testing::AnyOf("aniEat2", "aniDrink2")) << "at the hint's end";
    expectEyesInView("at the hint's end");
}

TEST_P(EatServingTest, WhatIsLeftIsBittenWhenItsTopIsBroughtToTheMouth) {
    serve(GetParam().dessert, GetParam().recipe, GetParam().guest);
    pickUpDessert(player_);
    bringToMouth(player_);
    // The juice is sipped for as long as it is held there.
    for (int bite = 2; dessert().canEat() && GetParam().dessert != GameNumber::Juice; ++bite) {
        player_.waitUntil("the bite to be swallowed", [] { return customer().getPlayingAnimationName() != "aniEat2"; });
        player_.slideTo(lookWhereTheTopMeetsTheMouth(player_));
        ASSERT_EQ(customer().getPlayingAnimationName(), "aniEat2") << "bite " << bite;
    }
}

std::vector<Serving> everyServing() {
    constexpr int kRecipes = 5;
    std::vector<Serving> servings;
    for (int dessert = 1; dessert <= 6; ++dessert) {
        for (int guest = 0; guest < kCustomerModelCount; ++guest)
            servings.push_back({GameNumber{dessert}, ModelName{guest}, (dessert + guest) % kRecipes + 1});
    }
    return servings;
}

INSTANTIATE_TEST_SUITE_P(Everyone, EatServingTest, ::testing::ValuesIn(everyServing()), [](const auto& each) {
    return format("%s_%d_recipe%d", dessertWord(each.param.dessert), static_cast<int>(each.param.guest),
                  each.param.recipe);
});

void setBitesVisible(Node& node, bool visible) {
    for (const auto& child : node.getChildren()) {
        if (dynamic_cast<ClippingNode*>(child.get())) child->setVisible(visible);
        setBitesVisible(*child, visible);
    }
}

/// The dessert by itself, drawn from its foot up.
const Image& drawAlone(Node& dessert) {
    constexpr int kSize = 900;
    auto* texture = make<RenderTexture>(kSize, kSize);
    texture->beginWithClear();
    dessert.visit(Renderer::instance(), Affine{.origin = {kSize / 2.f, kSize / 5.f}});
    texture->end();
    return *texture->newImage();
}

int countDifferentPixels(const Image& one, const Image& other) {
    constexpr int kNoticed = 24;
    int count = 0;
    for (std::size_t i = 0; i < one.getPixels().size(); ++i) {
        const Rgba a = one.getPixels()[i], b = other.getPixels()[i];
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) > kNoticed) ++count;
    }
    return count;
}

class EatBitesTest : public EatTest, public ::testing::WithParamInterface<std::tuple<GameNumber, int>> {};

TEST_P(EatBitesTest, EachBiteLeavesSomethingToSeeUntilTheLastEmptiesTheDish) {
    // A bite takes at least this share of the dessert, and the one before the last leaves at least this share.
    constexpr float kShareOfABite = 0.03f;
    const auto [kind, recipe] = GetParam();
    serve(kind, recipe);
    std::vector<const Image*> bitten{&drawAlone(dessert())};
    while (dessert().canEat()) {
        dessert().eat();
        bitten.push_back(&drawAlone(dessert()));
    }
    // What is eaten is drawn through the bites, and nothing of it may show after the last.
    setBitesVisible(dessert(), false);
    const Image& dish = drawAlone(dessert());
    std::vector<int> left;
    for (const Image* each : bitten) left.push_back(countDifferentPixels(*each, dish));

    ASSERT_GE(left.size(), 3U);

    const float whole = static_cast<float>(left.front());
    for (std::size_t bite = 1; bite < left.size(); ++bite)
        EXPECT_GT(static_cast<float>(left[bite - 1] - left[bite]), whole * kShareOfABite) << "bite " << bite;
    EXPECT_GT(static_cast<float>(left[left.size() - 2]), whole * kShareOfABite) << "before the last bite";
    EXPECT_LT(static_cast<float>(left.back()), whole * 0.005f) << "after the last bite";
}

INSTANTIATE_TEST_SUITE_P(Bitten, EatBitesTest,
                         ::testing::Combine(::testing::Values(GameNumber::IceCream, GameNumber::ShavedIce,
                                                              GameNumber::IcePop, GameNumber::Cupcake,
                                                              GameNumber::Donut),
                                            ::testing::Range(1, 6)),
                         [](const auto& each) {
                             return format("%s_recipe%d", dessertWord(std::get<0>(each.param)),
                                           std::get<1>(each.param));
                         });

TEST(EatHeartsTest, ARecipeCountsForMoreThanTheWantedDessert) {
    constexpr struct {
        GameNumber wanted;
        int recipe;
        bool perfect;
        int hearts;
    } kCases[] = {{GameNumber::Donut, -1, false, 1},
                  {GameNumber::Juice, -1, false, 2},
                  {GameNumber::Donut, 2, false, 3},
                  {GameNumber::Donut, 2, true, 5}};
    for (const auto& each : kCases) {
        MiniGameInfo record;
        record.gameNumber = GameNumber::Juice;
        record.wantGameNumber = each.wanted;
        record.finishRecipeNo = each.recipe;
        record.isPerfect = each.perfect;
        EXPECT_EQ(P909::countHearts(record), each.hearts);
    }
}

TEST_F(EatTest, TheDessertCannotBeTakenFromNubaAndAQuickTapLeavesItInPlace) {
    serve(GameNumber::IceCream);
    player_.wait(1.5f);
    player_.press(player_.centreOf(dessert().getLayout()->getSubNode("eatHitLayer")));
    EXPECT_FALSE(dessert().isTouching());
    player_.lift();

    player_.waitUntilSeen("handTip");
    player_.tapAt(player_.centreOf(dessert().getLayout()->getSubNode("eatHitLayer")));
    EXPECT_FALSE(Player::sees("handTip"));
    player_.wait(1);
    EXPECT_NEAR(glm::length(dessert().getPosition()), 0, 0.01f);
    EXPECT_EQ(customer().getPlayingAnimationName(), "aniIdle");
    player_.waitUntilSeen("handTip");
}

TEST_F(EatTest, ThePopLeavesItsStandOnTheTableWhileItIsHeld) {
    serve(GameNumber::IcePop);
    const Node* stand = dessert().getLayout()->getSubNode("baseA");
    pickUpDessert(player_);
    player_.slideTo(player_.getFinger() + Vec2{0, 100});
    EXPECT_FALSE(QoUtils::isVisibleInParent(stand));

    player_.lift();
    player_.wait(0.5f);
    EXPECT_TRUE(QoUtils::isVisibleInParent(stand));
}

TEST_F(EatTest, TheEyesFollowTheFinger) {
    serve(GameNumber::IceCream);
    pickUpDessert(player_);
    const auto gazeAt = [this](Vec2 offset) {
        player_.slideTo(customer().getBoneWorldPosition("socket1") + offset);
        player_.wait(0.5f);
        player_.shot("gaze");
        const Vec2 gaze = customer().getBoneWorldPosition("yanzhu1") - customer().getBoneWorldPosition("socket1");
        return glm::dot(glm::normalize(gaze), glm::normalize(offset));
    };
    EXPECT_GT(gazeAt({400, 250}), 0.98f);
    EXPECT_GT(gazeAt({400, -300}), 0.98f);
}

TEST_F(EatTest, DrinkingStopsAwayFromTheMouthAndTheEmptyGlassLeavesTheFinger) {
    serve(GameNumber::Juice);
    pickUpDessert(player_);
    bringToMouth(player_);
    const Vec2 atMouth = player_.getFinger();
    EXPECT_EQ(customer().getPlayingAnimationName(), "aniDrink2");
    player_.slideTo(atMouth + Vec2{400, 0});
    player_.wait(15);
    EXPECT_EQ(customer().getPlayingAnimationName(), "aniEat1");
    EXPECT_TRUE(dessert().canEat());

    player_.slideTo(atMouth);
    player_.waitUntilSeen("next");
    EXPECT_NEAR(glm::length(dessert().getPosition()), 0, 0.01f);
}

TEST_F(EatTest, ATapEndsTheCelebrationOnceAndTheCounterCountsTheHeartsIn) {
    serve(GameNumber::IcePop);
    const int hearts = gameManager().getHeartNum();
    Settings::instance().setBool(QoUtils::getSystemYMD() + "Passed", true);
    pickUpDessert(player_);
    bringToMouth(player_);
    feedCustomer(player_);
    player_.waitUntilSeen("next");
    player_.lift();
    player_.wait(8);

    for (int taps = 0; taps < 3; ++taps) {
        player_.tapAt(lookAtMouth());
        player_.wait(0.3f);
    }
    const auto& counter = dynamic_cast<Label&>(player_.look("heart/num"));
    EXPECT_EQ(order().state, ModelInfo::State::Served);
    EXPECT_EQ(counter.getString(), std::to_string(hearts));
    player_.wait(2.5f);
    EXPECT_EQ(counter.getString(), std::to_string(hearts + 2));
    EXPECT_EQ(gameManager().getHeartNum(), hearts + 2);
    EXPECT_EQ(Settings::instance().getInt("dayCount"), 0);
}

TEST_F(EatTest, TheCelebrationRepeatsTheBallsOfAnIceCream) {
    MiniGameInfo record;
    record.gameNumber = GameNumber::IceCream;
    record.p910FruitList = {{2, 5}, {8}};
    Node& scene = startEmptyScene();
    scene.addChild(createEatEffect(record));

    int wave = 0;
    for (const int fruit : {2, 5, 8, 2, 5, 8})
        EXPECT_EQ(pictureOf(format("wave%d", ++wave)),
                  format("game/step_eat/effect/iceream/iceream_bg%02d.png", fruit));
    EXPECT_EQ(pictureOf(player_.look("ball3/balls").getChildren()[1].get()),
              "game/step_eat/effect/iceream/ball5_2.png");
    EXPECT_EQ(pictureOf(player_.look("ball6/balls").getChildren()[2].get()),
              "game/step_eat/effect/iceream/ball8_3.png");
}

}
}
