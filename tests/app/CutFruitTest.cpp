/*
 * Tests fruit cutting at three levels: the geometry that splits one polygon, the physics of
 * FruitSlicer with board and fruits, and the played scene. The lower levels use area and mass to
 * prove that nothing is lost, since a cut must divide a fruit without changing its total.
 * FruitSlicerTest steps the slicer by hand, while CutFruitTest touches the screen and reads the
 * pieces as children of "fruitLayer". Both random tests use fixed seeds, so a failure can be
 * repeated.
 */
#include <box2d/b2_body.h>
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/steps/FruitSlicer.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/View.h"
#include "tests/app/GameTest.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFruitCount = 8;

// With a density of 1 the mass of a shape equals its area. A side without fixtures gives 0.
float areaOf(const std::vector<slicing::SliceFixture>& side) {
    return std::accumulate(side.begin(), side.end(), 0.f, [](float sum, const slicing::SliceFixture& fixture) {
        b2MassData data;
        fixture.shape.ComputeMass(&data, 1);
        return sum + data.mass;
    });
}

TEST(FixtureSlicingTest, TheSidesShareTheAreaOfAnOctagon) {
    // A square of 4 by 4 without its corners, around (10, 0), on a body that has made a quarter turn.
    const b2Vec2 corners[] = {{-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}};
    b2PolygonShape octagon;
    octagon.Set(corners, std::size(corners));
    b2World world({0, 0});
    b2BodyDef definition;
    definition.position = {10, 0};
    // The swipes are given in world coordinates and the corners in the body's own, so position and
    // turn both have to be taken into account. A quarter turn maps this octagon onto itself, which
    // keeps the expected areas easy to work out.
    definition.angle = kPi / 2;
    const b2Fixture* fixture = world.CreateBody(&definition)->CreateFixture(&octagon, 1);

    const struct {
        const char* name;
        b2Vec2 start, end;
        // The area expected in sides[0], on the left as one looks along the swipe. The octagon has
        // 16 - 4 * 0.5 = 14. Above y = 1 lies a strip 1 high that narrows from 4 to 2, which makes
        // 3. A swipe running backwards has its left side below it.
        float left;
    } kCases[] = {
        {"through the middle", {5, 0}, {15, 0}, 7},
        {"through two corners", {5, 1}, {15, 1}, 3},
        {"backwards", {15, 0.5f}, {5, 0.5f}, 9},
        {"one corner off, which leaves nine", {9, 2.5f}, {13, 0.5f}, 0.5f},
        {"along an edge", {5, 2}, {15, 2}, 0},
        {"past it", {5, -3}, {15, -3}, 14},
        {"ending inside, which is no cut", {5, -1.9f}, {10, -1.9f}, 14},
    };
    for (const auto& [name, start, end, left] : kCases) {
        SCOPED_TRACE(name);
        slicing::Sides sides;
        slicing::sliceFixture(*fixture, start, end, sides);
        // Holds for misses as well: an uncut fixture goes whole to one of the sides and is not
        // dropped.
        EXPECT_NEAR(areaOf(sides[0]) + areaOf(sides[1]), 14, 0.01);
        EXPECT_NEAR(areaOf(sides[0]), left, 0.01);
    }
}

/// The physics alone, with the game's board and fruits.
class FruitSlicerTest : public GameTest {
protected:
    FruitSlicerTest() {
        startEmptyScene();
        layout_ = QoLayerJson::create("game/json/step_p907_cutfruit.json");
        layout_->getSubSprite("cutboard")->restoreSavedPosition();
        slicer_.emplace().addBoard(layout_->getSubSprite("cutboard"));
    }

    static std::string pictureOf(int fruitId) { return format("game/step_cutfruit/fruit/fruit%d.png", fruitId); }
    // Replaces the fruit on the board. The slicer lets go of the old one before pieces_ drops its
    // nodes, and the new fruit gets its parent before addFruit, because the pieces of a cut become
    // children of that same parent.
    void bring(int fruitId) {
        slicer_->removeFruit();
        pieces_ = make<Node>();
        Node* fruit = make<Node>();
        fruit->setPosition(layout_->getSubNode("fruitEnd")->getPosition());
        pieces_->addChild(fruit);
        slicer_->addFruit(fruit, fruitId, pictureOf(fruitId));
    }
    void runFrames(int count) {
        while (count-- > 0) slicer_->step(GameRun::kFrameSeconds);
    }
    std::vector<b2Body*> getBodies() {
        std::vector<b2Body*> bodies;
        for (b2Body* body = slicer_->getWorld().GetBodyList(); body; body = body->GetNext()) {
            // The board is not a dynamic body, so what remains are the fruit and its pieces.
            if (body->GetType() == b2_dynamicBody) bodies.push_back(body);
        }
        return bodies;
    }
    float getMass() {
        float mass = 0;
        for (const b2Body* body : getBodies()) mass += body->GetMass();
        return mass;
    }

    RefPtr<QoLayerJson> layout_;
    RefPtr<Node> pieces_;
    // Declared last and therefore destroyed first, while the layout and the pieces are still
    // there.
    std::optional<FruitSlicer> slicer_;
};

TEST_F(FruitSlicerTest, EveryWholeFruitComesToRestUprightOnTheBoard) {
    const Vec2 board = layout_->getSubSprite("cutboard")->getPosition();
    for (int fruitId = 1; fruitId <= kFruitCount; ++fruitId) {
        SCOPED_TRACE(fruitId);
        bring(fruitId);
        runFrames(4 * 60);
        const Node& fruit = *pieces_->getChildren().front();
        // Asleep means that the fruit has really come to rest within the 240 frames, and is not
        // just passing through an upright position.
        EXPECT_FALSE(getBodies().front()->IsAwake());
        EXPECT_NEAR(fruit.getRotation(), 0, 5);
        EXPECT_NEAR(getBodies().front()->GetWorldCenter().x * FruitSlicer::kPointsPerMetre, board.x, 40);
        EXPECT_NEAR(fruit.getPositionY(), board.y, 25);
    }
}

TEST_F(FruitSlicerTest, ASwipeCutsOnceItHasGoneRightThroughAndPushesBothPiecesItsWay) {
    bring(2);
    const float whole = getMass();
    const Vec2 left{300, 350}, inside{680, 350}, right{1060, 350};
    EXPECT_THAT(slicer_->testRayCast(inside, right), IsEmpty()) << "began inside";
    EXPECT_THAT(slicer_->testRayCast(left, left), IsEmpty()) << "has no length";
    EXPECT_THAT(slicer_->testRayCast({300, 100}, {1060, 140}), IsEmpty()) << "crosses only the board";
    // The way in is remembered and not cut yet. Of the four calls so far only this one leaves an
    // entry point.
    EXPECT_THAT(slicer_->testRayCast(left, inside), IsEmpty()) << "is still inside";
    EXPECT_THAT(slicer_->getEntryPoints(), ElementsAre(left));

    const auto cuts = slicer_->testRayCast(inside, right);
    ASSERT_EQ(cuts.size(), 1u);
    // This call began inside the fruit, yet the cut starts at left, where the swipe began in the
    // call before. The unfinished swipe is carried on from one call to the next.
    EXPECT_EQ(cuts[0].start, left);
    EXPECT_EQ(cuts[0].end, right);
    EXPECT_THAT(slicer_->getEntryPoints(), IsEmpty());
    EXPECT_THAT(slicer_->getExitPoints(), IsEmpty());
    EXPECT_EQ(pieces_->getChildrenCount(), 2u);
    EXPECT_NEAR(getMass(), whole, 0.1);
    runFrames(1);
    // Both pieces move along the swipe at about 8.3 and are not pushed apart to opposite sides.
    for (const b2Body* piece : getBodies()) EXPECT_NEAR(piece->GetLinearVelocity().x, 500.f / 60, 1);
}

TEST_F(FruitSlicerTest, ThousandsOfRandomSwipesLeaveOnlySoundPieces) {
    constexpr int kRounds = 64;
    constexpr int kSwipesPerRound = 80;
    Random random(907);
    // Half of the swipes run through two corners of a piece, which is where slivers and flat polygons come from.
    const auto drawSwipe = [&]() -> std::pair<Vec2, Vec2> {
        const auto anywhere = [&] { return Vec2{random.between(170.f, 1193.f), random.between(0.f, 600.f)}; };
        const std::vector<b2Body*> bodies = getBodies();
        // The check for an empty list has to come first, because the next line takes a remainder
        // by its size.
        if (bodies.empty() || random.between(0, 1) == 0) return {anywhere(), anywhere()};
        const b2Body* body = bodies[random.next() % bodies.size()];
        const auto& polygon = *static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
        const auto corner = [&] {
            const b2Vec2 metres = body->GetWorldPoint(polygon.m_vertices[random.between(0, polygon.m_count - 1)]);
            return Vec2{metres.x, metres.y} * FruitSlicer::kPointsPerMetre;
        };
        // Both may be the same corner. The swipe then has no length, which the slicer has to put
        // up with too.
        const Vec2 a = corner(), b = corner();
        // Lengthened by three times the distance at both ends, so that it starts and ends well
        // outside: corners at 0 and 1 give a swipe from -3 to 4.
        return {a + (a - b) * 3.f, b + (b - a) * 3.f};
    };

    int cuts = 0;
    for (int round = 0; round < kRounds; ++round) {
        bring(round % kFruitCount + 1);
        const float whole = getMass();
        for (int swipe = 0; swipe < kSwipesPerRound; ++swipe) {
            const auto [from, to] = drawSwipe();
            // Otherwise a fruit that the last swipe entered but did not leave would be cut from
            // that old entry point.
            slicer_->forgetSwipe();
            slicer_->testRayCast(from, (from + to) / 2.f);
            // Up to two frames pass between the halves of the swipe, so pieces may move away after
            // they have been entered.
            runFrames(random.between(0, 2));
            cuts += static_cast<int>(slicer_->testRayCast(from, to).size());
        }
        SCOPED_TRACE(round);
        // Each body must have its node and each node its body, however many pieces have been cut
        // or dropped.
        EXPECT_EQ(getBodies().size(), pieces_->getChildrenCount());
        EXPECT_LT(getMass(), whole + 0.1f);
        // Pieces too small to keep may disappear, but together they must not cost more than a
        // quarter of the fruit.
        EXPECT_GT(getMass(), whole * 0.75f);
        for (const b2Body* piece : getBodies()) EXPECT_GE(piece->GetMass(), 0.5f);
    }
    // Makes sure that the 64 * 80 = 5120 swipes really cut often enough for the checks above to
    // mean something.
    EXPECT_GT(cuts, 1500);
}

class CutFruitTest : public GameTest {
protected:
    void start(const IdList& fruits) {
        plan_.gameNumber = GameNumber::Juice;
        plan_.p906FruitInfo = fruits;
        startModule(GameNumber::CutFruit, plan_);
    }
    /// Answers its picture.
    std::string waitForWholeFruit() {
        // One child means that the fruit has not been cut. The further 1.5 seconds give it time to
        // land before a swipe.
        player_.waitUntil("a whole fruit", [] { return getPieceCount() == 1; });
        player_.wait(1.5f);
        const RefPtr<Node> picture = player_.look("fruitLayer").getChildren().front()->getChildren().front();
        return dynamic_cast<QoSprite&>(*picture).getSpriteFileName();
    }
    static size_t getPieceCount() {
        const Node* layer = Thing("fruitLayer").find();
        // The layer is missing once another scene is on, and that counts as no pieces.
        return layer ? layer->getChildrenCount() : 0;
    }
    Vec2 overBoard(Vec2 offset) { return player_.centreOf("cutboard") + offset; }
    void cutDown() { player_.swipe(overBoard({0, 520}), overBoard({0, -60})); }
    static bool isCutting() { return miniGame().currentModule == GameNumber::CutFruit; }

    Plan plan_;
};

TEST_F(CutFruitTest, ThePlayCutsEveryFruitAndLeavesTheRecordAlone) {
    const IdList fruits{1, 2, 3, 4, 5, 6, 7, 8};
    start(fruits);
    playModule(player_, plan_);
    EXPECT_EQ(miniGame().currentModule, GameNumber::Juicer);
    // Cutting uses up the fruits on the screen, but not the list of what was chosen.
    EXPECT_EQ(miniGame().p906FruitInfo, fruits);
}

TEST_F(CutFruitTest, NextComesWithTheFirstCutOfEachFruitAndTheTipOnlyBeforeTheVeryFirst) {
    start({7, 4});
    EXPECT_EQ(waitForWholeFruit(), "game/step_cutfruit/fruit/fruit7.png");
    player_.waitUntilSeen("hand");
    player_.wait(0.7f);
    player_.shot("tip");
    // Passes 400 points to the left of the board's centre and hits nothing. Even so it ends the
    // tip for good, while "next" stays away until a fruit has been cut.
    player_.swipe(overBoard({-400, 500}), overBoard({-400, 100}));
    EXPECT_FALSE(Player::sees("hand"));
    EXPECT_FALSE(Player::canTouch("next"));

    cutDown();
    player_.waitUntilTouchable("next");
    player_.tap("next");
    EXPECT_EQ(waitForWholeFruit(), "game/step_cutfruit/fruit/fruit4.png");
    EXPECT_FALSE(Player::canTouch("next"));
    player_.wait(5);
    EXPECT_FALSE(Player::sees("hand"));
}

TEST_F(CutFruitTest, WithoutAChoiceUpToFourDifferentFruitsCome) {
    start({});
    std::set<std::string> seen;
    while (isCutting()) {
        // insert answers false for a picture seen before, so a fruit that came twice stops the
        // test here.
        ASSERT_TRUE(seen.insert(waitForWholeFruit()).second);
        cutDown();
        player_.tap("next");
        player_.wait(2.1f);
    }
    EXPECT_LE(seen.size(), 4u);
    EXPECT_TRUE(miniGame().p906FruitInfo.empty());
}

TEST_F(CutFruitTest, WildSwipingAloneAlwaysFinishesAllEightFruits) {
    constexpr int kLeastSwipes = 3000;
    constexpr int kPatience = 2000;
    Random random(18);
    const auto anywhere = [&] {
        return View::instance().getWinSize().center() + Vec2{random.between(-480, 480), random.between(-350, 170)};
    };
    // The inner loop does the counting. A new game starts until 3000 swipes have been made in all,
    // and a game under way is played to its end.
    for (int swipes = 0; swipes < kLeastSwipes;) {
        start({1, 2, 3, 4, 5, 6, 7, 8});
        waitForWholeFruit();
        size_t mostPieces = 0;
        // The limit is fixed when a game starts: one that begins at swipe 1200 may go on until
        // 3200. If it runs out, the scene is still cutting and the check for the juicer fails.
        for (const int limit = swipes + kPatience; swipes < limit && isCutting(); ++swipes) {
            const Vec2 from = anywhere();
            const float speed = random.between(1000.f, 9000.f);
            player_.press(from);
            player_.slideTo(anywhere(), speed);
            // Out and back in one touch, so the second stroke meets pieces that the first has only
            // just cut.
            player_.slideTo(from, speed);
            player_.lift();
            mostPieces = std::max(mostPieces, getPieceCount());
            ASSERT_LE(Player::lookFor([](Node& node) { return node.getName() == "splash"; }).size(), 5u);
        }
        ASSERT_EQ(miniGame().currentModule, GameNumber::Juicer);
        // An exact match: each game must reach 21 pieces at some point and must not go beyond
        // them.
        EXPECT_EQ(mostPieces, 21u);
    }
}

}
}
