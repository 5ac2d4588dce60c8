// The base of every whole scene, and the frame that they share: the Next, retry and back buttons, the hall's menu,
// photos, music, room for an ad banner, and the way on to the next module.
#pragma once

#include "app/core/Stage.h"
#include "engine/core/Events.h"

namespace pellora {

class QoButton;
class ZuPopupMenu;

class PBase : public Stage {
public:
    /// What a scene's `createSceneNode` is made of.
    template <class SceneClass>
    static Node* build(GameNumber param) {
        PBase* scene = make<SceneClass>();
        scene->param_ = param;
        scene->init();
        return scene;
    }

    // ---- Life

    /// Called once the scene has come in.
    virtual void startGame() {}
    virtual void pauseGame() {}
    virtual void resumeGame() {}
    static void finishGame(int hearts);
    virtual void playGameBgMusic();
    /// Plays "bgChange", the first time only; answers the seconds to wait for it.
    virtual float changeBg();
    virtual void playBgIdleAni();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // ---- From module to module

    /// Lets the hint board give its verdict first.
    void finishCurrentStep(const Callback& done);
    /// Goes to the next module, wherever it is played; before the dessert is served, identifies its recipe.
    virtual void gotoNextScene();
    /// In a scene that hosts steps: builds the step of the current module, and starts the end of that step.
    virtual void gotoNextStep() {}
    virtual void gotoNextStart() {}

    // ---- Buttons. Their nodes are named "next", "retry" and "back".

    /// False when it is there already, or was asked for a moment ago.
    bool showNextButton();
    bool showNextButtonWithTip();
    void showNextHint();
    void hideNextButton();
    void hideBackButton();

    // ---- Dialogs and overlays

    /// An empty `frameFile` means no frame round the photo.
    virtual void showSnapshot(const std::string& frameFile = {});
    /// Takes the photo for the recipe result screen.
    void screenSnapShot();
    virtual void showInfoDialog();
    virtual void showGameAds();
    void countDownAction(const std::string& file = "game/json/countDown.json", Vec2 unused = {});

protected:
    PBase();

    /// A scene's own `init` calls this first.
    virtual void init();
    /// On a wide screen also adds the white side bars.
    void initSceneJson(const std::string& file) override;
    /// And the retry button, in every scene but the eat scene.
    void initNextButton();
    /// Left of the Next button, and gated by the same flag.
    void initRetry();
    void initBackButton();
    void initRecipe();
    virtual void initPopupMenu();
    /// Whether the store allows a button for the info dialog.
    static bool canBeRated();
    virtual void initAdsBanner();

    bool onNextButtonTouchAble(Node* node, QoTouchEvent& event);
    virtual void onNextButtonClick(Node* node, QoTouchEvent& event);
    void onRetryClick(Node* node, QoTouchEvent& event);
    virtual void onBackClick();
    virtual void onPopupMenuClick(Node* node);
    virtual void onSnapshotClick(Node* node);
    virtual void onSnapshotBefore();
    virtual void onSnapshotAfter() {}
    virtual void onSnapshotClosed();
    virtual void onScreenSnapShotBefore();
    virtual void onScreenSnapShotAfter();
    virtual void onCountDownActionFinish() {}
    /// Slides the UI out of the banner's way, or back.
    void refreshAdBanner(float duration);

    /// Where the player comes from, or which dessert to show.
    GameNumber param_ = GameNumber::Unset;
    RefPtr<QoLayer> topUiLayer_;
    RefPtr<QoLayer> buttonLayer_;
    RefPtr<QoLayer> bottomUiLayer_;
    RefPtr<ZuPopupMenu> popupMenu_;
    RefPtr<QoButton> nextButton_;
    RefPtr<QoButton> retryButton_;
    RefPtr<QoButton> backButton_;

private:
    QoLayer* addUiLayer(int zOrder);
    void addSideBar(float x);
    void serveDessert();
    void showRecipeResult(const Callback& then);
    void setChromeVisible(bool visible);
    void setRecipePhotoClutterVisible(bool visible);

    RefPtr<Node> adBannerStrip_;
    bool adBannerShown_ = false;
    bool nextButtonTouchable_ = true;
    bool bgChanged_ = false;
    // The steps' calls, heard while the scene is in the running scene.
    Subscription nextStepListener_;
    Subscription nextTouchableListener_;
    Subscription changeEventListener_;
};

}
