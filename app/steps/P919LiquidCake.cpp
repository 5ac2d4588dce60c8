// The scene in which one downward swipe tips the bowl of batter into the cupcake's cup.
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "app/characters/HyHintNode.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/PBase.h"
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/desserts/CupCakeLayer.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/Props.h"
#include "app/steps/kit/RepeatingHint.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr char kLayoutFile[] = "game/json/step_p919_liquidcake.json";
constexpr float kPourSwipe = 50;
constexpr float kAdmireSeconds = 1;

class P919 : public PBase {
public:
    static Node* createSceneNode(GameNumber param) { return build<P919>(param); }
    static void asyncLoadSceneResource() { preloadLayout(kLayoutFile); }

    P919() : pourHint_(this, "pourHint", RepeatingHint::kLiquidCake) {}

    GameNumber getGameNumber() const override { return GameNumber::LiquidCake; }
    void onEnterTransitionDidFinish() override;

private:
    void init() override;
    void initHyData();
    /// The hint node only watches: the tip is the layout's hand, which `pourHint_` replays.
    void gameTips() {}
    void initDessert();
    void initData();
    void initEvent();
    /// 1 the cup and the bowl come in, 7 they go.
    void loadStep(int step);

    static bool onTouchBegan(Node* bowl, QoTouchEvent& event);
    /// Pours at the first move more than a swipe down; the bowl itself stays put.
    bool onTouchMoved(Node* bowl, QoTouchEvent& event);
    static void onTouchEnded(Node* bowl, QoTouchEvent& event);
    /// The bowl plays nothing but the pour, so any animation that completes ends it.
    void onAniComplateCallback(int track, int loopCount);

    RefPtr<HyHintNode> hint_;
    RefPtr<CupCakeLayer> cupcake_;
    RefPtr<QoSkeletonAnimation> bowl_;
    /// Nothing on screen says that the bowl wants a swipe down, so a hand shows it until the batter runs.
    RepeatingHint pourHint_;
};

const PLoader loader = PLoader::of<P919>(GameNumber::LiquidCake);

void P919::init() {
    PBase::init();
    initSceneJson(kLayoutFile);
    initHyData();
    initDessert();
    initRecipe();
    initData();
    initNextButton();
    initEvent();
}

void P919::initHyData() {
    hint_ = HyHintNode::addTo(this, [this] { gameTips(); });
}

void P919::initDessert() {
    cupcake_ = CupCakeLayer::create(miniGame().p901GoodsID);
    sceneLayout_->getSubNode("cupcake_pos")->addChild(cupcake_);
}

void P919::initData() {
    bowl_ = &requireSkeleton(*sceneLayout_, "bowl");
    bowl_->setCompleteListener(std::bind_front(&P919::onAniComplateCallback, this));
    bowl_->setSkin(format("%02d", miniGame().p908BottleID));
}

void P919::initEvent() {
    bowl_->noClickMoveEffect();
    bowl_->saveCurrentProperties();
    bowl_->setEnabled(false, true);
    bowl_->setOnTouchAble(&P919::onTouchBegan);
    bowl_->setOnWillMoveTo(std::bind_front(&P919::onTouchMoved, this));
    bowl_->setOnTouchEnded(&P919::onTouchEnded);
}

void P919::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    loadStep(1);
    playOwnSound("P005:vo_01");
}

void P919::loadStep(int step) {
    if (step == 1) {
        playThen("cakeIn");
        playThen("bowlIn", [this] {
            // Between the back and the front of the cup, so that the batter runs into it.
            cupcake_->addNodeToLayer(bowl_, "cupA");
            bowl_->setEnabled(true, true);
            pourHint_.start();
        });
        Common::sound.play("P005:sfx_01");
        Common::sound.play("P005:sfx_02");
    } else if (step == 7) {
        playThen("cakeOut");
        playThen("bowlOut", [this] {
            recipeCheckCurrentStep();
            finishCurrentStep(whileOnStage([this] { gotoNextScene(); }));
        });
        Common::sound.play("P005:sfx_02");
    }
}

bool P919::onTouchBegan(Node* /*bowl*/, QoTouchEvent& /*event*/) {
    return true;
}

bool P919::onTouchMoved(Node* /*bowl*/, QoTouchEvent& event) {
    if (-event.worldOffsetY <= kPourSwipe) return false;
    pourHint_.stop();
    bowl_->cancelThisTouch();
    bowl_->playAnimation("animation");
    bowl_->setEnabled(false, true);
    cupcake_->playCakeUpAni();
    playOwnSound("P005:sfx_03");
    playOwnSound("P005:sfx_17");
    return false;
}

void P919::onTouchEnded(Node* /*bowl*/, QoTouchEvent& /*event*/) {}

void P919::onAniComplateCallback(int /*track*/, int /*loopCount*/) {
    celebrateAt(cupcake_);
    after(kAdmireSeconds, [this] { loadStep(7); });
    NubaUtils::layerChange(bowl_, sceneLayout_, props::kRestZOrder);
}

}
}
