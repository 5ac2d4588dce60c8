// The scene that opens the cupcake and the donut: sugar, milk and an egg go into the blender, then flour and one of
// eight flavours, and its button is held down until the batter is smooth.
#include <algorithm>
#include <map>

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
// The stream runs this long and the matching part inside the blender grows for the same time, so
// both stop together.
constexpr float kPourSeconds = 2;
constexpr float kUprightSeconds = 0.2f;
constexpr float kEggHopSeconds = 0.2f;
// From the start of the egg's second animation until the yolk shows up in the blender.
constexpr float kYolkFallSeconds = 0.7f;
constexpr float kFlourLeaveSeconds = 0.5f;
constexpr float kFlourOvershoot = 150;
/// In the dish's space, and off the screen.
constexpr float kUsedUpX = 1000;
constexpr float kUsedUpTilt = 1;
constexpr float kMixPercentPerSecond = 20;
constexpr int kEggZOrder = 1000;
// Marks the looping shake clip, so that letting go of the button can find and stop it.
constexpr int kShakeTag = 908;

// The scene moves on through `loadStep`. A step plays its clips and then hands out goods with
// `offer`; a drop in the blender withdraws them all, and the pour that follows ends by calling
// `loadStep` again. Step 2 repeats until `added_` is complete, after which flour, flavours and the
// closing of the blender come once each. Mixing runs apart from the steps, driven by the button
// and `update`, and leads to step 7.
class P908 : public PBase {
public:
    /// What `playAnimate` does with a prop.
    enum ActionType { Lift = 0, GoHome = 1, Place = 2 };

    static Node* createSceneNode(GameNumber param) { return build<P908>(param); }

    static void asyncLoadSceneResource() {
        preloadLayout(kLayoutFile);
        preloadSkeleton(kEggSkeleton);
    }

    GameNumber getGameNumber() const override { return GameNumber::Stir; }
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

private:
    // All that tells one prop from another while it is carried. The touch handlers are shared and
    // look the prop up in `kinds_`, so a new ingredient needs an entry here and a pour method, not
    // handlers of its own.
    struct Ingredient {
        /// In the added-ingredient map, or empty for what is not counted there.
        std::string key;
        // Name of the node that is hidden while the prop is in the air and shown again once it has
        // landed at home.
        std::string shadow;
        /// The marker at which it is tipped.
        const char* place;
        // Called when the prop has arrived, tilted, at `place`. It has to end in a `loadStep`,
        // directly or through a callback, or nothing is offered again.
        void (P908::*pour)(QoSprite*);
        // Null for a miss without a sound, as with the bottles.
        const char* missSound = nullptr;
        float growth = props::kLiftGrowth;
        bool isBottle = false;
    };

    void init() override;
    void prepareIngredient(QoSprite* prop, Ingredient ingredient);
    /// 1 blender and dish in, 2 the dish's goods, 3 the flour, 4 the flavours, 5 the blender closes, 7 the end.
    void loadStep(int step);
    void bringInDish();
    /// Sugar, milk and egg are in the blender.
    bool isDishEmpty() const;
    void bringInFlour();
    void bringInFlavours();
    void closeBlender();
    void gameTips();
    void offer(const std::vector<RefPtr<QoSprite>>& goods);
    bool onTouchIngredientBegan(QoSprite* prop, QoTouchEvent& event);
    bool onTouchIngredientMoved(QoSprite* prop, QoTouchEvent& event);
    void onTouchIngredientEnded(QoSprite* prop, QoTouchEvent& event);
    /// `target` and `angle` are those of a placing, in the prop's parent's space; `factor` is of its saved scale.
    void playAnimate(QoSprite* prop, ActionType type, const QoTouchEvent* event, Vec2 target, float factor, float angle,
                     Callback done);
    /// Sends the prop home, and then runs the step.
    void rollback(QoSprite* prop, int step);
    // `done` may be empty. It runs last, after the prop and its shadow are shown again, so it may
    // hide them once more.
    void putBack(QoSprite* prop, Callback done);

    void dropSugarAni(QoSprite* sugar);
    void dropMilkAni(QoSprite* milk);
    void crackEgg(QoSprite* egg);
    void dropEggAni(QoSprite* egg, Node* crackedEgg);
    void dropFlourAni(QoSprite* flour);
    void dropSeasoningAni(QoSprite* bottle);
    void pourPowder(QoSprite* prop, const std::string& kind, const std::string& particles, Callback done);
    void showInBlender(const std::string& kind, float delay, float seconds);
    void clearAway(QoSprite* prop);

    bool onTouchButtonBegan(QoSprite* button, QoTouchEvent& event);
    bool onTouchButtonMoved(QoSprite* button, QoTouchEvent& event);
    void onTouchButtonEnded(QoSprite* button, QoTouchEvent& event);
    void stopMixing();
    void finishMixing();

    Node* part(const std::string& name) const { return sceneLayout_->getSubNode(name); }

    std::vector<RefPtr<QoSprite>> ingredients_;
    std::vector<RefPtr<QoSprite>> bottles_;
    // Filled by `prepareIngredient` and read with `at`, which throws for a prop that was not
    // prepared.
    std::map<const Node*, Ingredient> kinds_;
    // Step 3 waits for each entry in here to be true, so only goods that stand in the dish belong
    // in it.
    std::map<std::string, bool> added_{{"sugar", false}, {"milk", false}, {"egg", false}};
    RefPtr<QoSprite> button_;
    RefPtr<ProgressNode> bar_;
    RefPtr<HyHintNode> hint_;
    /// A prop that is flying home enables itself, whatever has been tipped into the blender meanwhile.
    bool offering_ = false;
};

const PLoader loader = PLoader::of<P908>(GameNumber::Stir);

void P908::init() {
    PBase::init();
    initSceneJson(kLayoutFile);
    initRecipe();
    hint_ = HyHintNode::addTo(this, [this] { gameTips(); });
    hint_->initClickHand();
    bar_ = replaceWithBar(*sceneLayout_->getSubSprite("bar"));
    initNextButton();

    // The calls below index this list, so its order counts: 0 is sugar, 1 milk, 2 egg and 3 flour.
    for (const char* name : {"sugar", "milk", "egg", "flour"}) ingredients_.push_back(sceneLayout_->getSubSprite(name));
    prepareIngredient(ingredients_[0], {"sugar", "sugar_shadow", "sugar_pos", &P908::dropSugarAni, "Common:17"});
    prepareIngredient(ingredients_[1], {"milk", "milk_shadow", "milk_pos", &P908::dropMilkAni, "Common:17"});
    // Only the first of the egg's two markers is named here; `crackEgg` takes it on to the second.
    prepareIngredient(ingredients_[2], {"egg", "egg_shadow", "egg_pos1", &P908::crackEgg, "Common:17"});
    // The key is empty because the flour arrives after `isDishEmpty` has turned true and must not
    // be waited for.
    prepareIngredient(ingredients_[3], {"", "flour_shadow", "flour_pos", &P908::dropFlourAni, "Common:15"});
    sceneLayout_->getSubScrollLayer("shelfB")->pauseScroll();
    bottles_ = props::findNumbered(sceneLayout_, "bottle%d");
    for (QoSprite* bottle : bottles_) {
        // The tag ties a bottle to its shadow and its pictures: the bottle with tag 3 owns
        // "shadow3" and later loads powder3.png and batter3.png. Its growth undoes the shelf's
        // size, as 0.7 * 10 / 7 = 1.
        prepareIngredient(bottle, {.key = "",
                                   .shadow = format("shadow%d", bottle->getTag()),
                                   .place = "bottle_pos",
                                   .pour = &P908::dropSeasoningAni,
                                   .growth = kBottleGrowth,
                                   .isBottle = true});
    }
    button_ = props::prepare(
        sceneLayout_->getSubSprite("blender_button"),
        props::handlersOf(this, &P908::onTouchButtonBegan, &P908::onTouchButtonMoved, &P908::onTouchButtonEnded));
}

// The first clips wait for the transition to end.
void P908::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    loadStep(1);
    playBgIdleAni();
    greetCook(this, recipeHint_, "P006:vo_02");
}

void P908::loadStep(int step) {
    switch (step) {
        case 1: return bringInDish();
        // Reached after each of sugar, milk and egg. With sugar and milk in, the egg's entry is
        // still false and the goods are offered again; once the egg is in as well, it goes
        // straight on to step 3. Offering the whole list does no harm to the order of things, as
        // used goods are off the screen or hidden.
        case 2: return isDishEmpty() ? loadStep(3) : offer(ingredients_);
        case 3: return bringInFlour();
        case 4: return bringInFlavours();
        case 5: return closeBlender();
        case 7: return finishCurrentStep(whileOnStage([this] { gotoNextScene(); }));
        default: break;
    }
}

void P908::bringInDish() {
    Common::sound.play("Common:10");
    // The goods are offered after the second clip. Until then `offering_` is false and a touch on
    // them is turned down.
    playThen("blenderIn", [this] {
        Common::sound.play("Common:10");
        playThen("dishIn", [this] { offer(ingredients_); });
    });
}

bool P908::isDishEmpty() const {
    return std::ranges::all_of(added_, [](const auto& entry) { return entry.second; });
}

void P908::bringInFlour() {
    playThen("dishOut", [this] {
        Common::sound.play("Common:10");
        playThen("flourIn", [this] { offer(ingredients_); });
    });
}

void P908::bringInFlavours() {
    Common::sound.play("P005:sfx_15");
    playOwnSound("P006:vo_03");
    playThen("shelfIn", [this] {
        recipeHint_->showHintAgain();
        offer(bottles_);
    });
}

// The bottles stay untouchable: a second flavour must not be taken from the shelf on its way out.
void P908::closeBlender() {
    playThen("shelfOut", [this] {
        Common::sound.play("P006:sfx_05");
        playThen("blenderClose", [this] {
            // The button comes alive only when the closing clip is over. The hint's name is the
            // one `gameTips` tests for.
            button_->setEnabled(true, true);
            hint_->enabled("ClickButton", true);
        });
    });
}

void P908::gameTips() {
    if (hint_->equal("ClickButton")) hint_->playClickHandTipsAni(HyUtils::getNodePointInWorld(button_), "aniClick");
}

// ---- Carrying

void P908::prepareIngredient(QoSprite* prop, Ingredient ingredient) {
    props::prepare(prop, props::handlersOf(this, &P908::onTouchIngredientBegan, &P908::onTouchIngredientMoved,
                                           &P908::onTouchIngredientEnded));
    // `emplace` keeps an entry that is already there, so preparing the same prop twice would not
    // change its data.
    kinds_.emplace(prop, std::move(ingredient));
}

void P908::offer(const std::vector<RefPtr<QoSprite>>& goods) {
    // Both gates have to open: the flag for the scene and the event switch for each prop.
    offering_ = true;
    HyUtils::setEventEnable(goods, true);
}

bool P908::onTouchIngredientBegan(QoSprite* prop, QoTouchEvent& event) {
    // Say the sugar misses and is still flying home while the milk is dropped in. The drop
    // disables everything, then the sugar lands and enables itself; the flag, still false, keeps
    // it from being picked up during the milk's pour.
    if (!offering_) return false;
    const Ingredient& ingredient = kinds_.at(prop);
    // From here on a copy stands in for the prop on screen, which is why the pours change the
    // layer of the copy. `putBack` and `clearAway` end this state with `showPropAgain`.
    props::showCopyInstead(prop, sceneLayout_);
    playAnimate(prop, Lift, &event, {}, ingredient.growth, 0, {});
    part(ingredient.shadow)->setVisible(false);
    Common::sound.play("Common:01");
    return true;
}

bool P908::onTouchIngredientMoved(QoSprite* /*prop*/, QoTouchEvent& /*event*/) {
    return true;
}

void P908::onTouchIngredientEnded(QoSprite* prop, QoTouchEvent& /*event*/) {
    const Ingredient& ingredient = kinds_.at(prop);
    // A miss leaves `added_` and `offering_` as they are, so the other goods remain on offer while
    // this one flies back.
    if (!HyUtils::isDroppedOn(sceneLayout_->getSubLayer("collider"), prop)) {
        if (ingredient.missSound) Common::sound.play(ingredient.missSound);
        return putBack(prop, {});
    }
    if (ingredient.isBottle) {
        gameManager().setMiniP908BottleID(prop->getTag());
        recipeCheckCurrentStep();
    }
    // Noted at the drop, well before the pour ends. Nothing reads it until the pour's closing
    // `loadStep(2)`.
    if (!ingredient.key.empty()) added_[ingredient.key] = true;
    const Node* place = part(ingredient.place);
    // The marker may have another parent, so its position is first converted into the prop's
    // space. A bottle keeps its pouring size, while the others return to their saved scale. The
    // pour method is copied into the callback, which runs after this method has returned.
    playAnimate(prop, Place, nullptr, prop->getPositionFromNode(place), ingredient.isBottle ? kBottleGrowth : 1,
                place->getRotation(), [this, prop, pour = ingredient.pour] { (this->*pour)(prop); });
    // Closes the round until the next `offer`. Both lists are switched off, whichever the prop
    // came from.
    offering_ = false;
    HyUtils::setEventEnable(ingredients_, false);
    HyUtils::setEventEnable(bottles_, false);
}

void P908::playAnimate(QoSprite* prop, ActionType type, const QoTouchEvent* event, Vec2 target, float factor,
                       float angle, Callback done) {
    switch (type) {
        // The event is dereferenced here and nowhere else, so it may be null for the other two
        // types. `done` is not called for a lift.
        case Lift: return props::lift(prop, *event, factor);
        case GoHome: return props::flyHome(prop, std::move(done));
        case Place: return props::tiltAt(prop, target, angle, std::move(done), factor);
    }
}

void P908::rollback(QoSprite* prop, int step) {
    putBack(prop, [this, step] { loadStep(step); });
}

void P908::putBack(QoSprite* prop, Callback done) {
    // A pour has moved the copy to "aniLayer"; it has to be back in the layout, at its resting
    // depth, for the flight.
    NubaUtils::layerChange(props::getCopy(prop), sceneLayout_, props::kRestZOrder);
    playAnimate(prop, GoHome, nullptr, {}, 1, 0, [this, prop, done = std::move(done)] {
        props::showPropAgain(prop);
        part(kinds_.at(prop).shadow)->setVisible(true);
        if (done) done();
    });
}

// ---- Pouring

void P908::dropSugarAni(QoSprite* sugar) {
    pourPowder(sugar, "sugar", "particles/sugar.plist", [this, sugar] { clearAway(sugar); });
}

void P908::dropMilkAni(QoSprite* milk) {
    // The milk has a clip of its own in place of particles, so its sound is stopped when the clip
    // ends and not after a fixed time.
    playOwnSound(kMilkSound);
    NubaUtils::layerChange(props::getCopy(milk), part("aniLayer"));
    playThen("pourmilk", [this, milk] {
        Common::sound.stop(kMilkSound);
        milk->runAction(act::sequence(
            {act::rotateTo(kUprightSeconds, milk->getSavedRotation()), act::call([this, milk] { clearAway(milk); })}));
    });
}

void P908::crackEgg(QoSprite* egg) {
    // A skeleton plays the cracking in the egg's place. The copy is hidden, not removed, since
    // `putBack` still needs it.
    props::getCopy(egg)->setVisible(false);
    auto* cracking = &requireSkeleton(kEggSkeleton);
    cracking->setName("eggAnim1");
    sceneLayout_->addChild(cracking, kEggZOrder);
    cracking->setPositionFromNode(part("egg_pos1"));
    cracking->playAnimation("aniEggout01", false);
    Common::sound.play("P006:sfx_03");
    // The cracked egg hops to the second marker before it opens. It stays in the scene until
    // `dropEggAni` removes it.
    cracking->setCompleteListener([this, egg, cracking](auto&&...) {
        cracking->runAction(act::sequence({act::moveTo(kEggHopSeconds, cracking->getPositionFromNode(part("egg_pos2"))),
                                           act::call([=, this] { dropEggAni(egg, cracking); })}));
    });
}

void P908::dropEggAni(QoSprite* egg, Node* crackedEgg) {
    const Node* place = part("egg_pos2");
    // The hidden egg travels to the second marker too, so that its flight home starts there. The
    // first skeleton is swapped for the second when it arrives.
    playAnimate(egg, Place, nullptr, egg->getPositionFromNode(place), 1, place->getRotation(), [=, this] {
        crackedEgg->removeFromParent();
        auto* opening = QoSkeletonAnimation::createWithFile(kEggSkeleton);
        part("egg_pos2")->addChild(opening);
        opening->playAnimation("aniEggout02", false);
        Common::sound.play("P006:sfx_04");
        // With zero seconds of growth the yolk appears at full size at once, 0.7 s into the
        // opening.
        showInBlender("egg", kYolkFallSeconds, 0);
        opening->setCompleteListener([this, egg, opening](auto&&...) {
            // Left to an action on the node, because this listener belongs to the very skeleton
            // that goes away.
            opening->runActionDelayRemoveSelf(0);
            putBack(egg, [this, egg] {
                // There is but one egg.
                egg->setVisible(false);
                part("egg_shadow")->setVisible(false);
                loadStep(2);
            });
        });
    });
}

void P908::dropFlourAni(QoSprite* flour) {
    // The flour leaves sideways at its present height. In a window 1000 wide the goal is x = 1150
    // in world space, converted to the space of the flour's parent, in which `moveTo` works.
    const Vec2 offScreen =
        HyUtils::getPointInNodeParent(flour, {winSize_.width + kFlourOvershoot, flour->getPositionWorld().y});
    pourPowder(flour, "flour", "particles/cakeflour.plist", [=, this] {
        flour->runAction(
            act::sequence({act::moveTo(kFlourLeaveSeconds, offScreen), act::call([this] { loadStep(4); })}));
    });
    // Runs as the pour begins, not when the flour has gone.
    recipeCheckCurrentStep();
}

void P908::dropSeasoningAni(QoSprite* bottle) {
    const int flavour = bottle->getTag();
    // Both pictures are set before they are needed: the powder grows during this pour, and the
    // batter fades in when the button is held.
    sceneLayout_->getSubSprite("bottle_added")->loadSpriteTexture(format("game/step_stir/powder%d.png", flavour));
    sceneLayout_->getSubSprite("batter")->loadSpriteTexture(format("game/step_stir/batter%d.png", flavour));
    pourPowder(bottle, "bottle", format("particles/colorflour%d.plist", flavour),
               [this, bottle] { rollback(bottle, 5); });
}

/// `done` comes when the prop is upright again.
void P908::pourPowder(QoSprite* prop, const std::string& kind, const std::string& particles, Callback done) {
    playOwnSound("P006:sfx_02");
    // The kind is the stem of two node names: "sugar" pours at "sugarParticlePos" and fills
    // "sugar_added". All bottles share the kind "bottle". The reference is held by the action
    // below, so the stream still exists when it is stopped.
    const RefPtr<ParticleSystem> stream = NubaUtils::playParticleInNode(part(kind + "ParticlePos"), particles);
    NubaUtils::layerChange(props::getCopy(prop), part("aniLayer"));
    showInBlender(kind, 0, kPourSeconds);
    // Two seconds of pouring and 0.2 s of straightening, so `done` comes after about 2.2 s.
    prop->runAction(
        act::sequence({act::after(kPourSeconds, [stream] { stream->stopSystem(); }),
                       act::rotateTo(kUprightSeconds, prop->getSavedRotation()), act::call(std::move(done))}));
}

void P908::showInBlender(const std::string& kind, float delay, float seconds) {
    // Grows from whatever scale the layout gave the part up to 1.
    part(kind + "_added")->runAction(act::sequence({act::delay(delay), act::show(), act::scaleTo(seconds, 1)}));
}

// Out of the way, off the screen.
void P908::clearAway(QoSprite* prop) {
    NubaUtils::layerChange(props::getCopy(prop), sceneLayout_, props::kRestZOrder);
    Common::sound.play("Common:moveinout");
    // Unlike `putBack`, this leaves the shadow hidden and the prop away from its home, as it is
    // used up. The prop keeps its height on the way out.
    playAnimate(prop, Place, nullptr, {kUsedUpX, prop->getPositionY()}, 1, kUsedUpTilt, [this, prop] {
        props::showPropAgain(prop);
        part(kinds_.at(prop).shadow)->setVisible(false);
        loadStep(2);
    });
}

// ---- Mixing

bool P908::onTouchButtonBegan(QoSprite* /*button*/, QoTouchEvent& /*event*/) {
    sceneLayout_->loopOnly("blenderShake")->setTag(kShakeTag);
    // Time for what is left, so the speed is the same at each press. With 30 percent to go it is
    // 30 / 20 = 1.5 s, and the batter is fully visible after half of that, 0.75 s.
    const float seconds = (ProgressNode::kFull - bar_->getPercentage()) / kMixPercentPerSecond;
    bar_->runAction(act::progressTo(seconds, ProgressNode::kFull));
    part("batter")->runAction(act::fadeIn(seconds / 2));
    // The bar is watched only while the button is held; `stopMixing` ends the watch.
    scheduleUpdate();
    hint_->disabled();
    Common::sound.play("P006:sfx_06");
    playOwnSound(kMotorSound);
    return true;
}

bool P908::onTouchButtonMoved(QoSprite* /*button*/, QoTouchEvent& /*event*/) {
    return false;
}

void P908::onTouchButtonEnded(QoSprite* /*button*/, QoTouchEvent& /*event*/) {
    stopMixing();
}

void P908::stopMixing() {
    sceneLayout_->rewindAndStopByTag(kShakeTag);
    // Stopping the action leaves the bar where it is, and the next press goes on from there.
    bar_->stopAllActions();
    part("batter")->stopAllActions();
    unscheduleUpdate();
    Common::sound.stop(kMotorSound);
}

void P908::update(float) {
    // The bar's action has no callback, so its end is found by looking at it each frame.
    if (bar_->getPercentage() >= ProgressNode::kFull) finishMixing();
}

void P908::finishMixing() {
    button_->cancelThisTouch();
    button_->setEnabled(false, true);
    // Also ends the calls of `update`. Otherwise the full bar would bring this method up again in
    // the next frame.
    stopMixing();
    Common::sound.play("P006:sfx_05");
    playThen("blenderOpen", [this] {
        playThen("blenderOut", [this] {
            loadStep(7);
            hint_->disabled();
        });
    });
}

}
}
