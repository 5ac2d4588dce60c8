// The two ways from one whole scene to another: behind an animated loading screen that preloads the new scene,
// or, between the modules of a dessert, by a quick fade through white.
#pragma once

#include "ZuFramework/toolkit/QoLayer.h"
#include "app/core/GameNumber.h"

namespace pellora {

class QoLayerJson;
class Scene;

class Loading : public QoLayer {
public:
    static constexpr int kTag = 36214;
    /// The setting that counts the desserts started since the last interstitial.
    static constexpr char kDessertCountKey[] = "gameInCount";

    enum class Phase { PhaseIn, PhaseLoad, PhaseOut };

    /// Both do nothing while a loading screen is up, or for a number that is no whole scene.
    /// The first answers its loading screen, else null.
    static Loading* gotoScene(GameNumber number, GameNumber param = GameNumber::Unset);
    static void gotoGameStep(GameNumber number, GameNumber param = GameNumber::Unset);
    static bool isLoading() { return s_isLoading; }

    static Node* createNextSceneNode(GameNumber number, GameNumber param);
    static Scene* createNextScene(GameNumber number, GameNumber param);

    Loading(GameNumber number, GameNumber param);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    // The kinds of change, for `s_loadingType`.
    static constexpr int kDirectChange = 1;
    static constexpr int kOverlayLoading = 3;

    /// From `gotoScene` until its loading screen has gone.
    static bool s_isLoading;
    static int s_loadingType;
    /// The screen waits for a video ad to close before it shows the new scene.
    static bool s_videoAdsPlaying;

    static bool shouldDisplayVideoAds(GameNumber number, GameNumber param);
    static bool isVideoAdsBlockLoading(GameNumber number) { return number == GameNumber::Hall; }
    void playVideoAds(bool block);
    void onVideoClosed();

    void initSubLayer();
    void gotoPhase(Phase phase);
    void doLoading();
    void playItemClip();
    static void releaseResources();
    void loadNextSceneResources();
    static void loadNextSceneSound();
    void createAndShowNextScene();
    void showNextScene();
    void onLoadScene3StepCompleted() { removeFromParent(); }

    GameNumber gameNumber_;
    GameNumber param_;
    Phase phase_ = Phase::PhaseIn;
    RefPtr<QoLayerJson> mainLayout_;
    RefPtr<QoLayerJson> itemLayout_;
    RefPtr<Node> nextSceneNode_;
    int pendingPreloads_ = 0;
    int timeoutTicks_ = 0;
    bool timelineEnded_ = false;
};

}
