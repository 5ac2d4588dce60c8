/*
 * Checks four visual nodes (particle emitters, progress displays, parallax layers and motion
 * streaks) from the outside. A test builds a node, often from a picture or plist it has just
 * written, adds it to the scene, advances time with `step` or `wait`, then looks at pixels,
 * positions, lifetimes or logged lines. Files have to be written before `create` reads them. Weak
 * pointers are used where a node is expected to remove itself, so they can be tested after it has
 * gone. The fixtures hold the shared set-up, with values plain enough to work out expected results
 * by hand.
 */
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressNode.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ParticleList.h"
#include "tests/support/Pixels.h"

namespace pellora {
namespace {

class ParticleTest : public EngineTest {
protected:
    /// Red squares of 10 x 10 that do not fade, emitted at (100, 100).
    ParticleSystem* addEmitter(const std::vector<std::pair<const char*, float>>& numbers) {
        // One fixed colour and no fading let tests compare pixels exactly. No size is given here,
        // so the particle takes the width of the 10 pixel picture. Entries in `numbers` are
        // applied afterwards and replace a default with the same key.
        std::map<std::string, std::string> elements = {{"colors", "<array><string>#ff0000</string></array>"},
                                                       {"fadeOut", "<real>0</real>"}};
        for (const auto& [key, number] : numbers) elements[key] = format("<real>%g</real>", number);
        assets_.write("particles/test.plist", particleList("dot.png", elements));
        writePicture("particles/dot.png", 10, 10);

        ParticleSystem* emitter = add(ParticleSystem::create("particles/test.plist"));
        emitter->setPosition({100, 100});
        return emitter;
    }
};

TEST_F(ParticleTest, EmitsItsBurstAndItsRateThenRemovesItselfWhenTheLastHasDied) {
    // The burst gives 5 and the rate adds 21 * 0.5 = 10.5, of which 10 become whole particles: 15
    // in all. None has reached its life of 1 second at 0.9, so all are still counted.
    const WeakPtr<ParticleSystem> emitter = addEmitter({{"burst", 5}, {"rate", 21}, {"duration", 0.5f}, {"life", 1}});
    emitter->setAutoRemoveOnFinish(true);
    // Draws from a copy, so the shared generator does not advance. The last check then shows that
    // the emitter took no numbers from the sequence the game uses.
    const auto nextOfTheGame = Random(Random::shared()).next();

    wait(0.9f);
    EXPECT_EQ(emitter->getParticleCount(), 15u);
    // At 1.3 seconds the burst is dead and emission is over, but particles from near the end of
    // the 0.5 second emission are still alive and must keep the emitter. By 1.6 seconds they have
    // died too.
    wait(0.4f);
    ASSERT_TRUE(emitter);
    wait(0.3f);
    EXPECT_FALSE(emitter);
    EXPECT_EQ(Random::shared().next(), nextOfTheGame);
}

TEST_F(ParticleTest, AStoppedEmitterLetsItsParticlesFinishAndCanStartAgain) {
    const WeakPtr<ParticleSystem> emitter = addEmitter({{"burst", 3}, {"rate", 60}, {"duration", -1}, {"life", 0.5f}});
    // Stopped before its first step, the emitter must not release its burst: those particles would
    // live 0.5 seconds and still make it active after 0.1.
    emitter->stopSystem();
    wait(0.1f);
    EXPECT_FALSE(emitter->isActive());

    emitter->resetSystem();
    emitter->removeFromParent();
    add(emitter.get());
    // Far longer than a particle's life of 0.5 seconds. Being active 0.4 seconds after the stop
    // therefore proves that the duration of -1 kept emission going, even though the node left the
    // scene and came back.
    wait(10);
    emitter->stopSystem();
    wait(0.4f);
    EXPECT_TRUE(emitter->isActive());
    wait(0.2f);
    EXPECT_FALSE(emitter->isActive());

    // Turned on after the emitter has already finished, which must still lead to its removal on
    // the next step.
    emitter->setAutoRemoveOnFinish(true);
    step();
    EXPECT_FALSE(emitter);
}

TEST_F(ParticleTest, AParticleFliesFallsGrowsAndFades) {
    addEmitter(
        {{"burst", 1}, {"life", 2}, {"angle", 0}, {"speed", 200}, {"gravityY", 100}, {"endScale", 7}, {"fadeIn", 1}});
    // The particle is now about one second old, half its life. It has flown to x = 100 + 200 and y
    // = 100 + 100 / 2, which is (300, 150). Its scale is halfway from 1 to 7, so 4, making it 40
    // wide: 17 from the centre is inside and 23 outside. The fade-in spans the whole life, hence
    // red at 128.
    step(61);
    EXPECT_THAT(pixelAt({300 - 17, 150 - 17}), IsNear({128, 0, 0, 255}));
    EXPECT_THAT(pixelAt({300 + 17, 150 + 17}), IsNear({128, 0, 0, 255}));
    EXPECT_EQ(pixelAt({300 + 23, 150}), kBlackPixel);
}

TEST_F(ParticleTest, FreeParticlesStayBehindAndGroupedOnesComeAlong) {
    ParticleSystem* emitter = addEmitter({{"burst", 1}});
    // With the emitter turned and enlarged, a mistake in converting between its space and the
    // scene's would put the particle in the wrong place.
    emitter->setScale(2);
    emitter->setRotation(90);
    step();
    emitter->setPosition({300, 100});
    step();
    EXPECT_EQ(pixelAt({100, 100}), kRedPixel);

    // The particle is 200 to the left of the emitter at this point. Once grouped it keeps that
    // offset, so moving the emitter up by 100 takes it from (100, 100) to (100, 200).
    emitter->setPositionType(ParticleSystem::PositionType::Grouped);
    emitter->setPosition({300, 200});
    step();
    EXPECT_EQ(pixelAt({100, 200}), kRedPixel);
}

/// An emitter of dots whose one key is given as the element `value`, or left out when that is empty.
std::string dotsWith(const char* key, const char* value) {
    return particleList("dot.png", {{key, value}});
}

TEST_F(ParticleTest, AFileThatCannotBeReadGivesAnEmptyEmitterThatNamesItAndEndsItself) {
    // The picture exists, so cases about other keys cannot fail merely for want of it.
    writePicture("particles/dot.png", 10, 10);
    const std::string whole = dotsWith("burst", "<integer>5</integer>");
    // Cases built on `whole` spoil only the file itself, while the others spoil one key of a
    // readable plist. The value 2147483648 is one more than a signed 32-bit integer can hold.
    const Damage damages[] = {
        {"removed", std::nullopt},
        {"a folder in its place", std::nullopt, true},
        {"empty", ""},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {.name = "too big by a byte", .bytes = whole, .tooBig = true},
        {"without a picture", dotsWith("picture", "")},
        {"a picture that is a number", dotsWith("picture", "<integer>5</integer>")},
        {"a picture named by its absolute path", particleList(assets_.path("particles/dot.png"))},
        {"a picture outside the install", particleList(writePictureOutside("particles", "outside.png"))},
        {"a count that is text", dotsWith("burst", "<string>many</string>")},
        {"a range of text", dotsWith("life", "<array><string>a</string><string>b</string></array>")},
        {"a range of three", dotsWith("speed", "<array><real>1</real><real>2</real><real>3</real></array>")},
        {"colours that are no list", dotsWith("colors", "<string>#ff0000</string>")},
        {"a colour that is no colour", dotsWith("colors", "<array><string>red</string></array>")},
        {"a burst of 2^31", dotsWith("burst", "<integer>2147483648</integer>")},
        {"a rate of 2^31", dotsWith("rate", "<integer>2147483648</integer>")},
        {"a size of 2^31", dotsWith("size", "<array><integer>1</integer><integer>2147483648</integer></array>")},
        {"a life of no number", dotsWith("life", "<real>nan</real>")},
        {"a negative life", dotsWith("life", "<real>-1</real>")},
        {"an endless life", dotsWith("life", "<real>inf</real>")},
    };
    for (size_t i = 0; i < std::size(damages); ++i) {
        const Damage& damage = damages[i];
        SCOPED_TRACE(damage.name);
        // A name of its own for each case keeps the log counts apart, since the log is not cleared
        // inside this loop.
        const std::string file = format("particles/damaged%zu.plist", i);
        damage.putAt(assets_, file);

        ParticleSystem* made = ParticleSystem::create(file);
        ASSERT_NE(made, nullptr);
        const WeakPtr<ParticleSystem> emitter = add(made);
        emitter->setAutoRemoveOnFinish(true);
        // Restarting an empty emitter must neither log the problem a second time nor keep it from
        // removing itself.
        emitter->resetSystem();
        EXPECT_EQ(countLogged(file), 1);
        step();
        EXPECT_FALSE(emitter);
    }
}

TEST_F(ParticleTest, AKeyThatTheBuilderAlwaysWritesIsRequiredAndNamed) {
    writePicture("particles/dot.png", 10, 10);
    const std::pair<const char*, const char*> kCases[] = {
        {"burst", "burst: missing"},
        {"rate", "rate: missing"},
        {"speed", "speed: missing"},
        {"fadeOut", "fadeOut: missing"},
        {"colors", "colors: not a list of colours"},
        {"additive", "additive: not true or false"},
    };
    for (const auto& [key, problem] : kCases) {
        // The same file name serves every case, so earlier lines would spoil the count of 1.
        log_.clear();
        assets_.write("particles/lacking.plist", dotsWith(key, ""));
        EXPECT_FALSE(add(ParticleSystem::create("particles/lacking.plist"))->isActive()) << key;
        EXPECT_EQ(countBroken("plist", std::string("particles/lacking.plist (") + problem + ")"), 1) << key;
    }

    // Only the size may be left out: its default is the picture's width.
    log_.clear();
    assets_.write("particles/sized.plist", particleList("dot.png", {{"burst", "<integer>1</integer>"}}));
    EXPECT_TRUE(add(ParticleSystem::create("particles/sized.plist"))->isActive());
    EXPECT_EQ(countLogged("particles/sized.plist"), 0);
}

TEST_F(ParticleTest, AFileWhosePictureIsMissingNamesBoth) {
    assets_.write("particles/blind.plist", particleList("gone.png"));
    const WeakPtr<ParticleSystem> emitter = add(ParticleSystem::create("particles/blind.plist"));
    EXPECT_FALSE(emitter->isActive());
    EXPECT_EQ(countLogged("particles/blind.plist"), 1);
    EXPECT_EQ(countLogged("particles/gone.png"), 1);
}

TEST_F(ParticleTest, AnEmptyEmitterThatFliesStaysUntilItsFlightIsOver) {
    // No such file is written, so this emitter is empty and finished from the start. Only the
    // running action can delay its removal; were it removed early, `landed` would stay false.
    const WeakPtr<ParticleSystem> emitter = add(ParticleSystem::create("particles/absent.plist"));
    emitter->setAutoRemoveOnFinish(true);
    bool landed = false;
    emitter->runAction(act::sequence({act::moveTo(1, {500, 500}), act::call([&landed] { landed = true; })}));
    wait(1.1f);
    EXPECT_TRUE(landed);
    step();
    EXPECT_FALSE(emitter);
}

class ProgressTest : public EngineTest {
protected:
    /// Hidden; 100 x 100, with a red left half and a green right one.
    Sprite& makeSprite() {
        Image picture(100, 100, kRedPixel);
        for (int y = 0; y < 100; ++y) {
            for (int x = 50; x < 100; ++x) picture.setPixel(x, y, kGreenPixel);
        }
        Sprite* sprite = add(Sprite::create(writePicture("bar.png", picture)));
        // Hidden, so that any red or green seen comes from the progress node, which still shows
        // this picture.
        sprite->setVisible(false);
        return *sprite;
    }

    /// Shows the node alone over (0, 0) to (100, 100), and gives a letter for each point: red, green or neither.
    std::string look(ProgressNode* node, float percentage, const std::vector<Vec2>& points) {
        // Centred at (50, 50), the 100 x 100 picture has its lower left corner at the origin, so
        // points on screen match points in the picture.
        add(node)->setPosition({50, 50});
        node->setPercentage(percentage);
        std::string seen;
        for (const Vec2& point : points) {
            const Rgba pixel = pixelAt(point);
            seen += pixel == kRedPixel ? 'r' : pixel == kGreenPixel ? 'g' : '-';
        }
        // Taken out again so that the next call sees only its own node.
        node->removeFromParent();
        return seen;
    }
};

TEST_F(ProgressTest, ABarUncoversItsPictureFromTheMidpoint) {
    Sprite& sprite = makeSprite();
    // At 60 percent from the left, x up to 60 is shown: 58 is green and 62 is bare. At 40 percent
    // from the right, only x from 60 on is shown, so 62 alone is seen.
    const std::vector<Vec2> across{{2, 2}, {45, 97}, {58, 50}, {62, 50}};
    EXPECT_EQ(look(ProgressNode::createBar(sprite, {0, 0.5f}, {1, 0}), 60, across), "rrg-");
    EXPECT_EQ(look(ProgressNode::createBar(sprite, {1, 0.5f}, {1, 0}), 40, across), "---g");
    EXPECT_EQ(look(ProgressNode::createBar(sprite, {0, 0}, {0, 1}), 25, {{2, 2}, {97, 23}, {97, 27}}), "rg-");
}

TEST_F(ProgressTest, ASectorOpensClockwiseFromTheTop) {
    Sprite& sprite = makeSprite();
    // Clockwise from the top these lie at about 6, 45, 135, 226, 315 and 354 degrees. 5 percent
    // opens 18 degrees and reaches the first; 70 percent opens 252 and reaches the fourth. 250
    // acts as 100, and NAN shows nothing.
    const std::vector<Vec2> clockwise{{55, 95}, {97, 97}, {97, 3}, {3, 5}, {3, 97}, {45, 95}};
    const std::pair<float, const char*> cases[] = {{0, "------"},  {5, "g-----"},   {50, "ggg---"},
                                                   {70, "gggr--"}, {250, "gggrrr"}, {NAN, "------"}};
    for (const auto& [percentage, expected] : cases) {
        EXPECT_EQ(look(ProgressNode::createRadial(sprite), percentage, clockwise), expected) << percentage;
    }
}

TEST_F(ProgressTest, TheActionGoesOnFromThePresentPercentageAndEndsExactly) {
    ProgressNode* node = add(ProgressNode::createRadial(makeSprite()));
    node->runAction(act::progressTo(1, 100));
    // Set after the action is given but before it first runs. Starting from 40, half the time
    // leads to 40 + 60 / 2 = 70; a start fixed at 0 would give 50.
    node->setPercentage(40);
    wait(0.5f);
    EXPECT_NEAR(node->getPercentage(), 70, 1.1f);
    wait(0.6f);
    EXPECT_EQ(node->getPercentage(), 100);
}

using ParallaxTest = EngineTest;

TEST_F(ParallaxTest, ChildrenFollowTheirShareOfTheMoveEvenWhenNothingIsDrawn) {
    auto* shelf = add(make<ParallaxNode>());
    auto* far = make<Node>();
    auto* near = make<Node>();
    shelf->addChild(far, 1, {0.5f, 1}, {10, 20});
    shelf->addChild(near, 2, {1, 1}, {30, 40});
    // Far moves by half of x and all of y: -200 * 0.5 + 10 = -90 and 6 + 20 = 26. No step follows,
    // so the positions must be right at once.
    shelf->setPosition({-200, 6});
    EXPECT_EQ(far->convertToWorldSpace({0, 0}), Vec2(-90, 26));
    EXPECT_EQ(near->convertToWorldSpace({0, 0}), Vec2(-170, 46));

    // Once it has a new parent, the child must no longer be moved by the shelf.
    add(far)->setPosition({1, 2});
    shelf->setPositionX(0);
    EXPECT_EQ(far->getPosition(), Vec2(1, 2));
}

using MotionStreakTest = EngineTest;

TEST_F(MotionStreakTest, TrailsBehindFadesAndLeavesNoLineAfterAReset) {
    auto* streak = add(make<MotionStreak>(0.5f, 2, 20, kRedPixel.rgb(), writePicture("streak.png", 4, 4)));
    const auto swipe = [&](std::initializer_list<Vec2> points) {
        for (const Vec2& point : points) {
            streak->setPosition(point);
            step();
        }
    };
    // The streak is 20 wide, so 7 from its middle line is covered and 12 is not. The part near x =
    // 110 is older and thus fainter than that near 250.
    swipe({{100, 100}, {200, 100}, {300, 100}});
    EXPECT_GT(pixelAt({250, 107}).r, pixelAt({110, 93}).r);
    EXPECT_GT(pixelAt({110, 93}).r, 200);
    EXPECT_EQ(pixelAt({250, 112}), kBlackPixel);
    // Longer than the 0.5 seconds a piece of the trail lasts.
    wait(0.6f);
    EXPECT_EQ(pixelAt({250, 100}), kBlackPixel);

    streak->reset();
    swipe({{300, 300}, {400, 300}});
    // Halfway between the old end at (300, 100) and the new start at (300, 300), where a line
    // would show if the reset had kept the last point.
    EXPECT_EQ(pixelAt({300, 200}), kBlackPixel);
    EXPECT_GT(pixelAt({350, 300}).r, 200);
}

}
}
