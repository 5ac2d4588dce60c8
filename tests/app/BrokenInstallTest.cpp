#include <gmock/gmock.h>

#include <cstring>
#include <regex>
#include <tuple>

#include "ZuFramework/services/Templates.h"
#include "ZuFramework/services/ZuModalDialog.h"
#include "ZuFramework/services/ZuSnapshotLayerJson.h"
#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/TalkNode.h"
#include "app/core/GameManager.h"
#include "app/core/Loading.h"
#include "app/core/Stage.h"
#include "app/scenes/P101.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "tests/app/GameTest.h"
#include "tests/autoplay/Cooking.h"
#include "tests/autoplay/Visiting.h"
#include "tests/support/RecordingBridge.h"
#include "tests/support/ReplacedFiles.h"

namespace pellora {
namespace {

class BrokenInstallTest : public GameTest {
protected:
    BrokenInstallTest() { startEmptyScene(); }

    /// Puts the first half of an installed layout in front of the whole one.
    void cut(const std::string& layout) {
        const std::string whole = Files::instance().read(layout).value();
        replacements_.write(layout, whole.substr(0, whole.size() / 2));
        player_.expectBroken(layout);
    }

    /// The game asked for the cut layout, and shows nothing that was built from it.
    void expectLeftOut(const std::string& layout) {
        EXPECT_TRUE(player_.hasFoundBroken(layout)) << "the layout was never asked for";
        EXPECT_THAT(Player::lookFor([&](Node& node) {
                        const auto* built = dynamic_cast<const QoLayerJson*>(&node);
                        return built && built->getJsonFileName() == layout;
                    }),
                    ::testing::IsEmpty());
    }

    /// What `play` does must end the game, naming `file`.
    template <class Play>
    static void expectTheGameEndsNaming(const std::string& file, Play play) {
        try {
            play();
            ADD_FAILURE() << "the game went on";
        } catch (const BrokenInstall& broken) {
            EXPECT_THAT(broken.what(), ::testing::HasSubstr(file));
        }
    }

    ReplacedFiles replacements_;
};

struct SceneLayout {
    GameNumber scene;
    const char* layout;
};

void PrintTo(const SceneLayout& scene, std::ostream* out) {
    *out << scene.layout;
}

class SceneLayoutTest : public BrokenInstallTest, public ::testing::WithParamInterface<SceneLayout> {};

TEST_P(SceneLayoutTest, ACutLayoutEndsTheGameNamingTheFile) {
    cut(GetParam().layout);
    try {
        Loading::gotoScene(GetParam().scene, GameNumber::Unset);
        player_.waitForScene(GetParam().scene);
        ADD_FAILURE() << "the scene came in";
    } catch (const BrokenInstall& broken) {
        EXPECT_THAT(broken.what(), ::testing::HasSubstr(GetParam().layout));
    }
    // A loading screen that never came in must not hold off every later change.
    EXPECT_EQ(Loading::isLoading(), Player::lookFor<Loading>() != nullptr);
}

TEST_F(BrokenInstallTest, ACupWhosePictureIsLostEndsTheCupStepNamingIt) {
    // The child chooses a cup by its picture: without it, there is nothing to touch.
    constexpr char kCup[] = "game/cup/p001/cup3A.png";
    const std::string whole = Files::instance().read(kCup).value();
    replacements_.write(kCup, whole.substr(0, whole.size() / 2));
    player_.expectBroken(kCup);
    MiniGameInfo plan;
    plan.gameNumber = GameNumber::IceCream;
    try {
        startModule(GameNumber::ChooseCup, plan);
        ADD_FAILURE() << "the cups came in";
    } catch (const BrokenInstall& broken) {
        EXPECT_THAT(broken.what(), ::testing::HasSubstr(kCup));
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneLayoutTest,
                         ::testing::Values(SceneLayout{GameNumber::Home, "game/json/p201_home.json"},
                                           SceneLayout{GameNumber::Hall, "game/json/p101_main.json"},
                                           SceneLayout{GameNumber::Hall, "game/json/p251_loading.json"},
                                           SceneLayout{GameNumber::Hall, "game/json/nuba.json"},
                                           SceneLayout{GameNumber::Hall, "game/json/p041_talk.json"},
                                           SceneLayout{GameNumber::Hall, "game/json/main_menu.json"}));

/// A step's layout, which the dessert's scene nests in its own and needs once the step begins.
struct StepLayout {
    GameNumber dessert;
    GameNumber module;
    const char* layout;
};

void PrintTo(const StepLayout& step, std::ostream* out) {
    *out << step.layout;
}

class StepLayoutTest : public BrokenInstallTest, public ::testing::WithParamInterface<StepLayout> {};

TEST_P(StepLayoutTest, ACutStepLayoutEndsTheGameNamingTheFile) {
    const StepLayout& step = GetParam();
    cut(step.layout);
    MiniGameInfo plan;
    plan.gameNumber = step.dessert;
    expectTheGameEndsNaming(step.layout, [&] {
        startModule(step.module, plan);
        player_.wait(1);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepLayoutTest,
    ::testing::Values(StepLayout{GameNumber::IceCream, GameNumber::Decoration, "game/json/step_p905_deco.json"},
                      StepLayout{GameNumber::Donut, GameNumber::RollingPin, "game/json/step_p917_rollingpin.json"},
                      StepLayout{GameNumber::IcePop, GameNumber::Freeze, "game/json/step_p914_frozen.json"}));

/// A step that cannot be played without the shapes of its bodies: the fruit to cut, the donut in the pan.
struct NeededShapes {
    const char* file;
    MiniGameInfo plan;
    GameNumber module;
};

void PrintTo(const NeededShapes& shapes, std::ostream* out) {
    *out << shapes.file;
}

/// Of the shapes: cut in half, or a well-formed file whose first point lies at 2^31.
constexpr const char* kShapeDamages[] = {"cut", "far"};

using DamagedShapes = std::tuple<NeededShapes, const char*>;

class ShapesTest : public BrokenInstallTest, public ::testing::WithParamInterface<DamagedShapes> {};

TEST_P(ShapesTest, ADamagedShapeFileEndsItsStepNamingIt) {
    const NeededShapes& needed = std::get<0>(GetParam());
    const std::string_view damage = std::get<1>(GetParam());
    const std::string whole = Files::instance().read(needed.file).value();
    const size_t point = whole.find("<string>{", whole.find("<key>polygons</key>"));
    replacements_.write(needed.file, damage == "cut"
                                         ? whole.substr(0, whole.size() / 2)
                                         : std::string(whole).insert(point + std::strlen("<string>{"), "2147483648"));
    player_.expectBroken(needed.file);
    expectTheGameEndsNaming(needed.file, [&] {
        startModule(needed.module, needed.plan);
        playModule(player_, needed.plan);
    });
}

MiniGameInfo planOf(GameNumber dessert) {
    MiniGameInfo plan;
    plan.gameNumber = dessert;
    plan.p908BottleID = 5;
    plan.p901GoodsID = 1;
    return plan;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapesTest,
    ::testing::Combine(::testing::Values(NeededShapes{"game/step_cutfruit/fruit/cutFruitShape.plist",
                                                      planOf(GameNumber::Juice), GameNumber::CutFruit},
                                         NeededShapes{"game/step_fry/donut/donut.plist", planOf(GameNumber::Donut),
                                                      GameNumber::Fry}),
                       ::testing::ValuesIn(kShapeDamages)));

/// A way to damage a layout that leaves it valid JSON: each value made null, or each number a text.
struct OddValues {
    const char* name;
    const char* values;
    const char* replacement;
};

constexpr char kEveryValue[] = R"re(("(?:[^"\\]|\\.)*"|-?[0-9][0-9.eE+-]*|true|false))re";
constexpr char kEveryNumber[] = R"re((-?[0-9][0-9.eE+-]*))re";
constexpr OddValues kOddValues[] = {{"null", kEveryValue, "null"}, {"text", kEveryNumber, "\"$2\""}};

/// A layout that the screen cannot do without, and how the child comes to it.
struct NeededLayout {
    const char* layout;
    GameNumber scene;
    GameNumber param = GameNumber::Unset;
    const char* tap = nullptr;
};

using OddLayout = std::tuple<NeededLayout, OddValues>;

void PrintTo(const OddLayout& odd, std::ostream* out) {
    *out << std::get<0>(odd).layout << " with " << std::get<1>(odd).name << " values";
}

class OddLayoutTest : public BrokenInstallTest, public ::testing::WithParamInterface<OddLayout> {};

TEST_P(OddLayoutTest, ALayoutWhoseValuesHaveTheWrongKindEndsTheGameNamingIt) {
    const NeededLayout& needed = std::get<0>(GetParam());
    const OddValues& odd = std::get<1>(GetParam());
    const std::string whole = Files::instance().read(needed.layout).value();
    replacements_.write(needed.layout, std::regex_replace(whole, std::regex(std::string(R"re((":\s*))re") + odd.values),
                                                          std::string("$1") + odd.replacement));
    player_.expectBroken(needed.layout);
    expectTheGameEndsNaming(needed.layout, [&] {
        Loading::gotoScene(needed.scene, needed.param);
        player_.waitForScene(needed.scene);
        if (needed.tap) player_.tap(needed.tap);
        player_.wait(1);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Odd, OddLayoutTest,
    ::testing::Combine(::testing::Values(NeededLayout{"game/json/p051_recipe.json", GameNumber::RecipeBook},
                                         NeededLayout{"game/json/dessert_recipe/cupcake2.json", GameNumber::RecipeBook,
                                                      GameNumber::Cupcake, "frameLayer2"}),
                       ::testing::ValuesIn(kOddValues)));

/// A layout that a touch calls up in a scene that is already playing.
struct TouchedLayout {
    const char* layout;
    void (*reach)(Player&);
    /// Where the scene cannot go on without it, the game ends; else the scene is left as it was.
    bool endsTheGame;
    /// What the child can still touch when the scene goes on.
    const char* stillThere;
};

void PrintTo(const TouchedLayout& touched, std::ostream* out) {
    *out << touched.layout;
}

void openDecoBoard(Player& player) {
    for (const char* key :
         {P101::kFirstVisitKey, P101::kFirstDessertKey, P101::kFirstBuildKey, P101::kFirstBuildDoneKey}) {
        Settings::instance().setBool(key, false);
    }
    Loading::gotoScene(GameNumber::Hall);
    player.waitForScene(GameNumber::Hall);
    player.tap("change");
    player.tap("hammer_groud");
}

void openInfoDialog(Player& player) {
    // A store where the game may be rated, so that the title offers its info button.
    RecordingBridge store;
    store.answers = {{BridgeAction::StoreName, "GOOGLE_PLAY"}, {BridgeAction::Channel, "GOOGLE_PLAY"}};
    Loading::gotoScene(GameNumber::Home);
    player.waitForScene(GameNumber::Home);
    player.tap(findButton("uiButton014"));
}

void buyRecipeWithTooFewHearts(Player& player) {
    gameManager().setHeartNum(0);
    Loading::gotoScene(GameNumber::RecipeBook);
    player.waitForScene(GameNumber::RecipeBook);
    player.tap("frameLayer3");
    player.tap("play");
}

class TouchedLayoutTest : public BrokenInstallTest, public ::testing::WithParamInterface<TouchedLayout> {};

TEST_P(TouchedLayoutTest, ACutLayoutEndsTheGameOrIsLeftOut) {
    const TouchedLayout& touched = GetParam();
    cut(touched.layout);
    try {
        touched.reach(player_);
        player_.wait(1);
    } catch (const BrokenInstall& broken) {
        EXPECT_TRUE(touched.endsTheGame) << broken.what();
        EXPECT_THAT(broken.what(), ::testing::HasSubstr(touched.layout));
        return;
    }
    ASSERT_FALSE(touched.endsTheGame) << "the game went on";
    expectLeftOut(touched.layout);
    EXPECT_EQ(Player::lookFor<ZuModalDialog>(), nullptr);
    EXPECT_TRUE(Player::canTouch(touched.stillThere));
}

INSTANTIATE_TEST_SUITE_P(Touches, TouchedLayoutTest,
                         ::testing::Values(TouchedLayout{"game/json/p101_maindeco.json", openDecoBoard, true, nullptr},
                                           TouchedLayout{"game/json/needheart.json", buyRecipeWithTooFewHearts, false,
                                                         "priceBoard"},
                                           TouchedLayout{"game/json/infoDialog.json", openInfoDialog, false, "start"}));

/// Skeletons of the hall, each cut in half; the folder names all of them where there are several.
struct HallSkeleton {
    const char* folder;
    std::vector<const char*> files;
    bool endsTheGame;
};

void PrintTo(const HallSkeleton& skeleton, std::ostream* out) {
    *out << skeleton.folder;
}

class HallSkeletonTest : public BrokenInstallTest, public ::testing::WithParamInterface<HallSkeleton> {};

TEST_P(HallSkeletonTest, ACutSkeletonEndsTheGameOrIsLeftOut) {
    // Long enough for customers to come, and for the bird and a boat to cross the sea.
    constexpr float kSecondsInTheHall = 60;
    const HallSkeleton& skeleton = GetParam();
    for (const char* file : skeleton.files) {
        const std::string whole = Files::instance().read(file).value();
        replacements_.write(file, whole.substr(0, whole.size() / 2));
    }
    player_.expectBroken(skeleton.folder);
    try {
        startScene(GameNumber::Hall);
        settleIntoHall(player_);
        player_.wait(kSecondsInTheHall);
    } catch (const BrokenInstall& broken) {
        EXPECT_TRUE(skeleton.endsTheGame) << broken.what();
        EXPECT_THAT(broken.what(), ::testing::HasSubstr(skeleton.folder));
        return;
    }
    ASSERT_FALSE(skeleton.endsTheGame) << "the game went on";
    EXPECT_TRUE(player_.hasFoundBroken(skeleton.folder)) << "the skeleton was never asked for";
    EXPECT_TRUE(Player::canTouch(findButton("menu")));
}

INSTANTIATE_TEST_SUITE_P(
    Hall, HallSkeletonTest,
    ::testing::Values(
        HallSkeleton{"game/skeleton/nuba/", {"game/skeleton/nuba/nuba.json"}, true},
        HallSkeleton{"game/skeleton/bubble/", {"game/skeleton/bubble/bubble.json"}, true},
        HallSkeleton{"game/skeleton/npc/",
                     {"game/skeleton/npc/alien/alienside.json", "game/skeleton/npc/boy/boyside.json",
                      "game/skeleton/npc/dragon/dragonside.json", "game/skeleton/npc/primitive/primitiveside.json",
                      "game/skeleton/npc/vampire/vampireside.json", "game/skeleton/npc/wolf/wolfside.json",
                      "game/skeleton/npc/zombie/zombieside.json"},
                     true},
        HallSkeleton{"game/skeleton/p101_main/bird", {"game/skeleton/p101_main/bird.json"}, false},
        HallSkeleton{"game/skeleton/p101_main/wave1", {"game/skeleton/p101_main/wave1.json"}, false},
        HallSkeleton{"game/skeleton/p101_main/rovev", {"game/skeleton/p101_main/rovev.json"}, false},
        HallSkeleton{"game/skeleton/p101_main/sign/", {"game/skeleton/p101_main/sign/sign1.json"}, false}));

/// Where the child comes to a place where the code asks a file for a name.
enum class Place { Title, HallWithServedCustomer, Freezer, DaysGift };

/// A name that the code asks a file for, taken away from the file, and where it is asked.
struct TakenAwayName {
    const char* file;
    const char* name;
    Place place;
};

void PrintTo(const TakenAwayName& taken, std::ostream* out) {
    *out << taken.file << ':' << taken.name;
}

class TakenAwayNameTest : public BrokenInstallTest, public ::testing::WithParamInterface<TakenAwayName> {
protected:
    void reach(Place place) {
        if (place == Place::Title) startScene(GameNumber::Home);
        if (place == Place::HallWithServedCustomer) {
            // A particle plays at the desk of a customer who has had her dessert.
            ModelInfo& customer = *gameManager().getModelInfoByName(gameManager().createNewModel().name);
            customer.state = ModelInfo::State::Served;
            customer.seatNo = 1;
            startScene(GameNumber::Hall);
        }
        if (place == Place::Freezer) {
            MiniGameInfo plan;
            plan.gameNumber = GameNumber::IcePop;
            startModule(GameNumber::Freeze, plan);
        }
        if (place == Place::DaysGift) {
            startEmptyScene().addChild(TalkNode::create());
            Player::lookFor<TalkNode>()->show(TalkNode::TalkType::EveryDay, nullptr, {}, 1);
            hearTalkOut(player_);
        }
        player_.wait(kSecondsToReachIt);
    }

    static constexpr float kSecondsToReachIt = 5;
};

TEST_P(TakenAwayNameTest, ANameThatTheCodeNeedsEndsTheGameNamingTheFileAndTheName) {
    const TakenAwayName& taken = GetParam();
    std::string bytes = Files::instance().read(taken.file).value();
    const std::string quoted = std::string("\"") + taken.name + '"';
    for (std::size_t at = 0; (at = bytes.find(quoted, at)) != std::string::npos; at += quoted.size())
        bytes.insert(at + quoted.size() - 1, 1, Thing::kTakenAwayMark);
    replacements_.write(taken.file, bytes);
    expectTheGameEndsNaming(std::string(taken.file) + ':' + taken.name + " is missing", [&] { reach(taken.place); });
}

INSTANTIATE_TEST_SUITE_P(
    Names, TakenAwayNameTest,
    ::testing::Values(TakenAwayName{"game/json/p201_home.json", "start", Place::Title},
                      // A particle asked to play in a node that the layout lacks.
                      TakenAwayName{"game/json/p101_main.json", "deskparticle1", Place::HallWithServedCustomer},
                      // The step would wait for the door for as long as the missing animation lasts.
                      TakenAwayName{"game/skeleton/fridge/door.json", "aniOpen", Place::Freezer},
                      // The child would wait in vain for the hearts that the event brings.
                      TakenAwayName{"game/skeleton/nuba/nuba.json", "give", Place::DaysGift}));

TEST_F(BrokenInstallTest, AValidLayoutOfAnotherScreenOverTheTitlesEndsTheGameNamingAMissingNode) {
    replacements_.write("game/json/p201_home.json", Files::instance().read("game/json/p031_costume.json").value());
    expectTheGameEndsNaming("game/json/p201_home.json:", [&] {
        startScene(GameNumber::Home);
        player_.wait(1);
    });
}

/// A table whose rows the game cannot do without, and a use of one of them.
struct NeededTable {
    const char* file;
    void (*release)();
    void (*use)();
};

void PrintTo(const NeededTable& table, std::ostream* out) {
    *out << table.file;
}

class NeededTableTest : public BrokenInstallTest, public ::testing::WithParamInterface<NeededTable> {
protected:
    // Tables are read once for the whole process: this one is read again from the damaged file, and later tests
    // read the installed one again.
    NeededTableTest() { GetParam().release(); }
    ~NeededTableTest() override { GetParam().release(); }
};

TEST_P(NeededTableTest, ABrokenTableEndsTheGameNamingItWhereItsRowsAreNeeded) {
    replacements_.write(GetParam().file, "<XML_TABLE><R Key=");
    player_.expectBroken(GetParam().file);
    try {
        GetParam().use();
        ADD_FAILURE() << "the game went on without the row";
    } catch (const BrokenInstall& broken) {
        EXPECT_THAT(broken.what(), ::testing::HasSubstr(GetParam().file));
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, NeededTableTest,
                         ::testing::Values(
                             // Else the house would stay below its last level for ever.
                             NeededTable{"configXml/LevelTemplate.xml", LevelTemplate::Release,
                                         [] { gameManager().getNeedLevelHeart(); }},
                             // Else the ice-cream machine would wait for balls that the recipe never asks for.
                             NeededTable{"configXml/RecipeTemplate.xml", RecipeTemplate::Release,
                                         [] { GameManager::readRecipeToFollow(GameNumber::IceCream, 1); }}));

TEST_F(BrokenInstallTest, ACutPhotoLayoutLeavesTheHallAsItWas) {
    for (const char* key : {P101::kFirstVisitKey, P101::kFirstDessertKey}) Settings::instance().setBool(key, false);
    startScene(GameNumber::Hall);
    settleIntoHall(player_);
    cut("game/json/snapshot.json");
    player_.tap(findButton("menu"));
    player_.tap(findButton("camera"));
    player_.wait(1);
    expectLeftOut("game/json/snapshot.json");
    EXPECT_EQ(Player::lookFor<ZuSnapshotLayerJson>(), nullptr);
    // The menu, hidden for the photo, is back.
    EXPECT_TRUE(Player::canTouch(findButton("camera")));
}

TEST_F(BrokenInstallTest, ARestartKeepsTheInstallAsTheTestLeftIt) {
    const std::string layout = "game/json/snapshot.json";
    cut(layout);
    const std::size_t cutSize = Files::instance().read(layout).value().size();
    const std::vector<std::string> paths = Files::instance().getSearchPaths();
    player_.restart();
    EXPECT_EQ(Files::instance().read(layout).value_or("").size(), cutSize);
    // The game's own folders come back once, as it launches again.
    EXPECT_THAT(Files::instance().getSearchPaths(), ::testing::UnorderedElementsAreArray(paths));
}

}
}
