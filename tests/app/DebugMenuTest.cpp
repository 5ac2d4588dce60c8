/*
 * Opens the game's two debug menus, taps their items and checks what comes of it: a scene, more
 * hearts, a switched setting or a talk. The fixture opens a menu over whatever scene is running,
 * so each test starts a scene first. One suite repeats for each game number, while the last test
 * reaches the menus through the game's own buttons.
 */
#include "app/characters/TalkNode.h"
#include "app/core/Common.h"
#include "app/core/Loading.h"
#include "app/core/Stage.h"
#include "app/core/debug/TestGameMenu.h"
#include "app/core/debug/TestTalkMenu.h"
#include "engine/core/Settings.h"
#include "engine/text/TextMenu.h"
#include "tests/app/GameTest.h"
#include "tests/autoplay/Visiting.h"

namespace pellora {
namespace {

class DebugMenuTest : public GameTest {
protected:
    void open(void (*show)()) {
        show();
        player_.wait(1);
    }

    // Looks the menu up afresh on each call, so one must be on screen. The single frame after the
    // tap lets the item act before the caller checks the result.
    void choose(const std::string& item) {
        const Node* menu = Player::lookFor<TextMenu>();
        player_.tapAt(player_.centreOf(menu->requireChild(item)));
        player_.runFrame();
    }
};

class GameMenuEntryTest : public DebugMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(GameMenuEntryTest, OpensItsScreenOrIsIgnored) {
    const GameNumber entry{GetParam()};
    const bool isNoScene = entry == GameNumber{11} || entry == GameNumber::IceCreamMachine;
    startEmptyScene();
    open(TestGameMenu::show);
    choose(Common::getGameName(entry));
    ASSERT_EQ(Loading::isLoading(), !isNoScene);
    if (isNoScene) return;

    // A dessert's entry leads to one of its modules, so the stage bears the number of that module
    // and not the entry's own.
    const GameNumber wanted = isDessert(entry) ? miniGame().currentModule : entry;
    player_.waitUntil("the screen", [] { return !Loading::isLoading(); });
    player_.wait(3);
    player_.shot(Common::getGameName(entry));
    const auto stages = Player::lookFor([wanted](Node& node) {
        const auto* stage = dynamic_cast<Stage*>(&node);
        return stage && stage->getGameNumber() == wanted;
    });
    EXPECT_FALSE(stages.empty());
}

// The game has no 31 or 33, but other tests of this program register scenes of their own under those numbers.
INSTANTIATE_TEST_SUITE_P(Most, GameMenuEntryTest, ::testing::Range(1, 31), ::testing::PrintToStringParamName());
// Range leaves out its end, so the suite above stops at 30.
INSTANTIATE_TEST_SUITE_P(Last, GameMenuEntryTest, ::testing::Values(32, 34), ::testing::PrintToStringParamName());

TEST_F(DebugMenuTest, TheGameMenuGivesHeartsSwitchesOutlinesAndCloses) {
    startScene(GameNumber::Home);
    const int hearts = gameManager().getHeartNum();
    open(TestGameMenu::show);
    player_.shot("game menu");
    choose("AddHeart10");
    EXPECT_EQ(gameManager().getHeartNum(), hearts + 10);
    choose("openDebug");
    EXPECT_TRUE(Settings::instance().getBool(kGameDebugKey));
    choose("closeDebug");
    EXPECT_FALSE(Settings::instance().getBool(kGameDebugKey));
    choose("Back");
    player_.waitUntil("the menu to close", [] { return !Player::lookFor<TestGameMenu>(); });
}

TEST_F(DebugMenuTest, EveryTalkOfTheTalkMenuPlaysToItsEnd) {
    startScene(GameNumber::Home);
    open(TestTalkMenu::show);
    player_.shot("talk menu");
    const TalkNode* talk = Player::lookFor<TalkNode>();
    const std::vector<std::string> keys = TestTalkMenu::getAllTalkKey();
    // An empty list would let the loop below pass without playing a single talk.
    ASSERT_GE(keys.size(), 8u);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        choose(key);
        ASSERT_TRUE(talk->isVisible());
        hearTalkOut(player_);
        // A talk may go on only after a tap on its spotlight. Each tap is followed by hearing the
        // talk out again, and one that still shows after five taps fails.
        for (int taps = 0; taps < 5 && talk->isVisible(); ++taps, hearTalkOut(player_)) tapSpotlight(player_);
        ASSERT_FALSE(talk->isVisible());
    }
    choose("Back");
    player_.waitUntil("the menu to close", [] { return !Player::lookFor<TestTalkMenu>(); });
}

TEST_F(DebugMenuTest, ButtonsLeadToTheMenusInDebugBuildsAlone) {
    startScene(GameNumber::Home);
    const Thing info = findButton("uiButton014");
    // A button that is not there is left untapped. No menu may be found then, which is the result
    // wanted where DEBUG_APP is false.
    if (info.find()) player_.tap(info);
    player_.wait(1);
    EXPECT_EQ(Player::lookFor<TestTalkMenu>() != nullptr, DEBUG_APP);

    startScene(GameNumber::Hall);
    const Thing moreGames = findButton("moregame");
    if (moreGames.find()) player_.tap(moreGames);
    player_.wait(1);
    EXPECT_EQ(Player::lookFor<TestGameMenu>() != nullptr, DEBUG_APP);
}

}
}
