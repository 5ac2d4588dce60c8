// The scene that opens the cupcake and the donut: sugar, milk and an egg go into the blender, then flour and one of
// eight flavours, and its button is held down until the batter is smooth.
#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "app/characters/HyHintNode.h"
#include "app/characters/HyUtils.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/PBase.h"
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/core/ProgressBars.h"
#include "app/desserts/RecipeHint.h"
#include "app/steps/kit/Opening.h"
#include "app/steps/kit/Props.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/ParticleSystem.h"

namespace pellora {
namespace {

constexpr char kLayoutFile[] = "game/json/step_p908_stir.json";
constexpr char kEggSkeleton[] = "game/skeleton/p006_donut/egg/egg";
constexpr char kMilkSound[] = "P006:sfx_01";
constexpr char kMotorSound[] = "P006:sfx_07";

/// Bottles stand on the shelf at 0.7 of the size at which they pour.
constexpr float kBottleGrowth = 10.f / 7;
constexpr float kPourSeconds = 2;
constexpr float kUprightSeconds = 0.2f;
constexpr float kEggHopSeconds = 0.2f;
constexpr float kYolkFallSeconds = 0.7f;
constexpr float kFlourLeaveSeconds = 0.5f;
constexpr float kFlourOvershoot = 150;
/// In the dish's space, and off the screen.
constexpr float kUsedUpX = 1000;
constexpr float kUsedUpTilt = 1;
constexpr float kMixPercentPerSecond = 20;
constexpr int kEggZOrder = 1000;
constexpr int kShakeTag = 908;

class P908 : public PBase {
public:
    static Node* createSceneNode(GameNumber param) { return build<P908>(param); }

    static void asyncLoadSceneResource() {
        preloadLayout(kLayoutFile);
        preloadSkeleton(kEggSkeleton);
    }

    GameNumber getGameNumber() const override { return GameNumber::Stir; }
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

private:
    struct Ingredient {
        std::string shadow;
        /// The marker at which it is tipped.
        const char* place;
        void (P908::*pour)(QoSprite*);
        const char* missSound = nullptr;
        bool isBottle = false;
    };

    void init() override;
    QoSprite* prepareIngredient(QoSprite* prop, const Ingredient& ingredient);
    void offer(const std::vector<QoSprite*>& goods);
    bool take(QoSprite* prop, const Ingredient& ingredient, const QoTouchEvent& event);
    void drop(QoSprite* prop, const Ingredient& ingredient);
    void putBack(QoSprite* prop, const std::string& shadow, Callback done = {});

    void pourSugar(QoSprite* sugar);
    void pourMilk(QoSprite* milk);
    void crackEgg(QoSprite* egg);
    void openEgg(QoSprite* egg, Node* crackedEgg);
    void pourFlour(QoSprite* flour);
    void pourFlavour(QoSprite* bottle);
    void pourPowder(QoSprite* prop, const std::string& kind, const std::string& particles, Callback done);
    void showInBlender(const std::string& kind, float delay, float seconds);
    void clearAway(QoSprite* prop);
    void onDishIngredientAdded();

    void closeBlender();
    void startMixing();
    void stopMixing();
    void finishMixing();

    Node* part(const std::string& name) const { return sceneLayout_->getSubNode(name); }

    std::vector<QoSprite*> ingredients_;
    std::vector<QoSprite*> bottles_;
    RefPtr<QoSprite> button_;
    RefPtr<ProgressNode> bar_;
    RefPtr<HyHintNode> hint_;
    int leftOnDish_ = 3;
    /// A prop that is flying home enables itself, whatever has been tipped into the blender meanwhile.
    bool offering_ = false;
};

const PLoader loader = PLoader::of<P908>(GameNumber::Stir);

void P908::init() {
    PBase::init();
    initSceneJson(kLayoutFile);
    initRecipe();
    hint_ = HyHintNode::addTo(
        this, [this] { hint_->playClickHandTipsAni(HyUtils::getNodePointInWorld(button_), "aniClick"); });
    hint_->initClickHand();
    bar_ = replaceWithBar(*sceneLayout_->getSubSprite("bar"));
    initNextButton();

    const auto named = [this](const char* name) { return sceneLayout_->getSubSprite(name); };
    ingredients_ = {
        prepareIngredient(named("sugar"), {"sugar_shadow", "sugar_pos", &P908::pourSugar, "Common:17"}),
        prepareIngredient(named("milk"), {"milk_shadow", "milk_pos", &P908::pourMilk, "Common:17"}),
        prepareIngredient(named("egg"), {"egg_shadow", "egg_pos1", &P908::crackEgg, "Common:17"}),
        prepareIngredient(named("flour"), {"flour_shadow", "flour_pos", &P908::pourFlour, "Common:15"}),
    };
    sceneLayout_->getSubScrollLayer("shelfB")->pauseScroll();
    bottles_ = props::findNumbered(sceneLayout_, "bottle%d");
    for (QoSprite* bottle : bottles_) {
        prepareIngredient(bottle, {.shadow = format("shadow%d", bottle->getTag()),
                                   .place = "bottle_pos",
                                   .pour = &P908::pourFlavour,
                                   .isBottle = true});
    }
    button_ = props::prepare(named("blender_button"), {.began =
                                                           [this](QoSprite*, QoTouchEvent&) {
                                                               startMixing();
                                                               return true;
                                                           },
                                                       .moved = [](QoSprite*, QoTouchEvent&) { return false; },
                                                       .ended = [this](QoSprite*, QoTouchEvent&) { stopMixing(); }});
}

void P908::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    Common::sound.play("Common:10");
    playThen("blenderIn", [this] {
        Common::sound.play("Common:10");
        playThen("dishIn", [this] { offer(ingredients_); });
    });
    playBgIdleAni();
    greetCook(this, recipeHint_, "P006:vo_02");
}

// ---- Carrying

QoSprite* P908::prepareIngredient(QoSprite* prop, const Ingredient& ingredient) {
    return props::prepare(prop,
                          {.began = [=, this](QoSprite*, QoTouchEvent& event) { return take(prop, ingredient, event); },
                           .ended = [=, this](QoSprite*, QoTouchEvent&) { drop(prop, ingredient); }});
}

void P908::offer(const std::vector<QoSprite*>& goods) {
    offering_ = true;
    HyUtils::setEventEnable(goods, true);
}

bool P908::take(QoSprite* prop, const Ingredient& ingredient, const QoTouchEvent& event) {
    if (!offering_) return false;
    props::showCopyInstead(prop, sceneLayout_);
    props::lift(prop, event, ingredient.isBottle ? kBottleGrowth : props::kLiftGrowth);
    part(ingredient.shadow)->setVisible(false);
    Common::sound.play("Common:01");
    return true;
}

void P908::drop(QoSprite* prop, const Ingredient& ingredient) {
    if (!HyUtils::isDroppedOn(sceneLayout_->getSubLayer("collider"), prop)) {
        if (ingredient.missSound) Common::sound.play(ingredient.missSound);
        return putBack(prop, ingredient.shadow);
    }
    if (ingredient.isBottle) {
        gameManager().setMiniP908BottleID(prop->getTag());
        recipeCheckCurrentStep();
    }
    props::tiltAt(
        prop, part(ingredient.place), [this, prop, pour = ingredient.pour] { (this->*pour)(prop); },
        ingredient.isBottle ? kBottleGrowth : 1);
    offering_ = false;
    HyUtils::setEventEnable(ingredients_, false);
    HyUtils::setEventEnable(bottles_, false);
}

void P908::putBack(QoSprite* prop, const std::string& shadow, Callback done) {
    NubaUtils::layerChange(props::getCopy(prop), sceneLayout_, props::kRestZOrder);
    props::flyHome(prop, [this, prop, shadow, done = std::move(done)] {
        props::showPropAgain(prop);
        part(shadow)->setVisible(true);
        if (done) done();
    });
}

// ---- Pouring

void P908::pourSugar(QoSprite* sugar) {
    pourPowder(sugar, "sugar", "particles/sugar.plist", [this, sugar] { clearAway(sugar); });
}

void P908::pourMilk(QoSprite* milk) {
    playOwnSound(kMilkSound);
    NubaUtils::layerChange(props::getCopy(milk), part("aniLayer"));
    playThen("pourmilk", [this, milk] {
        Common::sound.stop(kMilkSound);
        milk->runAction(act::sequence(
            {act::rotateTo(kUprightSeconds, milk->getSavedRotation()), act::call([this, milk] { clearAway(milk); })}));
    });
}

void P908::crackEgg(QoSprite* egg) {
    props::getCopy(egg)->setVisible(false);
    auto* cracking = QoSkeletonAnimation::createWithFile(kEggSkeleton);
    cracking->setName("eggAnim1");
    sceneLayout_->addChild(cracking, kEggZOrder);
    cracking->setPositionFromNode(part("egg_pos1"));
    cracking->playAnimation("aniEggout01", false);
    Common::sound.play("P006:sfx_03");
    cracking->setCompleteListener([this, egg, cracking](auto&&...) {
        const auto holdOverBlender = [=, this] {
            props::tiltAt(egg, part("egg_pos2"), [=, this] { openEgg(egg, cracking); });
        };
        cracking->runAction(act::sequence({act::moveTo(kEggHopSeconds, cracking->getPositionFromNode(part("egg_pos2"))),
                                           act::call(holdOverBlender)}));
    });
}

void P908::openEgg(QoSprite* egg, Node* crackedEgg) {
    crackedEgg->removeFromParent();
    auto* opening = QoSkeletonAnimation::createWithFile(kEggSkeleton);
    part("egg_pos2")->addChild(opening);
    opening->playAnimation("aniEggout02", false);
    Common::sound.play("P006:sfx_04");
    showInBlender("egg", kYolkFallSeconds, 0);
    opening->setCompleteListener([this, egg, opening](auto&&...) {
        opening->runActionDelayRemoveSelf(0);
        putBack(egg, "egg_shadow", [this, egg] {
            egg->setVisible(false);
            part("egg_shadow")->setVisible(false);
            onDishIngredientAdded();
        });
    });
}

void P908::pourFlour(QoSprite* flour) {
    const Vec2 offScreen =
        HyUtils::getPointInNodeParent(flour, {winSize_.width + kFlourOvershoot, flour->getPositionWorld().y});
    const auto bringInFlavours = [this] {
        Common::sound.play("P005:sfx_15");
        playOwnSound("P006:vo_03");
        playThen("shelfIn", [this] {
            recipeHint_->showHintAgain();
            offer(bottles_);
        });
    };
    pourPowder(flour, "flour", "particles/cakeflour.plist", [=] {
        flour->runAction(act::sequence({act::moveTo(kFlourLeaveSeconds, offScreen), act::call(bringInFlavours)}));
    });
    recipeCheckCurrentStep();
}

void P908::pourFlavour(QoSprite* bottle) {
    const int flavour = bottle->getTag();
    sceneLayout_->getSubSprite("bottle_added")->loadSpriteTexture(format("game/step_stir/powder%d.png", flavour));
    sceneLayout_->getSubSprite("batter")->loadSpriteTexture(format("game/step_stir/batter%d.png", flavour));
    pourPowder(bottle, "bottle", format("particles/colorflour%d.plist", flavour), [=, this] {
        putBack(bottle, format("shadow%d", flavour), [this] { playThen("shelfOut", [this] { closeBlender(); }); });
    });
}

/// `done` comes when the prop is upright again.
void P908::pourPowder(QoSprite* prop, const std::string& kind, const std::string& particles, Callback done) {
    playOwnSound("P006:sfx_02");
    const RefPtr<ParticleSystem> stream = NubaUtils::playParticleInNode(part(kind + "ParticlePos"), particles);
    NubaUtils::layerChange(props::getCopy(prop), part("aniLayer"));
    showInBlender(kind, 0, kPourSeconds);
    prop->runAction(
        act::sequence({act::after(kPourSeconds, [stream] { stream->stopSystem(); }),
                       act::rotateTo(kUprightSeconds, prop->getSavedRotation()), act::call(std::move(done))}));
}

void P908::showInBlender(const std::string& kind, float delay, float seconds) {
    part(kind + "_added")->runAction(act::sequence({act::delay(delay), act::show(), act::scaleTo(seconds, 1)}));
}

void P908::clearAway(QoSprite* prop) {
    NubaUtils::layerChange(props::getCopy(prop), sceneLayout_, props::kRestZOrder);
    Common::sound.play("Common:moveinout");
    props::tiltAt(prop, {kUsedUpX, prop->getPositionY()}, kUsedUpTilt, [this, prop] {
        props::showPropAgain(prop);
        onDishIngredientAdded();
    });
}

// What has been added is hidden or off the screen, so nothing is counted twice.
void P908::onDishIngredientAdded() {
    if (--leftOnDish_ > 0) return offer(ingredients_);
    playThen("dishOut", [this] {
        Common::sound.play("Common:10");
        playThen("flourIn", [this] { offer(ingredients_); });
    });
}

// ---- Mixing

void P908::closeBlender() {
    Common::sound.play("P006:sfx_05");
    playThen("blenderClose", [this] {
        button_->setEnabled(true, true);
        hint_->enabled("ClickButton", true);
    });
}

void P908::startMixing() {
    sceneLayout_->loopOnly("blenderShake")->setTag(kShakeTag);
    const float seconds = (ProgressNode::kFull - bar_->getPercentage()) / kMixPercentPerSecond;
    bar_->runAction(act::progressTo(seconds, ProgressNode::kFull));
    part("batter")->runAction(act::fadeIn(seconds / 2));
    scheduleUpdate();
    hint_->disabled();
    Common::sound.play("P006:sfx_06");
    playOwnSound(kMotorSound);
}

void P908::stopMixing() {
    sceneLayout_->rewindAndStopByTag(kShakeTag);
    bar_->stopAllActions();
    part("batter")->stopAllActions();
    unscheduleUpdate();
    Common::sound.stop(kMotorSound);
}

void P908::update(float) {
    if (bar_->getPercentage() >= ProgressNode::kFull) finishMixing();
}

void P908::finishMixing() {
    button_->cancelThisTouch();
    button_->setEnabled(false, true);
    stopMixing();
    Common::sound.play("P006:sfx_05");
    playThen("blenderOpen", [this] {
        playThen("blenderOut", [this] { finishCurrentStep(whileOnStage([this] { gotoNextScene(); })); });
    });
}

}
}
