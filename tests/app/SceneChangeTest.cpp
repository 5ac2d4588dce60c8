/*
 * Drives scene changes through Loading and checks which requests it accepts, what it shows
 * meanwhile and what is left on stage. The targets are instances of one bare scene template, tied
 * to spare numbers by PLoader objects and counting their builds, clicks and countdowns. A test
 * starts a scene, acts on it, and lets game time pass before it reads those counters. Other tests
 * look at the shared frame, at steps and at sessions.
 */
#include <gmock/gmock.h>

#include <set>

#include "ZuFramework/toolkit/QoLayerJsonPreload.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/core/Loading.h"
#include "app/core/PBase.h"
#include "app/core/PLoader.h"
#include "app/core/StepBase.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "tests/app/GameTest.h"
#include "tests/support/RecordingBridge.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;

// Numbers that no module has.
constexpr GameNumber kBare{31};
// The scene under this number announces a preload start of its own, and no completion answers it
// until the test posts one by hand.
constexpr GameNumber kNeverPreloaded{33};
constexpr GameNumber kUnregistered{11};

/// A scene with nothing but the frame that all scenes share.
template <GameNumber kNumber>
class BareScene : public PBase {
public:
    // Each instantiation has its own counter and nothing sets it back between tests, so compare it
    // with a value read beforehand if more than one test builds the scene.
    static inline int built = 0;

    static Node* createSceneNode(GameNumber param) { return ++built, build<BareScene>(param); }
    static void asyncLoadSceneResource() {
        if (kNumber == kNeverPreloaded) postEvent(kPreloadStartEvent);
        QoLayerJsonPreload::getInstance()->asyncPreload("game/json/countDown.json");
    }
    GameNumber getGameNumber() const override { return kNumber; }

    int nextClicks = 0;
    int countDowns = 0;

private:
    void init() override {
        PBase::init();
        initSceneJson("game/json/infoDialog.json");
        sceneLayout_->setVisible(false);
        initNextButton();
    }
    void onNextButtonClick(Node*, QoTouchEvent&) override { ++nextClicks; }
    void onCountDownActionFinish() override { ++countDowns; }
};

// Nothing reads these two objects by name; constructing them before the tests run is what ties the
// numbers to the scenes.
const PLoader bareLoader = PLoader::of<BareScene<kBare>>(kBare);
const PLoader slowLoader = PLoader::of<BareScene<kNeverPreloaded>>(kNeverPreloaded);

class SceneChangeTest : public GameTest {
protected:
    // The reference is good only while this scene is on stage, so do not use it after a change to
    // another.
    BareScene<kBare>& startBareScene() {
        startScene(kBare);
        return *Player::lookFor<BareScene<kBare>>();
    }
};

TEST_F(SceneChangeTest, ALoadingScreenRefusesEveryOtherChangeAndKeepsTheMusicOfARefusal) {
    miniGame().gameNumber = GameNumber::Juice;
    startBareScene();
    EXPECT_EQ(Loading::gotoScene(kUnregistered), nullptr);
    Loading::gotoGameStep(kUnregistered);
    EXPECT_NE(QoUtils::getBackgroundMusicId(), -1);

    const int before = BareScene<kBare>::built;
    EXPECT_NE(Loading::gotoScene(kBare), nullptr);
    EXPECT_EQ(Loading::gotoScene(kBare), nullptr);
    Loading::gotoGameStep(kBare);
    player_.pressBackKey();
    player_.waitForScene(kBare);
    // Four requests came in, two by gotoScene, one by gotoGameStep and one by the back key, and
    // only the first may build a scene.
    EXPECT_EQ(BareScene<kBare>::built, before + 1);
    EXPECT_EQ(Director::instance().getRunningScene()->getChildrenCount(), 1u);
}

TEST_F(SceneChangeTest, APreloadThatNeverCompletesIsGivenUpAfterTenSeconds) {
    startBareScene();
    const double start = player_.getGameSeconds();
    Loading::gotoScene(kNeverPreloaded);
    player_.waitForScene(kNeverPreloaded);
    // Ten seconds of waiting and about one for the rest of the change.
    EXPECT_NEAR(player_.getGameSeconds() - start, 11, 0.5);
    // A completion that comes after the wait was given up must not build the scene a second time.
    postEvent(kPreloadCompleteEvent);
    EXPECT_EQ(BareScene<kNeverPreloaded>::built, 1);
}

// Shown, not transparent and not shrunk to nothing, up to the scene.
bool isDrawn(const Node& node) {
    // A hidden or flattened ancestor hides everything below it, and a scale of zero on one axis is
    // enough for that.
    for (const Node* at = &node; at; at = at->getParent()) {
        if (!at->isVisible() || at->getScaleX() == 0 || at->getScaleY() == 0) return false;
    }
    return node.getDisplayedOpacity() > 0;
}

std::size_t countDrawn(const std::function<bool(const Node&)>& test) {
    return Player::lookFor([&](Node& node) { return test(node) && isDrawn(node); }).size();
}

// A saucer stands on the card only with the picture that it holds, whose name is "change" and its place.
bool hasEmptySaucers() {
    const std::size_t saucers = countDrawn([](const Node& node) {
        const auto* sprite = dynamic_cast<const QoSprite*>(&node);
        return sprite && sprite->getSpriteFileName() == "game/p251_loading/saucer.png";
    });
    // Only the totals are compared: three saucers with two pictures give true, three with three
    // give false.
    return saucers > countDrawn([](const Node& node) { return node.getName().starts_with("change"); });
}

TEST_F(SceneChangeTest, EveryLoadingPictureHasAllItsFilesAndNoEmptySaucer) {
    constexpr std::size_t kThemes = 8;
    constexpr float kBlindComingDown = 0.3f;
    startBareScene();
    std::set<std::string> seen;
    // If the themes are drawn evenly, 80 loads miss one of the eight with a chance of about 8 *
    // (7/8)^80, or 1 in 5000.
    for (int i = 0; i < 80; ++i) {
        Loading::gotoScene(kBare);
        player_.wait(kBlindComingDown);
        EXPECT_FALSE(hasEmptySaucers());
        // Both waits add up to 1.65 s from the request, when itemLayer must hold the layout of the
        // theme as its first child.
        player_.wait(1.65f - kBlindComingDown);
        auto* picture = dynamic_cast<QoLayerJson*>(player_.look("itemLayer").getChildren().front().get());
        if (seen.insert(picture->getJsonFileName()).second) player_.shot(picture->getJsonFileName());
        // A gotoScene during the loading is refused, so the next round must not begin before it
        // ends.
        player_.waitUntil("the loading to end", [] { return !Loading::isLoading(); });
    }
    EXPECT_EQ(seen.size(), kThemes);
}

TEST_F(SceneChangeTest, StepsDriveTheNextButtonByEvents) {
    auto& scene = startBareScene();
    EXPECT_FALSE(Player::canTouch("next"));
    StepBase::showNextBtn();
    StepBase::setNextBtnCanTouch(false);
    player_.wait(0.1f);
    player_.tapAt(player_.centreOf("retry"));
    EXPECT_TRUE(Player::canTouch("next")) << "a refused touch must not leave it half way in";
    player_.tapAt(player_.centreOf("next"));
    // canTouch was true although touches are switched off, so it is the click counter that proves
    // the refusal.
    EXPECT_EQ(scene.nextClicks, 0);

    StepBase::setNextBtnCanTouch(true);
    player_.tap("next");
    EXPECT_EQ(scene.nextClicks, 1);
}

TEST_F(SceneChangeTest, TheBackKeyIsDeadWhileTheBackButtonIsAway) {
    miniGame().gameNumber = GameNumber::Donut;
    startBareScene().hideBackButton();
    player_.pressBackKey();
    EXPECT_EQ(miniGame().gameNumber, GameNumber::Donut);
    EXPECT_FALSE(Loading::isLoading());
}

TEST_F(SceneChangeTest, TheUiMakesRoomForABannerAndComesBack) {
    RecordingBridge bridge;
    bridge.answers[BridgeAction::BannerSize] = "{640,100}";
    startBareScene();
    const float home = player_.centreOf("back").y;
    // The drop is the banner's height of 100 and 10 more; the second round takes the banner away
    // on the same scene and expects the button back at home.
    for (const auto& [visible, drop] : {std::pair{"Y", 110.f}, {"N", 0.f}}) {
        bridge.answers[BridgeAction::IsBannerReallyVisible] = visible;
        player_.wait(0.5f);
        EXPECT_NEAR(home - player_.centreOf("back").y, drop, 0.5f);
    }
}

TEST_F(SceneChangeTest, TheInfoDialogAndTheCountdownComeAndGo) {
    RecordingBridge bridge;
    auto& scene = startBareScene();
    scene.showInfoDialog();
    player_.tap("like_us");
    EXPECT_EQ(bridge.getArguments(BridgeAction::OpenUrl).size(), 1u);
    player_.pressBackKey();
    player_.waitUntilGone("like_us");
    EXPECT_FALSE(Loading::isLoading()) << "the key belongs to the dialog";

    scene.countDownAction();
    player_.wait(5);
    EXPECT_EQ(scene.countDowns, 1);
}

class ProbeStep : public StepBase {
public:
    explicit ProbeStep(QoLayerJson* layout) : StepBase(nullptr, layout) {}
    GameNumber getGameNumber() const override { return GameNumber::Powder; }
};

TEST_F(SceneChangeTest, AStepThatLeavesTakesItsTouchesAndCallbacksWithIt) {
    Node& scene = startEmptyScene();
    QoLayerJson* hostLayout = createCentredLayout("game/json/infoDialog.json");
    StepBase* step = make<ProbeStep>(hostLayout);
    scene.addChild(hostLayout);
    scene.addChild(step);

    int calls = 0;
    hostLayout->getSubSprite("close")->setOnClick([&](Node*, QoTouchEvent&) { ++calls; });
    hostLayout->runActionDelay(1, [&] { ++calls; });
    // This timer belongs to the scene, which outlives the step, so only the wrapper from
    // whileOnStage can silence it.
    scene.scheduleOnce("late", 1, step->whileOnStage([&] { ++calls; }));
    // The finger is down while the step ends, so the step must also give up the touch that is
    // under way.
    player_.grab("close");
    step->stepFinishEnd();
    EXPECT_EQ(QoBase::globalMovingTouchId, QoBase::kNoTouch);
    player_.lift();
    // Long enough for both delays of one second to run out.
    player_.wait(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(SceneChangeTest, OnlyAMinuteAwayStartsANewSession) {
    RecordingBridge bridge;
    bridge.answers[BridgeAction::StoreName] = "Google";
    startEmptyScene();
    std::vector<std::size_t> ratingChecks;
    for (const double away : {0.0, 59.9, 60.0}) {
        player_.leaveAndReturn(away);
        player_.wait(2.1f);
        ratingChecks.push_back(bridge.getArguments(BridgeAction::CheckRating).size());
    }
    // The counts add up over the rounds: one check for the first session, none after 59.9 s, and
    // one more after exactly 60.
    EXPECT_THAT(ratingChecks, ElementsAre(1, 1, 2));
}

}
}
