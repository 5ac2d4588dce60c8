#include <gmock/gmock.h>

#include "ZuFramework/services/ZuSnapshotLayerJson.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/core/Loading.h"
#include "app/core/Stage.h"
#include "app/scenes/P101.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "tests/app/GameTest.h"
#include "tests/autoplay/Visiting.h"
#include "tests/support/TempFolder.h"

namespace pellora {
namespace {

class BrokenInstallTest : public GameTest {
protected:
    BrokenInstallTest() { startEmptyScene(); }

    /// Puts the first half of an installed layout in front of the whole one.
    void cut(const std::string& layout) {
        const std::string whole = Files::instance().read(layout).value();
        replacements_.write(layout, whole.substr(0, whole.size() / 2));
        std::vector<std::string> folders = Files::instance().getSearchPaths();
        folders.insert(folders.begin(), replacements_.path());
        Files::instance().setSearchPaths(std::move(folders));
        player_.expectBroken(layout);
    }

    TempFolder replacements_;
};

struct SceneLayout {
    GameNumber scene;
    const char* layout;
};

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
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneLayoutTest,
                         ::testing::Values(SceneLayout{GameNumber::Home, "game/json/p201_home.json"},
                                           SceneLayout{GameNumber::Hall, "game/json/p101_main.json"},
                                           SceneLayout{GameNumber::Hall, "game/json/p251_loading.json"}));

TEST_F(BrokenInstallTest, ACutPhotoLayoutLeavesTheHallAsItWas) {
    for (const char* key : {P101::kFirstVisitKey, P101::kFirstDessertKey}) Settings::instance().setBool(key, false);
    startScene(GameNumber::Hall);
    settleIntoHall(player_);
    cut("game/json/snapshot.json");
    player_.tap(findButton("menu"));
    player_.tap(findButton("camera"));
    player_.wait(1);
    EXPECT_EQ(Player::lookFor<ZuSnapshotLayerJson>(), nullptr);
    EXPECT_TRUE(Player::canTouch(findButton("camera")));
}

}
}
