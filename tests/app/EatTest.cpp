/*
 * Serves finished desserts to customers and checks the meal from the first touch to the hearts at
 * the end. A shared fixture sets up an order and starts the eat module; tests then hold the
 * dessert at, near or away from the mouth and watch bites, sips, animations and faces. The wider
 * suites repeat this over desserts, cups, customers and screen shapes. Others bite without a
 * finger and compare drawings of what is left, or check the heart count and the celebration by
 * themselves.
 */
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

// Holds the guest of the latest serving. The accessors look up the order, dessert and customer
// anew on each call, because a test may serve several times and each serving replaces the scene.
// They dereference what they find, so they may be used only after serve.
class EatTest : public GameTest {
protected:
    EatTest() = default;
    explicit EatTest(Size screen) : GameTest(screen) {}

    /// By default a different customer for each dessert, and the recipe's cup.
    void serve(GameNumber dessert, int recipe = 1, ModelName guest = ModelName::Nobody, int cup = kNotChosen,
               int jam = kNotChosen) {
        // Leaves the scene of an earlier serving first, which lets tests call this in a loop.
        startEmptyScene();
        Plan plan = planOfRecipe(dessert, recipe);
        if (cup != kNotChosen) plan.p901GoodsID = cup;
        if (jam != kNotChosen) plan.p902JamID = jam;
        plan.p914Frozen = true;
        plan.p911IcePoured = 3;
        // With no guest named, the customer has the same number as the dessert, so a suite over
        // the desserts also varies the customers.
        plan.modelName = guest_ = guest == ModelName::Nobody ? ModelName{toInt(dessert)} : guest;
        // The game picks the name of a new customer itself. The entry is renamed to the wanted
        // guest before order() is used, because order() finds it by that name.
        gameManager().getModelInfoByName(gameManager().createNewModel().name)->name = guest_;
        order().state = ModelInfo::State::Ordering;
        Settings::instance().setInt(format("desk%d", order().seatNo), toInt(dessert));
        startModule(GameNumber::Eat, plan);
    }
    ModelInfo& order() { return *gameManager().getModelInfoByName(guest_); }
    static DessertBase& dessert() { return *Player::lookFor<DessertBase>(); }
    static ModelBase& customer() { return *Player::lookFor<ModelBase>(); }
    // The cast is to a reference, so a node that is no sprite throws and fails the test rather
    // than giving an empty name.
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

    // The plan can be empty, as the dessert is already made and serve has handed its data to the
    // module.
    playModule(player_, {});

    EXPECT_EQ(gameManager().getHeartNum(), hearts + 2);
    EXPECT_NE(order().state, ModelInfo::State::Ordering);
    // Both counters must have gone up exactly once for one finished meal.
    EXPECT_EQ(Settings::instance().getInt("finishGameTimeCount"), 1);
    EXPECT_EQ(Settings::instance().getInt("dayCount"), 1);
    player_.waitForScene(GameNumber::Hall);
}

TEST_P(EatEachTest, TheDessertKeepsItsFootInPlaceWhenItIsScaled) {
    serve(GetParam());
    // The node's own origin in the world. Scaling about any other point would shift it, and the
    // dessert would seem to slide or float on the table.
    const Vec2 foot = dessert().convertToWorldSpace({0, 0});

    dessert().setScale(0.5f);

    EXPECT_LT(glm::distance(dessert().convertToWorldSpace({0, 0}), foot), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Desserts, EatEachTest,
                         ::testing::Values(GameNumber::IceCream, GameNumber::ShavedIce, GameNumber::Juice,
                                           GameNumber::IcePop, GameNumber::Cupcake, GameNumber::Donut),
                         [](const auto& each) { return dessertWord(each.param); });

/// Where the mouth meets the dessert in hand, as it is drawn now; or, for `Again`, the finger at the hint's end once
/// the dessert has been put down and picked up again; or, `Near`, the finger resting by the hint's end.
enum class Hold { Finger, Still, Again, Above, Middle, Near, Beside };

// The names are indexed by the value of the enumerator, so they must stay in the order of Hold.
std::string nameOf(Hold hold) {
    constexpr const char* kNames[] = {"finger", "held still", "again", "above", "middle", "near", "beside"};
    return kNames[static_cast<int>(hold)];
}

/// One dessert in one of its cups, for one customer on a screen of one shape.
struct Feeding {
    GameNumber dessert;
    int cup;
    ModelName guest;
    Size screen;
};

class EatHoldTest : public EatTest, public ::testing::WithParamInterface<Feeding> {
protected:
    // The screen has to be known before the game starts, so it is taken from the parameter here
    // and not in the test's body.
    EatHoldTest() : EatTest(GetParam().screen) {}

    /// Where the finger brings that place of what is left to the mouth. Beside and above, the dessert's near edge
    /// stands well clear of the mouth. Near, the finger rests just inside the reach of the hint's end, on a side of
    /// the cup's choosing.
    Vec2 fingerFor(Hold hold, Vec2 hint) {
        constexpr float kClear = 70;
        constexpr float kJustInside = kFeedingReach - 1;
        // Picked by the cup's number modulo four: cup 1 rests to the left of the hint's end, 2
        // below, 3 above, 4 to the right, and 5 and 6 start over with left and below.
        constexpr Vec2 kSides[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
        const Rect left = lookAtDessert();
        const Vec2 mouth = lookAtMouth();
        // The dessert moves along with the finger, so this sum minus a point of the dessert is
        // where the finger brings that point to the mouth. With the finger at (400, 300), the
        // mouth at (700, 500) and the middle at (420, 380), the finger goes to (680, 420): both
        // move by (280, 120).
        const Vec2 towardsMouth = player_.getFinger() + mouth;
        switch (hold) {
            case Hold::Middle: return towardsMouth - left.center();
            case Hold::Near: return hint + kJustInside * kSides[GetParam().cup % std::size(kSides)];
            // The point brought to the mouth lies 70 to the left of the dessert, which therefore
            // stands with its left edge 70 to the right of the mouth. Above does the same with a
            // point 70 below its bottom.
            case Hold::Beside: return towardsMouth - Vec2{left.x - kClear, left.center().y};
            case Hold::Above: return towardsMouth - Vec2{left.center().x, left.y - kClear};
            case Hold::Finger:
            case Hold::Again: return mouth;
            case Hold::Still: return player_.getFinger();
        }
        return player_.getFinger();
    }
    static int countBites() {
        // Bites show as numbered masks, counted from 1 up to the first that is missing or hidden.
        // With masks 1 and 2 visible and 3 hidden, the answer is 2, so this relies on the masks
        // appearing in order.
        const auto isBitten = [](int number) {
            const auto* bite = dessert().getLayout()->findSubNode<QoSprite>(format("eatmask%d", number));
            return bite && bite->isVisible();
        };
        int bites = 0;
        while (isBitten(bites + 1)) ++bites;
        return bites;
    }
    // Juice is judged by the customer's animation, since drinking is not counted in bites here.
    static bool isSipping() { return customer().getPlayingAnimationName() == "aniDrink2"; }
    /// Away from the mouth, until the customer waits open-mouthed, eating nothing there.
    void takeAside() {
        const int bites = countBites();
        // Worked out before the first slide, because the dessert's place and the finger's must be
        // read at the same moment. Beside does not use the hint, so an empty one will do.
        const Vec2 beside = fingerFor(Hold::Beside, {});
        player_.slideTo({beside.x, player_.getFinger().y});  // sideways first, so that no mouth meets the dessert
        player_.slideTo(beside);
        player_.waitUntil("the customer to wait open-mouthed beside the dessert",
                          [] { return customer().getPlayingAnimationName() == "aniEat1"; });
        EXPECT_EQ(countBites(), bites) << "beside the face";
    }
};

TEST_P(EatHoldTest, TheMouthOverTheDessertBitesAtOnceAndHoldingStillEatsItUp) {
    // The longest that a bite takes to chew.
    constexpr float kChewSeconds = 1.5f;
    // It comes from beside the face in one move, and must bite where that move, and the glide after it, leave it.
    constexpr float kQuickHand = 100 * Player::kFingerSpeed;
    // Its middle lies this far below its top, well outside the mouth's reach of the top.
    constexpr float kShortestAwayFromTheTop = 60;
    constexpr float kCelebrationSeconds = 6;
    constexpr float kSecondsBetweenLooks = 0.25f;
    const Feeding& feeding = GetParam();
    // Spreads the five recipes over the six cups: cup 1 comes with recipe 2, cup 4 with recipe 5,
    // cup 5 with recipe 1 and cup 6 with recipe 2 again.
    serve(feeding.dessert, feeding.cup % 5 + 1, feeding.guest, feeding.cup);
    const Vec2 hint = pickUpDessert(player_).end;
    EXPECT_LT(glm::distance(hint, lookAtMouth()), kHintOnTheMouth) << "the hint's end";
    player_.wait(0.2f);

    // The order matters. Still goes on from where Finger left the dessert, and Again puts it down
    // first. Near comes last, so that the dessert rests there while the remainder is eaten.
    for (const Hold hold : {Hold::Finger, Hold::Still, Hold::Again, Hold::Above, Hold::Middle, Hold::Near}) {
        // A dessert of few bites may be finished before all the holds have been tried.
        if (!dessert().canEat()) break;
        // The middle at the mouth is not where what is left is bitten, its top, unless what is left is short.
        if (hold == Hold::Middle && lookAtDessert().height < kShortestAwayFromTheTop) continue;
        const bool bites = hold != Hold::Above && hold != Hold::Middle;
        // The number of bites so far is the base for this hold, as they add up over the whole
        // meal.
        const int bitten = countBites();
        if (hold == Hold::Again) {
            player_.lift();
            player_.waitUntil("the dessert back on the table",
                              [] { return glm::length(dessert().getPosition()) == 0; });
            // It may be grabbed only once it is back on the table. From there it goes straight to
            // the hint's end, without a stop beside the face.
            player_.grab(&dessert());
            BiteWatch watch;
            player_.slideTo(hint, kQuickHand);
            waitForTheGlide(player_, watch);
        } else if (hold == Hold::Still) {
            if (feeding.dessert == GameNumber::Juice) {
                player_.wait(0.5f);
            } else {
                // A bite that does not come within the time for chewing fails here, so the count
                // is not compared again below for this hold.
                player_.waitUntil(
                    "a bite of what is left while it is held still", [bitten] { return countBites() > bitten; },
                    kChewSeconds);
            }
        } else {
            // Starting from beside the face each time makes sure that a bite is due to the new
            // place and not left over from the last one.
            takeAside();
            BiteWatch watch;
            player_.slideTo(fingerFor(hold, hint), kQuickHand);
            waitForTheGlide(player_, watch);
        }
        if (feeding.dessert == GameNumber::Juice) {
            EXPECT_EQ(isSipping(), bites) << nameOf(hold);
        } else if (hold != Hold::Still) {
            // Exactly one bite on arrival: none would mean that the mouth missed the dessert, and
            // two that it did not stop to chew.
            EXPECT_EQ(countBites(), bitten + (bites ? 1 : 0))
                << nameOf(hold) << " of what is left after " << bitten << " bites";
        }
        if (hold == Hold::Finger || hold == Hold::Again || hold == Hold::Near) {
            expectFaceInView(player_, "with the finger at the mouth " + nameOf(hold));
        }
    }
    player_.shot("held still");
    // The finger is not moved any more. Where the loop ended early because nothing was left, this
    // is fulfilled at once.
    player_.waitUntil("the dish to be emptied while it is held still", [] { return !dessert().canEat(); });
    player_.waitUntilSeen("next");
    // Looks 24 times, every quarter of a second for six seconds, so that a face leaving the view
    // for a moment during the animation is likely to be caught.
    for (float seconds = 0; seconds < kCelebrationSeconds; seconds += kSecondsBetweenLooks) {
        expectFaceInView(player_, "as she celebrates");
        player_.wait(kSecondsBetweenLooks);
    }
}

// Three screens, six desserts and six cups make 108 feedings for each customer, so one more
// customer adds 108 tests.
std::vector<Feeding> everyFeeding() {
    constexpr int kCups = 6;
    constexpr Size kScreens[] = {{1024, 768}, {1366, 768}, {2400, 1000}};
    std::vector<Feeding> feedings;
    for (const Size screen : kScreens) {
        for (int dessert = 1; dessert <= 6; ++dessert) {
            for (int cup = 1; cup <= kCups; ++cup) {
                for (int guest = 0; guest < kCustomerModelCount; ++guest)
                    feedings.push_back({GameNumber{dessert}, cup, ModelName{guest}, screen});
            }
        }
    }
    return feedings;
}

INSTANTIATE_TEST_SUITE_P(Everyone, EatHoldTest, ::testing::ValuesIn(everyFeeding()), [](const auto& each) {
    // All four fields go into the name because test names must be unique within a suite.
    return format("%s_cup%d_guest%d_%dx%d", dessertWord(each.param.dessert), each.param.cup,
                  static_cast<int>(each.param.guest), static_cast<int>(each.param.screen.width),
                  static_cast<int>(each.param.screen.height));
});

// Goes through the whole tree and switches the clipping nodes, through which the eaten parts are
// drawn. It also descends into those it has just switched, so nested ones follow.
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
    // Puts the foot at (450, 180) in a picture of 900 by 900, which leaves room for what reaches
    // below it. The scene around the dessert is not drawn, so only the dessert can differ between
    // two pictures.
    dessert.visit(Renderer::instance(), Affine{.origin = {kSize / 2.f, kSize / 5.f}});
    texture->end();
    return *texture->newImage();
}

// Both pictures must have the same size, as one index serves for both.
int countDifferentPixels(const Image& one, const Image& other) {
    constexpr int kNoticed = 24;
    int count = 0;
    for (std::size_t i = 0; i < one.getPixels().size(); ++i) {
        const Rgba a = one.getPixels()[i], b = other.getPixels()[i];
        // The differences of the four channels are added up, and slight ones are ignored: 10, 8, 5
        // and 0 make 23 and do not count, while 10, 8, 5 and 2 make 25 and do.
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
    // The first picture is of the whole dessert, so the picture at index n shows it after n bites.
    std::vector<const Image*> bitten{&drawAlone(dessert())};
    while (dessert().canEat()) {
        dessert().eat();
        bitten.push_back(&drawAlone(dessert()));
    }
    // What is eaten is drawn through the bites, and nothing of it may show after the last.
    setBitesVisible(dessert(), false);
    // The finished dessert with its bites hidden is the bare dish. Pixels that differ from it are
    // what can still be seen of the food.
    const Image& dish = drawAlone(dessert());
    std::vector<int> left;
    left.reserve(bitten.size());
    for (const Image* each : bitten) left.push_back(countDifferentPixels(*each, dish));

    // Three pictures mean at least two bites, so the one before the last, looked at below, is
    // never the untouched dessert.
    ASSERT_GE(left.size(), 3U);

    const float whole = static_cast<float>(left.front());
    // Each bite has to take away more than 3 percent of the whole: with 100000 pixels at the
    // start, over 3000 every time. A bite that only grazes the edge fails.
    for (std::size_t bite = 1; bite < left.size(); ++bite)
        EXPECT_GT(static_cast<float>(left[bite - 1] - left[bite]), whole * kShareOfABite) << "bite " << bite;
    EXPECT_GT(static_cast<float>(left[left.size() - 2]), whole * kShareOfABite) << "before the last bite";
    // A few pixels may differ at the edges, so up to half a percent is allowed and not exactly
    // none.
    EXPECT_LT(static_cast<float>(left.back()), whole * 0.005f) << "after the last bite";
}

// Juice is left out because it is drunk and not bitten. Range ends before 6, so each dessert is
// tried with recipes 1 to 5.
INSTANTIATE_TEST_SUITE_P(Bitten, EatBitesTest,
                         ::testing::Combine(::testing::Values(GameNumber::IceCream, GameNumber::ShavedIce,
                                                              GameNumber::IcePop, GameNumber::Cupcake,
                                                              GameNumber::Donut),
                                            ::testing::Range(1, 6)),
                         [](const auto& each) {
                             return format("%s_recipe%d", dessertWord(std::get<0>(each.param)),
                                           std::get<1>(each.param));
                         });

// No recipe puts jam on a cupcake, but the debug menus do.
TEST_F(EatTest, TheLastBiteOfACupcakeTakesItsJamToo) {
    constexpr int kNoticed = 50;
    constexpr int kJam = 3;
    for (const int recipe : {1, 5}) {
        serve(GameNumber::Cupcake, recipe, ModelName::Nobody, kNotChosen, kJam);
        Node& jam = *dessert().getLayout()->getSubNode("jamLayer");
        // Draws the dessert with and without its jam and counts the pixels that change, which is
        // how much jam can be seen. The jam is made visible again so that the measurement can be
        // repeated.
        const auto differenceWithoutJam = [&jam] {
            const Image& with = drawAlone(dessert());
            jam.setVisible(false);
            const int difference = countDifferentPixels(with, drawAlone(dessert()));
            jam.setVisible(true);
            return difference;
        };
        // The cream hides it until the bites come to it.
        Node& cream = *dessert().getLayout()->getSubNode("creamLayer");
        // Shows first that there is jam to be seen at all. Otherwise the check after the last bite
        // would also pass for a cupcake that never had any.
        cream.setVisible(false);
        ASSERT_GT(differenceWithoutJam(), kNoticed) << "the jam of recipe " << recipe << " under the cream";
        cream.setVisible(true);
        while (dessert().canEat()) dessert().eat();
        EXPECT_LT(differenceWithoutJam(), kNoticed) << "the jam of recipe " << recipe << " after the last bite";
    }
}

TEST(EatHeartsTest, ARecipeCountsForMoreThanTheWantedDessert) {
    // The record below is of a juice. Made for someone who wanted a donut, it earns 1 heart, and
    // for someone who wanted juice 2. A finished recipe brings 3 even though a donut was wanted,
    // and a perfect one 5.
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
    // The dessert is still being served at this moment, so a press on it must not take hold.
    player_.press(player_.centreOf(dessert().getLayout()->getSubNode("eatHitLayer")));
    EXPECT_FALSE(dessert().isTouching());
    player_.lift();

    player_.waitUntilSeen("handTip");
    // Once the hint shows, the dessert can be taken. A tap puts the hint away but neither moves
    // the dessert nor rouses the customer, and the hint has to come back by itself.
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

TEST_F(EatTest, EveryEyeOfEveryCustomerFollowsTheFinger) {
    for (int guest = 0; guest < kCustomerModelCount; ++guest) {
        serve(GameNumber::IceCream, 1, ModelName{guest});
        pickUpDessert(player_);
        for (const Vec2& offset : {Vec2{400, 250}, Vec2{400, -300}}) {
            // Aims relative to the first eye socket, up to the right and then down to the right,
            // so the eyes have to turn between the two looks.
            const Vec2 finger = customer().getBoneWorldPosition("socket1") + offset;
            player_.slideTo(finger);
            player_.wait(0.5f);
            int eyes = 0;
            // Counts the eyes by asking for bones with rising numbers until one is missing. The
            // check after the loop keeps a renamed bone from passing as a customer without eyes.
            for (; customer().findBone(format("yanzhu%d", eyes + 1)); ++eyes) {
                const Vec2 socket = customer().getBoneWorldPosition(format("socket%d", eyes + 1));
                const Vec2 gaze = customer().getBoneWorldPosition(format("yanzhu%d", eyes + 1)) - socket;
                // An eye has to have left the middle of its socket. A gaze of no length would have
                // no direction to compare below.
                EXPECT_GT(glm::length(gaze), 1) << "customer " << guest << " eye " << eyes + 1;
                // A cosine of 0.98 allows about 11 degrees between the gaze and the way from that
                // eye's own socket to the finger.
                EXPECT_GT(glm::dot(glm::normalize(gaze), glm::normalize(finger - socket)), 0.98f)
                    << "customer " << guest << " eye " << eyes + 1;
            }
            EXPECT_THAT(eyes, testing::AllOf(testing::Ge(2), testing::Le(3))) << "customer " << guest;
        }
        // The finger is lifted before the next customer is served, so that no touch is carried
        // over into the new scene.
        player_.lift();
    }
}

class EatOnANarrowScreenTest : public EatTest {
protected:
    EatOnANarrowScreenTest() : EatTest(Size{1024, 768}) {}
};

// Each dessert sets its own style of table and chair.
TEST_F(EatOnANarrowScreenTest, EveryCustomerSitsWhollyInSightOnEveryChair) {
    for (int guest = 0; guest < kCustomerModelCount; ++guest) {
        for (int kind = 1; kind <= 6; ++kind) {
            serve(GameNumber{kind}, 1, ModelName{guest});
            player_.wait(1);
            const Rect seen = Player::getPlayArea();
            // Only the left and right edges are compared, since a narrow screen cuts off at the
            // sides.
            for (const Rect& drawn : {player_.boundsOf("chair"), customer().getContentRectInWorld()}) {
                EXPECT_GE(drawn.x, seen.x) << "customer " << guest << " chair " << kind;
                EXPECT_LE(drawn.right(), seen.right()) << "customer " << guest << " chair " << kind;
            }
        }
    }
}

// A child's finger is not a pointer: one that rests by the hint's end feeds her as one at its end does, and one just
// out of that reach feeds her nothing.
TEST_F(EatTest, AFingerThatRestsByTheHintsEndFeedsHer) {
    constexpr float kJustInside = kFeedingReach - 1;
    constexpr float kJustOutside = kFeedingReach + 2;
    constexpr float kSecondsToBite = 2;
    // Each of the four sides is tried just within the reach and just beyond it, so a reach that is
    // off-centre or has the wrong size fails on at least one side.
    constexpr struct {
        Vec2 side;
        float apart;
        bool feeds;
    } kCases[] = {{{1, 0}, kJustInside, true},    {{1, 0}, kJustOutside, false}, {{-1, 0}, kJustInside, true},
                  {{-1, 0}, kJustOutside, false}, {{0, -1}, kJustInside, true},  {{0, -1}, kJustOutside, false},
                  {{0, 1}, kJustInside, true},    {{0, 1}, kJustOutside, false}};
    for (const GameNumber kind : {GameNumber::Donut, GameNumber::Juice}) {
        for (const auto& each : kCases) {
            // Served anew for each case, as bites taken in one would otherwise leave less to eat
            // in the next.
            serve(kind);
            BiteWatch bites;
            followHint(player_, pickUpDessert(player_), each.side * each.apart, bites);
            waitForTheGlide(player_, bites);
            // On its way to the far side the dessert passes the hint's end, where she may take a bite or a sip.
            const int bitten = lookAtBitesTaken();
            // Goes frame by frame, so that the watch sees every moment of the two seconds and not
            // only their end.
            for (float held = 0; held < kSecondsToBite; held += GameRun::kFrameSeconds) {
                player_.runFrame();
                bites.look(player_);
            }
            // Either sign will do: a new bite since the dessert came to rest, or the drinking
            // animation, by which juice is recognised.
            const bool fed = lookAtBitesTaken() > bitten || customer().getPlayingAnimationName() == "aniDrink2";
            EXPECT_EQ(fed, each.feeds) << dessertWord(kind) << " " << each.apart
                                       << " points from the hint's end along (" << each.side.x << ", " << each.side.y
                                       << ")";
            player_.lift();
        }
    }
}

TEST_F(EatTest, DrinkingStopsAwayFromTheMouthAndTheEmptyGlassLeavesTheFinger) {
    serve(GameNumber::Juice);
    BiteWatch sips;
    followHint(player_, pickUpDessert(player_), {0, 0}, sips);
    player_.wait(0.3f);
    const Vec2 atMouth = player_.getFinger();
    EXPECT_EQ(customer().getPlayingAnimationName(), "aniDrink2");
    player_.slideTo(atMouth + Vec2{400, 0});
    // Long enough to show that the glass does not go on emptying while it is away from the mouth.
    player_.wait(15);
    EXPECT_EQ(customer().getPlayingAnimationName(), "aniEat1");
    EXPECT_TRUE(dessert().canEat());

    player_.slideTo(atMouth);
    player_.waitUntilSeen("next");
    // The finger is still down here, so the glass went back to the table by itself once it was
    // empty.
    EXPECT_NEAR(glm::length(dessert().getPosition()), 0, 0.01f);
}

TEST_F(EatTest, ATapEndsTheCelebrationOnceAndTheCounterCountsTheHeartsIn) {
    serve(GameNumber::IcePop);
    const int hearts = gameManager().getHeartNum();
    // Marks today as already counted, which is why dayCount stays at 0 at the end although a meal
    // is finished.
    Settings::instance().setBool(QoUtils::getSystemYMD() + "Passed", true);
    BiteWatch bites;
    followHint(player_, pickUpDessert(player_), {0, 0}, bites);
    feedCustomer(player_, bites);
    player_.waitUntilSeen("next");
    player_.lift();
    player_.wait(8);

    // Only the first tap may end the celebration. If each of the three counted, the hearts would
    // be given more than once and the sum would not be just two higher.
    for (int taps = 0; taps < 3; ++taps) {
        player_.tapAt(lookAtMouth());
        player_.wait(0.3f);
    }
    const auto& counter = dynamic_cast<Label&>(player_.look("heart/num"));
    EXPECT_EQ(order().state, ModelInfo::State::Served);
    // The label still shows the old number right after the taps and reaches the new one only
    // later, so the two checks need the wait between them.
    EXPECT_EQ(counter.getString(), std::to_string(hearts));
    player_.wait(2.5f);
    EXPECT_EQ(counter.getString(), std::to_string(hearts + 2));
    EXPECT_EQ(gameManager().getHeartNum(), hearts + 2);
    EXPECT_EQ(Settings::instance().getInt("dayCount"), 0);
}

TEST_F(EatTest, TheCelebrationRepeatsTheBallsOfAnIceCream) {
    MiniGameInfo record;
    record.gameNumber = GameNumber::IceCream;
    // Two groups of balls, which the effect strings together as 2, 5, 8 and then starts again
    // until its six waves are filled.
    record.p910FruitList = {{2, 5}, {8}};
    Node& scene = startEmptyScene();
    scene.addChild(createEatEffect(record));

    int wave = 0;
    for (const int fruit : {2, 5, 8, 2, 5, 8})
        EXPECT_EQ(pictureOf(format("wave%d", ++wave)),
                  format("game/step_eat/effect/iceream/iceream_bg%02d.png", fruit));
    // Children count from 0 and the pictures from 1, so the child at index 1 shows the picture
    // ending in _2.
    EXPECT_EQ(pictureOf(player_.look("ball3/balls").getChildren()[1].get()),
              "game/step_eat/effect/iceream/ball5_2.png");
    EXPECT_EQ(pictureOf(player_.look("ball6/balls").getChildren()[2].get()),
              "game/step_eat/effect/iceream/ball8_3.png");
}

}
}
