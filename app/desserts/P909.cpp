// The eat scene is built, and Nuba serves the dessert.
#include "app/desserts/P909.h"

#include <functional>

#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/ModelBase.h"
#include "app/characters/Nuba.h"
#include "app/characters/NubaUtils.h"
#include "app/characters/Seaside.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/desserts/DessertBase.h"
#include "app/desserts/Desserts.h"
#include "app/desserts/EatEffect.h"
#include "engine/actions/Actions.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

const PLoader loader = PLoader::of<P909>(GameNumber::Eat);

constexpr char kLayoutFile[] = "game/json/step_p909_eat.json";

/// From where Nuba stands to serve.
constexpr Vec2 kOffStage{600, 0};
constexpr float kWalkSeconds = 2;
constexpr float kServeSeconds = 0.5f;
constexpr float kServeJumpHeight = 200;
constexpr float kDelightSeconds = 1;
constexpr float kMouthMixSeconds = 0.05f;
constexpr int kMostEyes = 3;

}

void P909::asyncLoadSceneResource() {
    preloadLayout(kLayoutFile);
    preloadSkeleton(Nuba::kSkeleton);
    const ModelName customer = miniGame().modelName;
    // With nobody ordering, the customer is picked at random later, in `initNpc`, so there is no
    // skeleton to name yet.
    if (customer != ModelName::Nobody) preloadSkeleton(ModelBase::getSkeletonPath(customer, ModelType::Side));
}

// The layout comes first because every later step looks up nodes in `sceneLayout_`.
void P909::init() {
    PBase::init();
    initSceneJson(kLayoutFile);
    initFurniture();
    initDessert();
    initNuba();
    initNpc();
    initEffect();
    initHeart();
    backButton_->setVisible(false);
    initNextButton();
}

void P909::initFurniture() {
    const ModelInfo& order = *gameManager().getModelInfoByName(miniGame().modelName);
    // Without a customer, the first seat's furniture is used. The style is saved per seat and
    // defaults to 1: if "desk3" holds 2, seat 3 gets "table02.png" and "chair02.png".
    const int seat = order.name == ModelName::Nobody ? 1 : order.seatNo;
    const int style = Settings::instance().getInt(format("desk%d", seat), 1);
    for (const char* piece : {"table", "chair"})
        sceneLayout_->getSubSprite(piece)->loadSpriteTexture(format("game/step_eat/table/%s%02d.png", piece, style));
}

void P909::initDessert() {
    const GameNumber kind = miniGame().gameNumber;
    isDrink_ = kind == GameNumber::Juice;
    dessertLayer_ = createDessert(kind, miniGame().p901GoodsID);
    sceneLayout_->getSubNode("dessertNode")->addChild(dessertLayer_);
    // The place on the table is found by the dessert's word, and its parent is shown for this
    // kind. The dessert itself waits under "dessertNode" until `serve` moves it here.
    dessertPosNode_ = sceneLayout_->getSubNode(format("%s_pos", dessertWord(kind)));
    dessertPosNode_->getParent()->setVisible(true);

    // A drink gets its own set of touch handlers, as it is drunk by a sinking surface and not
    // bitten.
    if (isDrink_) {
        dessertLayer_->setOnTouchAble(std::bind_front(&P909::onJuiceTouchAble, this));
        dessertLayer_->setOnWillMoveTo(std::bind_front(&P909::onJuiceWillMoveTo, this));
        dessertLayer_->setOnTouchEnded(std::bind_front(&P909::onJuiceTouchEnd, this));
    } else {
        dessertLayer_->setOnTouchAble(std::bind_front(&P909::onDessertTouchAble, this));
        dessertLayer_->setOnWillMoveTo(std::bind_front(&P909::onDessertWillMoveTo, this));
        dessertLayer_->setOnTouchEnded(std::bind_front(&P909::onDessertTouchEnd, this));
    }
    dessertLayer_->noClickMoveEffect();
}

void P909::initNuba() {
    nuba_ = Nuba::create(GameNumber::Eat);
    sceneLayout_->getSubNode("nuba_pos")->addChild(nuba_);
    // Saves the place from the layout before she is moved off stage; `showNuba` walks her back to
    // it. Saved after the move, it would be the off-stage point, and she would never come in.
    nuba_->saveCurrentProperties();
    nuba_->setPosition(kOffStage);
    nuba_->loadClothes();
    nuba_->clearClothByType("item");
    // Tied to the bone, the dish follows her skeleton's animation.
    nuba_->getNubaSk()->bindNodeToBone(sceneLayout_->getSubSprite("dish"), "shoul");
}

void P909::initNpc() {
    ModelName name = miniGame().modelName;
    // Relies on the customers being the first `kCustomerModelCount` values of `ModelName`, counted
    // from 0.
    if (name == ModelName::Nobody) name = static_cast<ModelName>(Random::shared().between(0, kCustomerModelCount - 1));
    const auto cloth = static_cast<ClothLoadType>(gameManager().getModelInfoByName(name)->clothType);
    customer_ = ModelBase::create(name, ModelType::Side, cloth);
    sceneLayout_->getSubNode(customer_->getModelNameStr())->addChild(customer_);
    customer_->setAnimationMix("aniEat", "aniEat3", kMouthMixSeconds);

    for (int number = 1; number <= kMostEyes; ++number) {
        // Models differ in how many of these bones they have, so missing ones are skipped. The
        // position is stored before any animation plays, as the bone's resting place.
        if (Bone* bone = customer_->findBone(format("yanzhu%d", number))) eyes_.push_back({bone, bone->position});
    }
    customer_->playAnimation("aniIdle", true);
    customer_->setCompleteListener([this](int, int) { onCustomerAnimationComplete(); });
    schedule("moveEye", 0, [this](float) { moveEye(); });
}

void P909::initEffect() {
    Node* holder = sceneLayout_->getSubLayer("effect");
    effectLayout_ = createEatEffect(miniGame());
    // The layout is to be centred on its position, so its anchor must count and lie in its middle.
    // The screen's centre is converted into the holder's space, which keeps the effect centred
    // wherever the holder stands.
    effectLayout_->setIgnoreAnchorPointForPosition(false);
    effectLayout_->setAnchorPoint({0.5f, 0.5f});
    effectLayout_->setPosition(holder->convertToNodeSpace(winSize_.center()));
    holder->addChild(effectLayout_);
}

void P909::initHeart() {
    heartCounter_ = sceneLayout_->getSubSprite("heart");
    // The position is corrected before the counter leaves the scene's layout for the top UI layer.
    if (!Common::isWideScreenDevice()) heartCounter_->setPosition(heartCounter_->getPosition() - visibleOrigin_);
    NubaUtils::layerChange(heartCounter_, topUiLayer_);
    heartsShown_ = gameManager().getHeartNum();
    heartLabel_ = sceneLayout_->getSubLabel("num");
    heartLabel_->setString(std::to_string(heartsShown_));
}

void P909::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    // Starts only when the transition has ended, so that her entrance is seen in full. The dessert
    // can be on the table 3.5 seconds later: 2 for the walk, 0.5 for the jump and 1 for the
    // delight.
    showNuba();
    bringSeasideToLife(*sceneLayout_);
    playOwnSound("P101:sfx_05");
    sceneLayout_->loopFrames("bgIdle");
}

void P909::walkNubaTo(Vec2 place, Callback arrived) {
    nuba_->getNubaSk()->playAnimation("aniDishwalk", true);
    playOwnSound("Common:walk");
    // `arrived` comes last, after the walking sound has stopped, because it may start the next
    // scene step or, in `dismissNuba`, remove Nuba herself.
    nuba_->runAction(
        act::sequence({act::moveTo(kWalkSeconds, place), act::call([] { Common::sound.stop("Common:walk"); }),
                       act::call(std::move(arrived))}));
}

void P909::showNuba() {
    walkNubaTo(nuba_->getSavedPosition(), [this] { serve(); });
}

void P909::serve() {
    nuba_->getNubaSk()->playAnimation("aniDishidle", true);
    // Measured before the dessert changes parents, then set again after, so that it doesn't jump
    // in size at the switch. The action then brings it to scale 1 while it leaps.
    const float scaleOnDish = dessertLayer_->getScaleInNode(dessertPosNode_).x;
    NubaUtils::layerChange(dessertLayer_, dessertPosNode_);
    dessertLayer_->setScale(scaleOnDish);
    Common::sound.play("P007:sfx_01");
    // The target (0, 0) is the origin of `dessertPosNode_`, the new parent, so this works only
    // after the layer change.
    Action* jump = act::spawn({act::jumpTo(kServeSeconds, {0, 0}, kServeJumpHeight), act::scaleTo(kServeSeconds, 1)});
    dessertLayer_->runAction(act::sequence({jump, act::call([this] { onServed(); })}));
}

void P909::onServed() {
    Common::sound.play("Common:17");
    Common::sound.stop("P007:sfx_01");
    Common::sound.play("Nuba:happy");
    customer_->say("happy");
    nuba_->getNubaSk()->playAnimation("aniDishhappy");
    customer_->playAnimation("aniHappy");
    // Gives the happy animations a second before the hand tip appears, the dessert counts as on
    // the table and Nuba leaves.
    after(kDelightSeconds, [this] {
        playHandTip(0);
        onTable_ = true;
        dismissNuba();
    });
}

void P909::dismissNuba() {
    // Mirrors her to face the way out. The dessert already hangs under `dessertPosNode_`, so it
    // stays when she is removed.
    nuba_->setScaleX(-nuba_->getScaleX());
    walkNubaTo(kOffStage, [this] { nuba_->removeFromParent(); });
}

}
