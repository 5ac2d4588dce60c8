/*
 * Checks juice and ice pops by the colours that really reach the screen, and by the record in
 * miniGame(). show puts one dessert at a time on an empty stage, and the dessert reads the record
 * as it is created, so a test that wants a filled cup sets the record first. Heights are measured
 * from the dessert's foot and turned into screen pixels by pick. isJuiceAt builds on that to tell
 * which flavour lies at a height, which makes rising, drinking and biting visible.
 */
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/desserts/IcepopLayer.h"
#include "app/desserts/JuiceLayer.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "tests/app/GameTest.h"

namespace pellora {
namespace {

constexpr int kStrawberry = 1;
constexpr int kKiwi = 3;
constexpr int kGrape = 8;

class LiquidDessertTest : public GameTest {
protected:
    LiquidDessertTest() : stage_(startEmptyScene()) {}

    template <class Dessert>
    Dessert& show(int cup = 1) {
        // The dessert shown before goes first; otherwise both would stand in the same place and
        // the colours read could be those of the old one.
        if (dessert_) dessert_->removeFromParent();
        Dessert* dessert = Dessert::create(cup);
        dessert->setPosition({500, 100});
        stage_.addChild(dessert_ = dessert);
        return *dessert;
    }

    /// What the screen shows `height` above the dessert's foot.
    Rgba lookAt(float height, float x = 0) { return pick(player_.drawScreen(), height, x); }

    Rgba pick(const Image* screen, float height, float x) const {
        const Vec2 point = dessert_->convertToWorldSpace({x, height});
        // World points count upwards from the bottom and image rows downwards from the top: on a
        // screen 768 high, y = 100 is row 668.
        return screen->getPixel(static_cast<int>(point.x), screen->getHeight() - static_cast<int>(point.y));
    }

    /// Whether enough of a row of points there has that flavour's colour: chips and paint hide some.
    bool isJuiceAt(float height, int flavour) {
        const Color juice = DessertBase::getJuiceMixColor({flavour});
        const Image* screen = player_.drawScreen();
        int matches = 0;
        // Nine points from -40 to 40, of which three must match. The differences in red, green and
        // blue are added up and must stay below 45, so 20 + 10 + 14 still counts and 15 + 15 + 15
        // does not.
        for (float x = -40; x <= 40; x += 10) {
            const Rgba seen = pick(screen, height, x);
            matches += std::abs(seen.r - juice.r) + std::abs(seen.g - juice.g) + std::abs(seen.b - juice.b) < 45;
        }
        return matches >= 3;
    }

    Node& part(const char* name) { return *dessert_->getLayout()->getSubNode(name); }

    Node& stage_;
    RefPtr<DessertBase> dessert_;
};

TEST_F(LiquidDessertTest, JuiceRisesLayerByLayerAndStaysInsideTheGlass) {
    JuiceLayer& glass = show<JuiceLayer>();
    // A point at the side of the glass, read before any juice is in. The same colour afterwards
    // shows that nothing is drawn outside the glass there.
    const Rgba beside = lookAt(80, 112);
    EXPECT_FALSE(glass.canEat());

    EXPECT_EQ(glass.dropJuice({kStrawberry}, true), 2);
    player_.wait(0.3f);
    // Not there after 0.3 s but there after 1.1 s: the juice has to climb and not appear at once.
    EXPECT_FALSE(isJuiceAt(100, kStrawberry));
    player_.wait(0.8f);
    EXPECT_TRUE(isJuiceAt(100, kStrawberry));
    EXPECT_EQ(lookAt(80, 112), beside);

    glass.dropJuice({kKiwi}, true);
    player_.wait(1);
    EXPECT_FALSE(isJuiceAt(190, kKiwi));
    player_.wait(1.1f);
    EXPECT_TRUE(isJuiceAt(190, kKiwi));
    EXPECT_TRUE(isJuiceAt(70, kStrawberry));

    glass.dropJuice({kGrape, kKiwi}, true);
    // The glass is full with three layers, so a fourth is refused, returns 0 and stays out of the
    // record.
    EXPECT_EQ(glass.dropJuice({kGrape}, true), 0);
    EXPECT_EQ(miniGame().p912JuiceList, (std::vector<IdList>{{kStrawberry}, {kKiwi}, {kGrape, kKiwi}}));
}

TEST_F(LiquidDessertTest, EveryCupShowsItsRecordOnTheFirstFrame) {
    const std::vector<IdList> layers{{kStrawberry}, {kKiwi}, {kGrape}};
    miniGame().p912JuiceList = layers;
    for (int cup = 1; cup <= 6; ++cup) {
        SCOPED_TRACE(cup);
        EXPECT_FALSE(show<JuiceLayer>(cup).canDropJuice());
        // Read without any wait after show, so a cup built from a record has to be full at once
        // and not play its filling.
        EXPECT_TRUE(isJuiceAt(112, kStrawberry));
        EXPECT_TRUE(isJuiceAt(290, kGrape));

        miniGame().p914Frozen = false;
        show<IcepopLayer>(cup);
        EXPECT_TRUE(isJuiceAt(310, kGrape));
        miniGame().p914Frozen = true;
        show<IcepopLayer>(cup);
        // The frozen pop shows its layers the other way up: strawberry, the first one poured, is
        // now high at 360, where before freezing grape was the upper layer.
        EXPECT_TRUE(isJuiceAt(360, kStrawberry));
        EXPECT_FALSE(part("cupA").isVisible());
    }
    EXPECT_EQ(miniGame().p912JuiceList, layers);
}

TEST_F(LiquidDessertTest, TakesThreePiecesOfFruit) {
    JuiceLayer& glass = show<JuiceLayer>();
    for (const int fruit : {4, 2, 4, 7}) {
        // The test's own reference keeps the piece alive after it has left the stage, so that its
        // parent can still be asked for.
        const RefPtr<QoSprite> piece = QoSprite::create(format("game/fruit/fruit%d.png", fruit));
        stage_.addChild(piece, 0, fruit);
        player_.wait(glass.dropFruit(piece, true) + 0.1f);
        // True of the fourth piece as well: it is not recorded, yet it must not stay behind on the
        // stage.
        EXPECT_EQ(piece->getParent(), nullptr);
    }
    EXPECT_EQ(miniGame().p912FruitIDs, (IdList{4, 2, 4}));
    EXPECT_TRUE(Player::sees("fruitpos3"));
    EXPECT_EQ(glass.getLayout()->getSubSprite("fruitpos2")->getSpriteFileName(), "game/fruit/fruit2.png");
}

TEST_F(LiquidDessertTest, IsDrunkFromTheTopAndTheLastDropsGoWithASip) {
    miniGame().p912JuiceList = {{kStrawberry}, {kKiwi}, {kGrape}};
    JuiceLayer& glass = show<JuiceLayer>();
    const auto drinkDownTo = [&](float depth) {
        // The saved position is the level of an empty glass. Sipping lowers the mask towards it,
        // so a smaller depth means less juice left.
        const float empty = glass.getLayout()->getSubLayer("waveMaskLayer")->getSavedPosition().y;
        glass.eat();
        player_.waitUntil("the sip", [&] { return part("waveMaskLayer").getPositionY() < empty + depth; });
        glass.stopEat();
        player_.wait(1);
    };

    drinkDownTo(90);
    EXPECT_FALSE(isJuiceAt(190, kKiwi));
    EXPECT_TRUE(isJuiceAt(70, kStrawberry));
    // At less than 50 above empty there is still something to drink. Below 30 the rest goes with
    // the sip, and the fruit disappears with it.
    drinkDownTo(50);
    EXPECT_TRUE(glass.canEat());
    drinkDownTo(30);
    EXPECT_FALSE(glass.canEat());
    EXPECT_FALSE(part("fruit").isVisible());
}

TEST_F(LiquidDessertTest, BitesLeaveOnlyTheStick) {
    MiniGameInfo& record = miniGame();
    record.p912JuiceList = {{kStrawberry}, {kKiwi}, {kGrape}};
    record.p914Frozen = true;
    record.p902JamID = 3;
    record.currentModule = GameNumber::Eat;
    IcepopLayer& pop = show<IcepopLayer>(2);
    // The background, read well above the pop. A later point with this same colour has nothing of
    // the pop in front of it.
    const Rgba air = lookAt(600);
    EXPECT_EQ(pop.getLayout()->getSubSprite("jam")->getSpriteFileName(), "game/step_jammachine/p004/jam3B.png");
    EXPECT_NE(lookAt(400), air);

    pop.eat();
    // One bite clears the top while the grape layer lower down is untouched.
    EXPECT_EQ(lookAt(400), air);
    EXPECT_TRUE(isJuiceAt(180, kGrape));

    while (pop.canEat()) pop.eat();
    // At 40 to the side the ice is gone, but on the middle line something is left at three
    // heights: the stick.
    EXPECT_EQ(lookAt(180, 40), air);
    for (const float height : {90.f, 128.f, 260.f}) EXPECT_NE(lookAt(height), air) << height;
}

}
}
