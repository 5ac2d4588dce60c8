/*
 * Moves the game to another scene, either by a fade or beneath an overlay added to the running
 * scene. The overlay goes through three phases: its entry clip, the loading, and its exit clip,
 * after which it removes itself. During loading the old scene's nodes are removed, caches are
 * emptied, the new scene is preloaded and its node is built. That node is shown once the picture's
 * clip has ended or, if a blocking ad is up, when the ad closes. Static flags carry the state
 * between the entry points and the overlay.
 */
#include "app/core/Loading.h"

#include "ZuFramework/services/ZuToolbar.h"
#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoLayerJsonPreload.h"
#include "ZuFramework/toolkit/QoSkeletonDataCache.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/core/Common.h"
#include "app/core/LoadingPictures.h"
#include "app/core/PLoader.h"
#include "app/core/Stage.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"

namespace pellora {
namespace {

constexpr int kZOrder = 99999;
constexpr int kTimeoutTag = 1287;
constexpr int kTimeoutSeconds = 10;
constexpr float kFadeSeconds = 0.8f;
constexpr float kJobsDelay = 0.1f;
constexpr float kClipPollInterval = 0.02f;
constexpr float kLongestAdWait = 6;
constexpr int kDessertsBetweenInterstitials = 3;

// The loader check matters later too: loadNextSceneResources dereferences the loader of this
// number without testing it again.
bool canGoTo(GameNumber number) {
    return !Loading::isLoading() && PLoader::getLoader(number);
}

void dropTouches(Node& node) {
    // A node that is no QoBase is still descended into, since a child of it may hold the touch.
    if (QoBase* held = QoBase::convertToQoBase(&node); held && held->isTouching()) held->cancelThisTouch();
    for (Node* child : node.getChildren()) dropTouches(*child);
}

}

bool Loading::s_isLoading = false;
int Loading::s_loadingType = Loading::kDirectChange;
bool Loading::s_videoAdsPlaying = false;

Loading* Loading::gotoScene(GameNumber number, GameNumber param) {
    if (!canGoTo(number)) return nullptr;
    Common::applyNewAdRule();
    QoUtils::stopBackgroundMusic();
    Common::sound.stopAllExcept({"Common:button"});

    // The screen swallows new touches, but a finger that is down already would play on beneath it.
    dropTouches(*Director::instance().getRunningScene());

    // Built first: a screen whose layout is broken throws, and must not leave the game thinking that it is up.
    auto* loading = make<Loading>(number, param);
    s_loadingType = kOverlayLoading;
    s_videoAdsPlaying = false;
    s_isLoading = true;
    Director::instance().getRunningScene()->addChild(loading, kZOrder, kTag);
    // Must follow the reset of s_videoAdsPlaying above, because playVideoAds sets it again when
    // the ad is to hold the change back.
    if (shouldDisplayVideoAds(number, param)) loading->playVideoAds(isVideoAdsBlockLoading(number));
    return loading;
}

// The new scene is built at once, before the fade begins and without a preload. s_isLoading stays
// false on this path.
void Loading::gotoGameStep(GameNumber number, GameNumber param) {
    if (!canGoTo(number)) return;
    Common::applyNewAdRule();
    Common::sound.stopAllExcept({"Common:button", "Common:button1"});
    s_videoAdsPlaying = false;
    s_loadingType = kDirectChange;
    Director::instance().fadeToScene(createNextScene(number, param), kFadeSeconds, kWhite);
}

Node* Loading::createNextSceneNode(GameNumber number, GameNumber param) {
    const PLoader* loader = PLoader::getLoader(number);
    return loader ? loader->getCreateSceneSelector()(param) : nullptr;
}

Scene* Loading::createNextScene(GameNumber number, GameNumber param) {
    return Scene::holding(createNextSceneNode(number, param));
}

Loading::Loading(GameNumber number, GameNumber param) : gameNumber_(number), param_(param) {
    const Size window = View::instance().getWinSize();
    setClickAble(true);
    noClickMoveEffect();
    setCustomizeTouchRect(Rect::of({}, window), false);

    mainLayout_ = &requireLayout("game/json/p251_loading.json");
    mainLayout_->setIgnoreAnchorPointForPosition(false);
    mainLayout_->setAnchorPoint({0.5f, 0});
    mainLayout_->setPosition({window.width / 2, 0});
    addChild(mainLayout_, 1);

    const int backdrop = Random::shared().between(1, 2);
    mainLayout_->getSubLayer("bg1")->setVisible(backdrop == 1);
    mainLayout_->getSubLayer("bg2")->setVisible(backdrop == 2);
    if (Common::isWideScreenDevice()) addChild(make<ColorLayer>(kWhite), 0);
    initSubLayer();
}

void Loading::initSubLayer() {
    itemLayout_ = createLoadingPicture();
    itemLayout_->setIgnoreAnchorPointForPosition(false);
    itemLayout_->setAnchorPoint({0, 0});
    mainLayout_->getSubLayer("itemLayer")->addChild(itemLayout_);
}

void Loading::onEnter() {
    QoLayer::onEnter();
    ZuToolbar::setBackKeyEnabled(false);
    listen(kVideoClosedEvent, [this](const CustomEvent&) { onVideoClosed(); });
}

void Loading::onEnterTransitionDidFinish() {
    QoLayer::onEnterTransitionDidFinish();
    doLoading();
}

void Loading::onExit() {
    // Reset on exit, so the next change is possible again however the overlay left its scene.
    s_isLoading = false;
    ZuToolbar::setBackKeyEnabled(true);
    QoLayer::onExit();
}

void Loading::gotoPhase(Phase phase) {
    // The overlay covers the screen by now, so the old content can go. It has to go before
    // releaseResources runs, which frees what is no longer in use.
    if (phase == Phase::PhaseLoad) {
        for (Node* sibling : getParent()->getChildren()) {
            if (sibling != this) sibling->removeFromParent();
        }
    }
    phase_ = phase;
    doLoading();
}

void Loading::doLoading() {
    switch (phase_) {
        case Phase::PhaseIn: mainLayout_->playFramesThen("loadingIn", [this] { gotoPhase(Phase::PhaseLoad); }); break;
        case Phase::PhaseLoad:
            playItemClip();
            // The clip starts first and the jobs follow 0.1 seconds later. Releasing comes before
            // loading, or the purge could throw out what was just fetched for the new scene.
            runActionDelay(kJobsDelay, [this] {
                releaseResources();
                loadNextSceneResources();
                loadNextSceneSound();
            });
            break;
        case Phase::PhaseOut:
            Common::sound.play("P251:sfx_06");
            mainLayout_->playFramesThen("loadingOut", [this] { onLoadScene3StepCompleted(); });
            break;
    }
}

void Loading::playItemClip() {
    // The end of the clip just sets a flag, which the poll in createAndShowNextScene reads. The
    // clip's frame events carry the last part of a sound name: "1" plays "P251:sfx_01".
    itemLayout_->playFramesThen("loading", [this] { timelineEnded_ = true; })
        ->setFrameEventCallback([](const std::string& event) { Common::sound.play("P251:sfx_0" + event); });
}

void Loading::releaseResources() {
    QoSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    QoUtils::releaseLastScreenShot();
    Director::instance().purgeCachedData();
    Common::sound.clearAllExcept();
}

void Loading::loadNextSceneResources() {
    const PLoader::AsyncLoadScene preload = PLoader::getLoader(gameNumber_)->getAsyncLoadSceneSelector();
    if (!preload) return createAndShowNextScene();

    // Listening has to begin before preload() runs, or starts announced during that call would be
    // missed and the count would be too low.
    listen(kPreloadStartEvent, [this](const CustomEvent&) { ++pendingPreloads_; });
    preload();
    // With no task queued there is no completion to wait for, so the scene is built straight away.
    if (QoLayerJsonPreload::getInstance()->getTaskCount() < 1) return createAndShowNextScene();

    // Each completion also restarts the timeout, which therefore measures the time since the last
    // progress and not the whole preload. After two starts the first completion takes the count
    // from 2 to 1, and the second reaches 0 and builds the scene.
    listen(kPreloadCompleteEvent, [this](const CustomEvent&) {
        timeoutTicks_ = 0;
        if (--pendingPreloads_ == 0) createAndShowNextScene();
    });
    // Ticks once a second. The tenth tick in a row without a completion goes on to build the
    // scene, even though preloads are still pending.
    runActionRepeatForever(1, [this] {
        if (++timeoutTicks_ < kTimeoutSeconds) return;
        logDebug("QoUtils", "operator(): loading error, wait async callback timeout.");
        createAndShowNextScene();
    })->setTag(kTimeoutTag);
}

void Loading::loadNextSceneSound() {
    Common::loadCommonEffect();
}

// Timer and listener are stopped first, so that a late completion or a further tick cannot build
// the scene a second time.
void Loading::createAndShowNextScene() {
    stopActionByTag(kTimeoutTag);
    stopListening(kPreloadCompleteEvent);
    nextSceneNode_ = createNextSceneNode(gameNumber_, param_);
    // The finished node waits in nextSceneNode_, and onVideoClosed shows it without waiting for
    // the clip.
    if (s_videoAdsPlaying) return;

    runActionRepeatForever(kClipPollInterval, [this] {
        if (timelineEnded_) showNextScene();
    });
}

void Loading::showNextScene() {
    // Ends the poll for the clip, and also the timer that playVideoAds may have left running.
    stopAllActions();
    // The member is null from here on, so a later close event finds nothing to show twice.
    RefPtr<Node> next = std::exchange(nextSceneNode_, nullptr);
    if (s_loadingType != kOverlayLoading) return;
    // Order 0 puts the new scene beneath the overlay, whose exit clip then uncovers it.
    getParent()->addChild(next, 0);
    gotoPhase(Phase::PhaseOut);
}

// More than a question: on the way to the Hall with three or more desserts counted, it shows an
// interstitial itself, sets the count back to 0 and answers false. Call it once per change. Below
// three, `param` decides: RecipeBook or Home means no ad. For other targets the target itself is
// tested in the same way.
bool Loading::shouldDisplayVideoAds(GameNumber number, GameNumber param) {
    const auto isMenu = [](GameNumber scene) { return scene == GameNumber::RecipeBook || scene == GameNumber::Home; };
    if (number != GameNumber::Hall) return !isMenu(number);
    if (Settings::instance().getInt(kDessertCountKey) < kDessertsBetweenInterstitials) return !isMenu(param);

    Common::showChartBoost(QoChartboostLocation::Home, false, false);
    Settings::instance().setInt(kDessertCountKey, 0);
    return false;
}

void Loading::playVideoAds(bool block) {
    s_videoAdsPlaying = block;
    QoUtils::showOmbrixCrossInterstitial();
    // After 6 seconds the close event is posted from here, so an ad that never reports its end
    // cannot hold the change for good.
    if (block) runActionDelay(kLongestAdWait, [] { postEvent(kVideoClosedEvent); });
}

// If the ad closes before the node is built, clearing the flag is enough: createAndShowNextScene
// then waits for the clip as usual.
void Loading::onVideoClosed() {
    s_videoAdsPlaying = false;
    if (nextSceneNode_) showNextScene();
}

}
