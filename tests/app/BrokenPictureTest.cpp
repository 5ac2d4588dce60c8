/*
 * Checks how the game copes with pictures and particle files whose bytes are noise. A test looks
 * up a node's picture in its layout, or names an effect directly, and damages that file before
 * starting the scene or step that loads it. Touch nodes must still work and effects may be
 * missing, whereas a prop that is touched by its picture's shape must end the step with
 * BrokenInstall. Where play goes on, the test also checks that the broken file was noticed, which
 * proves that it was really asked for.
 */
#include <gmock/gmock.h>

#include "ZuFramework/toolkit/BrokenInstall.h"
#include "app/core/Loading.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "tests/app/GameTest.h"
#include "tests/support/ReplacedFiles.h"

namespace pellora {
namespace {

/// The picture of the node of that name in a layout's tree.
std::string pictureOf(const Json& node, const std::string& name) {
    if (node["Name"].asString() == name) return node["FileData"]["Path"].asString();
    // Searches depth first: the first child whose branch yields a path ends the search, and an
    // empty result moves it on to the next sibling.
    for (const Json& child : node["Children"]) {
        if (std::string found = pictureOf(child, name); !found.empty()) return found;
    }
    return "";
}

class BrokenPictureTest : public GameTest {
protected:
    BrokenPictureTest() { startEmptyScene(); }

    /// Puts random bytes in front of an installed picture.
    void damage(const std::string& picture) {
        std::string noise(4096, '\0');
        for (char& byte : noise) byte = static_cast<char>(Random::shared().between(0, 255));
        replacements_.write(picture, noise);
        player_.expectBroken(picture);
    }

    // Part of the fixture, so that it outlives the test body in which the damaged files are
    // loaded.
    ReplacedFiles replacements_;
};

/// A node of a layout that the child taps, and what the tap leads to.
struct TouchedNode {
    const char* layout;
    const char* node;
    GameNumber scene;
    // Describes the awaited result to waitUntil, which watches hasLed for it.
    const char* leadsTo;
    bool (*hasLed)();
};

// GoogleTest finds this through the namespace of the struct, and so prints the node's name rather
// than raw bytes.
void PrintTo(const TouchedNode& touched, std::ostream* out) {
    *out << touched.node;
}

class BrokenTouchNodeTest : public BrokenPictureTest, public ::testing::WithParamInterface<TouchedNode> {};

TEST_P(BrokenTouchNodeTest, KeepsItsLayoutSizeAndTakesItsTouches) {
    const TouchedNode& touched = GetParam();
    const std::string picture = pictureOf(readJson(touched.layout)["Content"]["Content"]["ObjectData"], touched.node);
    // Without a path there is no picture to damage, so the test stops here instead of playing on
    // with a whole install.
    ASSERT_FALSE(picture.empty());
    damage(picture);
    startScene(touched.scene);
    player_.waitUntilTouchable(touched.node);
    // A node that had shrunk for want of its picture would fail here; the tap below is still
    // tried, as EXPECT does not end the test.
    EXPECT_GT(player_.boundsOf(touched.node).width, 50);
    player_.tap(touched.node);
    player_.waitUntil(touched.leadsTo, touched.hasLed);
    EXPECT_TRUE(player_.hasFoundBroken(picture)) << "the log does not name the picture";
}

/// A prop that a step lets the child take only where its picture has colour: its layout's size cannot stand in.
struct ShapedProp {
    GameNumber dessert;
    GameNumber step;
    const char* layout;
    const char* node;
};

void PrintTo(const ShapedProp& prop, std::ostream* out) {
    *out << prop.node;
}

class BrokenShapedPropTest : public BrokenPictureTest, public ::testing::WithParamInterface<ShapedProp> {};

TEST_P(BrokenShapedPropTest, EndsTheStepNamingItsPicture) {
    const ShapedProp& prop = GetParam();
    const std::string picture = pictureOf(readJson(prop.layout)["Content"]["Content"]["ObjectData"], prop.node);
    ASSERT_FALSE(picture.empty());
    damage(picture);
    MiniGameInfo plan;
    plan.gameNumber = prop.dessert;
    plan.p901GoodsID = 1;
    // Both calls belong inside the try: the exception may come while the step starts or during the
    // wait that follows. The failure is reached only if neither threw.
    try {
        startModule(prop.step, plan);
        player_.wait(1);
        ADD_FAILURE() << "the step went on without a picture to touch";
    } catch (const BrokenInstall& broken) {
        EXPECT_THAT(broken.what(), ::testing::HasSubstr(picture));
    }
}

INSTANTIATE_TEST_SUITE_P(Props, BrokenShapedPropTest,
                         ::testing::Values(ShapedProp{GameNumber::IcePop, GameNumber::Freeze,
                                                      "game/json/dessert/icepop01.json", "cupA"},
                                           ShapedProp{GameNumber::Donut, GameNumber::RollingPin,
                                                      "game/json/step_p917_rollingpin.json", "caiban"}));

// A particle effect is decoration: a screen that plays one that cannot be read goes on without it.

TEST_F(BrokenPictureTest, StartGoesToTheHallWithoutItsEffects) {
    std::vector<std::string> effects;
    // Damages home_start1.plist to home_start4.plist. The reference from emplace_back is used
    // before the next one can move the strings.
    for (int effect = 1; effect <= 4; ++effect)
        damage(effects.emplace_back(format("particles/home_start%d.plist", effect)));
    startScene(GameNumber::Home);
    player_.tap("start");
    player_.waitUntil("the hall", [] { return Player::getScene() == GameNumber::Hall; });
    // Without this check the test would also pass if the title never asked for its effects.
    for (const std::string& effect : effects) EXPECT_TRUE(player_.hasFoundBroken(effect)) << effect;
}

TEST_F(BrokenPictureTest, TheOvenBakesWithoutItsHeat) {
    damage("particles/heat.plist");
    MiniGameInfo plan;
    plan.gameNumber = GameNumber::Cupcake;
    plan.p901GoodsID = 2;
    startModule(GameNumber::Oven, plan);
    player_.tap("power");
    // Arriving in the cupcake's scene shows that the oven step came to its end with the effect
    // unreadable.
    player_.waitForScene(GameNumber::Cupcake);
    EXPECT_TRUE(player_.hasFoundBroken("particles/heat.plist"));
}

// The lambdas capture nothing, which lets them convert to the plain function pointer hasLed.
INSTANTIATE_TEST_SUITE_P(Nodes, BrokenTouchNodeTest,
                         ::testing::Values(TouchedNode{"game/json/p201_home.json", "start", GameNumber::Home,
                                                       "the hall",
                                                       [] { return Player::getScene() == GameNumber::Hall; }},
                                           TouchedNode{"game/json/p031_costume.json", "btnHat", GameNumber::Costume,
                                                       "the hats", [] { return Player::sees("hat_back"); }}));

}
}
