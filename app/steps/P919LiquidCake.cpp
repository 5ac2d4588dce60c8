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
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr char kLayoutFile[] = "game/json/step_p919_liquidcake.json";
constexpr float kPourSwipe = 50;
constexpr Vec2 kHintSwipe{0, -170};
constexpr float kAdmireSeconds = 1;

class P919 : public PBase {
public:
    static Node* createSceneNode(GameNumber param) { return build<P919>(param); }
    static void asyncLoadSceneResource() { preloadLayout(kLayoutFile); }

    GameNumber getGameNumber() const override { return GameNumber::LiquidCake; }
    void onEnterTransitionDidFinish() override;

private:
    void init() override;
    void initBowl();
    void pour();
    void endPour();
    void clearCounter();

    RefPtr<HyHintNode> hint_;
    RefPtr<CupCakeLayer> cupcake_;
    RefPtr<QoSkeletonAnimation> bowl_;
};

const PLoader loader = PLoader::of<P919>(GameNumber::LiquidCake);

void P919::init() {
    PBase::init();
    initSceneJson(kLayoutFile);
    hint_ = HyHintNode::addTo(this, [this] {
        const Vec2 bowl = bowl_->getPositionWorld();
        hint_->playHandleTipsAni(bowl, bowl + kHintSwipe, false);
    });
    cupcake_ = CupCakeLayer::create(miniGame().p901GoodsID);
    sceneLayout_->getSubNode("cupcake_pos")->addChild(cupcake_);
    initRecipe();
    initNextButton();
    initBowl();
}

void P919::initBowl() {
    bowl_ = sceneLayout_->getSubSkeleton("bowl");
    bowl_->setCompleteListener([this](auto&&...) { endPour(); });
    bowl_->setSkin(format("%02d", miniGame().p908BottleID));
    bowl_->noClickMoveEffect();
    bowl_->setEnabled(false, true);
    bowl_->setOnWillMoveTo([this](Node*, QoTouchEvent& event) {
        if (-event.worldOffsetY > kPourSwipe) pour();
        return false;
    });
}

void P919::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    playThen("cakeIn");
    playThen("bowlIn", [this] {
        // Between the back and the front of the cup, so that the batter runs into it.
        cupcake_->addNodeToLayer(bowl_, "cupA");
        bowl_->setEnabled(true, true);
        hint_->enabled("Pour", true);
    });
    Common::sound.play("P005:sfx_01");
    Common::sound.play("P005:sfx_02");
    playOwnSound("P005:vo_01");
}

void P919::pour() {
    hint_->disabled();
    bowl_->cancelThisTouch();
    bowl_->playAnimation("animation");
    bowl_->setEnabled(false, true);
    cupcake_->playCakeUpAni();
    playOwnSound("P005:sfx_03");
    playOwnSound("P005:sfx_17");
}

void P919::endPour() {
    celebrateAt(cupcake_);
    after(kAdmireSeconds, [this] { clearCounter(); });
    NubaUtils::layerChange(bowl_, sceneLayout_, props::kRestZOrder);
}

void P919::clearCounter() {
    playThen("cakeOut");
    playThen("bowlOut", [this] {
        recipeCheckCurrentStep();
        finishCurrentStep(whileOnStage([this] { gotoNextScene(); }));
    });
    Common::sound.play("P005:sfx_02");
}

}
}
