// A scene's life, and the way from one module to the next.
#include "app/core/PBase.h"

#include "ZuFramework/services/InteractiveAnimation.h"
#include "ZuFramework/services/ZuToolbar.h"
#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/toolkit/QoSkeletonDataCache.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Loading.h"
#include "app/desserts/RecipeHint.h"
#include "app/desserts/RecipeUnlock.h"
#include "engine/core/Settings.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"

namespace pellora {
namespace {

// Carries a scene from construction to exit and decides what follows a finished module. The
// constructor makes the UI layers, init fills them to suit the kind of scene, onEnter starts
// listening to the steps, and the end of the transition starts ads, music and the game itself.
// When a module is over, gotoNextScene asks the game manager for the next one and either stays in
// the scene or hands over to Loading. A dessert about to be served first passes the recipe check,
// whose result screen may come in between.
constexpr int kBoardZOrder = 1;
constexpr int kUiZOrder = 1000;
constexpr int kButtonsZOrder = 1002;
constexpr int kCountDownZOrder = 9999;
// This order counts inside sceneLayout_, where the mask lives, while the side bars are children of
// the scene itself.
constexpr int kBgMaskZOrder = 999999;
constexpr int kSideBarZOrder = 9999999;

constexpr float kPurgeDelay = 0.1f;
constexpr float kBgChangeSeconds = 0.4f;

// The scene is tested before the dessert, so the hall plays bgm4 whatever dessert the record still
// holds. A null result makes playGameBgMusic leave the current music alone.
const char* findMusic(GameNumber scene, GameNumber dessert) {
    using enum GameNumber;
    if (scene == Hall || scene == Home || scene == RecipeBook || scene == Costume) return "BGM:bgm4";
    if (dessert == IceCream || dessert == IcePop) return "BGM:bgm1";
    if (dessert == ShavedIce || dessert == Juice) return "BGM:bgm2";
    return dessert == Cupcake || dessert == Donut ? "BGM:bgm3" : nullptr;
}

}

PBase::PBase() {
    gameDebug_ = Settings::instance().getBool(kGameDebugKey);
    // A wide screen keeps the design width and centres it: a window 400 wider than the design puts
    // the visible origin at x = 200.
    if (Common::isWideScreenDevice()) {
        visibleSize_ = kDesignSize;
        visibleOrigin_ = {(winSize_.width - kDesignSize.width) / 2, 0};
    }
    topUiLayer_ = addUiLayer(kUiZOrder);
    buttonLayer_ = addUiLayer(kButtonsZOrder);
    bottomUiLayer_ = addUiLayer(kUiZOrder);
}

// Relies on param_ being set, which build does just before. Home gets a back key that quits, and
// neither menu nor banner.
void PBase::init() {
    if (getGameNumber() == GameNumber::Home) {
        addChild(ZuToolbar::createBackKey([] { QoUtils::callaction_void(BridgeAction::Quit); }));
    } else {
        getGameNumber() == GameNumber::Hall ? initPopupMenu() : initBackButton();
        initAdsBanner();
    }
    testKeyBoard();
}

QoLayer* PBase::addUiLayer(int zOrder) {
    QoLayer* layer = QoLayer::create();
    // The saved position is the resting place from which refreshAdBanner works out its shifts.
    layer->saveCurrentPosition();
    addChild(layer, zOrder);
    return layer;
}

void PBase::initSceneJson(const std::string& file) {
    // A second call must not load another layout or add a second pair of bars.
    if (sceneLayout_) return;
    Stage::initSceneJson(file);
    if (!Common::isWideScreenDevice()) return;
    addSideBar(0);
    // As the origin is half the spare width, a bar that starts here and is visibleOrigin_.x wide
    // ends exactly at the window's edge.
    addSideBar(winSize_.width - visibleOrigin_.x);
}

void PBase::addSideBar(float x) {
    const Size size{visibleOrigin_.x, winSize_.height};
    QoLayer* bar = QoLayer::create();
    bar->setContentSize(size);
    bar->setPositionX(x);
    bar->setClickAble(true);
    bar->noClickMoveEffect();
    bar->addChild(make<ColorLayer>(kWhite, kOpaque, size), kSideBarZOrder);
    addChild(bar, kSideBarZOrder);
}

void PBase::initRecipe() {
    recipeHint_ = RecipeHint::create();
    addChild(recipeHint_, kBoardZOrder);
}

void PBase::onEnter() {
    // The handlers below capture this, so onExit has to drop them before the scene can go away.
    Stage::onEnter();
    nextStepListener_ = {kShowNextEvent, [this](const CustomEvent&) { showNextButton(); }};
    nextTouchableListener_ = {kNextTouchableEvent,
                              [this](const CustomEvent& event) { nextButtonTouchable_ = event.userData != 0; }};
    changeEventListener_ = {kChangeBackgroundEvent, [this](const CustomEvent&) { changeBg(); }};
}

void PBase::onEnterTransitionDidFinish() {
    Stage::onEnterTransitionDidFinish();
    showGameAds();
    playGameBgMusic();
    startGame();
    // The purge waits a moment so that it does not fall into the same step as startGame.
    after(kPurgeDelay, [] {
        QoSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        Director::instance().purgeCachedData();
    });
}

void PBase::onExit() {
    nextStepListener_ = {};
    nextTouchableListener_ = {};
    changeEventListener_ = {};
    Stage::onExit();
    QoUtils::hideAds();
}

void PBase::finishGame(int /*hearts*/) {
    QoUtils::hideAds();
}

void PBase::playGameBgMusic() {
    if (const char* key = findMusic(getGameNumber(), miniGame().gameNumber)) Common::sound.playBackgroundMusic(key);
}

float PBase::changeBg() {
    // The first call sets the flag and answers 0.4; later calls, direct or by event, answer 0, so
    // a caller then waits for nothing.
    if (std::exchange(bgChanged_, true)) return 0;
    sceneLayout_->getSubNode("mask")->setLocalZOrder(kBgMaskZOrder);
    playFramesThen("bgChange");
    return kBgChangeSeconds;
}

void PBase::playBgIdleAni() {
    sceneLayout_->loopFrames("bg1Idle");
}

void PBase::countDownAction(const std::string& file, Vec2 /*unused*/) {
    constexpr int kCountedSeconds = 3;
    QoLayerJson* countDown = createCentredLayout(file);
    // Without its layout the countdown counts as finished, or a scene that waits for it would
    // never go on.
    if (!countDown) return onCountDownActionFinish();
    sceneLayout_->addChild(countDown, kCountDownZOrder);
    countDown->setPositionWorld(winSize_.center());
    countDown->playOnlyThen("countDown", [this, countDown] {
        countDown->removeFromParent();
        onCountDownActionFinish();
    });

    const auto tick = [] { Common::sound.play("Common:12"); };
    Common::sound.play("Common:countdown");
    tick();
    // Run on sceneLayout_, so that removing the countdown does not cut the ticks short. The first
    // tick has already been played above.
    sceneLayout_->runActionRepeat(1, kCountedSeconds, tick);
}

void PBase::finishCurrentStep(const Callback& done) {
    if (!done) return;
    // Without a hint board there is no verdict to wait for, and done runs at once.
    recipeHint_ ? recipeHint_->finishCurrentStep(done) : done();
}

void PBase::gotoNextScene() {
    // The player has backed out meanwhile, and the record is no longer this scene's.
    if (Loading::isLoading()) return;

    switch (const GameNumber next = gameManager().getNextScene()) {
        case GameNumber::Eat: serveDessert(); break;
        case GameNumber::Hall: Loading::gotoScene(GameNumber::Hall); break;
        // None means that the next module is hosted by this same scene, so nothing is loaded.
        case GameNumber::None: gotoNextStep(); break;
        default: Loading::gotoGameStep(next); break;
    }
}

void PBase::serveDessert() {
    // Has to come first, since finishRecipeNo and isNewRecipe are read right after it.
    gameManager().checkIsUnlockNewRecipe();
    // Captures nothing and reads the record when it runs, which may be as late as the closing of
    // the result screen.
    const auto goOn = [] {
        if (miniGame().isFromRecipeBook) {
            Loading::gotoScene(GameNumber::RecipeBook, miniGame().gameNumber);
        } else {
            Loading::gotoGameStep(GameNumber::Eat);
        }
    };
    miniGame().finishRecipeNo == GameManager::kNoRecipe ? goOn() : showRecipeResult(goOn);
}

void PBase::showRecipeResult(const Callback& then) {
    if (miniGame().isNewRecipe) {
        if (miniGame().isFromRecipeBook) Common::sound.play("Common:camera");
        // The photo is taken while the result screen is not there yet.
        screenSnapShot();
    }
    // Must follow the photo, because screenSnapShot ends by showing the ads again.
    QoUtils::hideAds();
    for (QoButton* button : {backButton_.get(), retryButton_.get()}) {
        if (!button) continue;
        // Disabled before the fade, so that neither a tap nor the back key, which tests isUsable,
        // can leave during it.
        button->setEnabled(false, true);
        InteractiveAnimation::hideNotCleanUp(button, ZuAniTypeHide::FadeOut);
    }
    RecipeUnlock* result = RecipeUnlock::create();
    addChild(result, kBoardZOrder);
    result->setFinishCallback(then);
}

}
