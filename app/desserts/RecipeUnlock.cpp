/*
 * Fills a layout from the saved progress while it is constructed, and starts one of two shows once
 * the scene transition has ended. For a new recipe a framed photo comes in and waits to be closed;
 * for a known one a name board comes in, its heart bar runs, and a newly earned star flies to the
 * house. Progress is saved as the show starts, and the bars catch up later from clip events and
 * delays. Each step starts the next by callback, and both shows end in finish.
 */
#include "app/desserts/RecipeUnlock.h"

#include <algorithm>

#include "ZuFramework/services/ZuButtons.h"
#include "ZuFramework/toolkit/QoActionTimeline.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/PhotoSharing.h"
#include "app/core/Pictures.h"
#include "app/core/ProgressBars.h"
#include "app/core/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressNode.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

// Counted from the moment the heart bar starts. The longer time leaves room for the heart bar, the
// upgrade clip and the flight of the star, which run one after another before the board may leave.
constexpr float kBoardSeconds = 2;
constexpr float kBoardWithStarSeconds = 3.5f;
constexpr float kHeartBarSeconds = 1;
constexpr float kCarryOverSeconds = 0.1f;
// Used for both the move and the delay after it, so the house reacts just as the star arrives.
constexpr float kStarFlightSeconds = 1;
constexpr float kHouseBarSeconds = 0.5f;
constexpr float kFinishDelay = 0.1f;
// Given in milliseconds, unlike the times above, which are in seconds.
constexpr long kDoubleTapMilliseconds = 500;

constexpr float kPhotoMaskThreshold = 0.1f;
constexpr std::uint8_t kPressedOpacity = 128;

}

// Callers test this before they work out a percentage, because at the top no further star is left
// to earn.
bool RecipeUnlock::RecipeProgress::isAtTop() const {
    return level >= GameManager::kMaxRecipeLevel;
}

RecipeUnlock* RecipeUnlock::create() {
    return make<RecipeUnlock>();
}

// Both numbers are taken from the record before the body runs, since building the layout already
// needs them for the name, the icon and the hearts.
RecipeUnlock::RecipeUnlock() : dessert_(miniGame().gameNumber), recipe_(miniGame().finishRecipeNo) {
    initSceneJson("game/json/recipe_unlock.json");
}

RecipeUnlock::~RecipeUnlock() = default;

// Waits for the end of the transition, so the clips do not play while the screen is still coming
// in.
void RecipeUnlock::onEnterTransitionDidFinish() {
    QoLayer::onEnterTransitionDidFinish();
    miniGame().isNewRecipe ? showNewRecipe() : showOldRecipe();
}

// ---- Building

void RecipeUnlock::initSceneJson(const std::string& file) {
    layout_ = &requireCentredLayout(file);
    addChild(layout_, 0);

    // Dessert 2 and recipe 5 give the key recipe:205; the recipe number is padded to two digits.
    const std::string name = Common::getMessage(format("recipe:%d%02d", toInt(dessert_), recipe_));
    for (const char* label : {"textName1", "textName2"}) layout_->getSubLabel(label)->setString(name);
    layout_->getSubSprite("icon")->loadSpriteTexture(Common::getRecipeIcon(dessert_, recipe_));
    initHouseLevel();
    initRecipeHearts();
    initButtons();
}

void RecipeUnlock::initHouseLevel() {
    levelProgress_ = replaceWithRing(*layout_->getSubSprite("menuProgress"));
    // Shows the house as it stands before this screen adds its point, which gives showLevelValue
    // something to run up from.
    levelProgress_->setPercentage(getHousePercent());
    layout_->getSubSprite("levelNum")->loadSpriteTexture(pictures::houseLevel(gameManager().getGameLevel()));
}

void RecipeUnlock::initRecipeHearts() {
    recipeProgress_ = replaceWithBar(*layout_->getSubSprite("bar2"));
    layout_->getSubSprite("heart")->loadSpriteTexture(format("game/p051_recipe02/baricon/icon%d.png", toInt(dessert_)));

    const RecipeProgress progress = readProgress();
    showStars(progress.level);
    showRate(progress);
    // At the top showRate has filled the bar already, so it must not be set from the hearts here.
    if (!progress.isAtTop()) recipeProgress_->setPercentage(toPercent(progress.hearts, progress.need));
}

void RecipeUnlock::initButtons() {
    for (QoBase* button : layout_->findSubNodes<QoBase>("button")) {
        const Node* node = button->nodeInstance();
        if (node->getChildrenCount() > 0) {
            // The first child's box is measured in the button's own space, so it can be joined
            // with the button's area, and a tap on the caption counts as a tap on the button.
            const Rect caption = node->getChildren().front()->getBoundingBox();
            button->setCustomizeTouchRect(Rect::of({}, node->getContentSize()).united(caption), true);
        }
        button->setEffectOpacity(kPressedOpacity);
        button->setOnClick(&RecipeUnlock::onSnapshotClick);
    }
    for (const auto& [label, message] : kPhotoCaptions) {
        layout_->getSubLabel(label)->setString(Common::getMessage(message));
    }
    // The button is optional. It closes the screen without waiting for photoReady_, which only
    // holds back taps on the mask.
    if (QoSprite* close = layout_->findSubNode<QoSprite>("close")) {
        close->setTag(kCloseButtonTag);
        close->setOnClick([this](Node*, QoTouchEvent&) { closeNewRecipe(); });
    }
}

void RecipeUnlock::onSnapshotClick(Node* button, QoTouchEvent& /*event*/) {
    sharePhotoByButton(button->getName());
}

// Reads the manager afresh at every call, so whoever needs the state from before a heart was added
// has to keep a copy.
RecipeUnlock::RecipeProgress RecipeUnlock::readProgress() const {
    const GameManager& manager = gameManager();
    return {.level = manager.getRecipeLevel(dessert_, recipe_),
            .hearts = manager.getRecipeHeart(dessert_, recipe_),
            .need = manager.getRecipeNeedHeart(dessert_, recipe_)};
}

void RecipeUnlock::showStars(int level) {
    for (int stars = 1; stars <= GameManager::kMaxRecipeLevel; ++stars) {
        // Exactly one node shows for a level from 1 to the top, as star2 does for level 2, and
        // none shows for level 0.
        layout_->getSubNode(format("star%d", stars))->setVisible(stars == level);
    }
}

void RecipeUnlock::showRate(const RecipeProgress& progress) {
    // The member of the same name hides the free function, so the namespace has to be spelled out.
    pellora::showRate(*layout_->getSubLabel("rate"), progress.hearts, progress.need, progress.isAtTop());
    if (progress.isAtTop()) recipeProgress_->setPercentage(ProgressNode::kFull);
}

// ---- A new recipe

void RecipeUnlock::showNewRecipe() {
    addLevelValue();
    framePhoto();
    layout_->playFramesThen("photoIn", [this] {
        // Double taps on the mask count only from here on, so they cannot cut off the clip that
        // brings the photo in.
        layout_->loopFrames("photoIdle");
        photoReady_ = true;
    });
    QoSprite* mask = layout_->getSubSprite("mask");
    mask->setOnClick([this](Node*, QoTouchEvent& event) { onMaskClick(event); });
    mask->noClickMoveEffect();
}

void RecipeUnlock::framePhoto() {
    Node* holder = layout_->getSubNode("pic");
    // Without a screenshot the holder stays empty, but it is framed all the same.
    if (Texture* screenshot = QoUtils::getLastScreenShotTexture()) {
        QoSprite* photo = QoSprite::createWithTexture(screenshot);
        const Vec2 ratio = holder->getContentSize().toVec2() / photo->getContentSize().toVec2();
        // The larger ratio makes the photo cover the holder. A 600 x 300 photo in a 300 x 200
        // holder has the ratios 0.5 and 0.67; 0.67 makes it 400 x 200, and the mask cuts the
        // sides.
        photo->setScale(std::max(ratio.x, ratio.y));
        photo->setPosition(holder->getAnchorPointInPoints());
        holder->addChild(photo);
    }

    Node* stencil = layout_->getSubNode("photomask");
    auto* frame = make<ClippingNode>(stencil);
    frame->setAlphaThreshold(kPhotoMaskThreshold);
    // The parent has to be asked for before the holder moves into the frame. Taking over the
    // holder's z order keeps the photo between the same neighbours.
    holder->getParent()->addChild(frame, holder->getLocalZOrder());
    // The frame shares its parent's space, so the holder keeps its place, also while the print has no size yet.
    frame->addChild(holder, 0);
    // Left in the scene, the mask would also be drawn as a picture of its own.
    stencil->removeFromParent();
}

void RecipeUnlock::onMaskClick(const QoTouchEvent& event) {
    // Tested before the filter, so a tap on the photo is not taken for the first half of a double
    // tap.
    if (layout_->getSubSprite("dessertphoto")->getContentRectInWorld().contains(event.touch.location)) return;
    // The filter lets the first tap through, so what it refuses is the second of a double tap.
    const bool isDoubleTap = !QoUtils::canClick("maskClick", kDoubleTapMilliseconds);
    if (isDoubleTap && photoReady_) closeNewRecipe();
}

void RecipeUnlock::closeNewRecipe() {
    // The close button and the mask both lead here, and a second call would play the clip again
    // and finish twice.
    if (std::exchange(closing_, true)) return;
    QoActionTimeline* out = layout_->playAnimationFramesOnly("photoOut", true);
    Common::sound.play("P003:sfx_12");
    // The clip itself decides when the house ring moves, by an event on one of its frames.
    out->setFrameEventCallback([this](const std::string& event) {
        if (event == "levelUp") showLevelValue();
    });
    out->setLastFrameCallback([this] { finish(); });
}

// ---- A known recipe

void RecipeUnlock::showOldRecipe() {
    Common::sound.play("P003:sfx_09");
    // Taken before the heart is added and carried into the callbacks, because the saved state can
    // no longer tell whether this heart earned the star.
    const RecipeProgress before = readProgress();
    if (before.isAtTop()) {
        layout_->getSubNode("staricon")->setVisible(true);
        layout_->getSubNode("staricon2")->setVisible(false);
    }
    layout_->playFramesThen("nameBoardIn", [this, before] {
        // The reference keeps the idle clip alive until it is stopped, which has to happen before
        // the closing clip moves the same nodes.
        const RefPtr<QoActionTimeline> idle = layout_->loopFrames("nameBoardIdle");
        addRecipeHeart();
        runActionDelay(before.isOneShort() ? kBoardWithStarSeconds : kBoardSeconds, [this, idle] {
            layout_->stopAction(idle);
            layout_->playFramesThen("nameBoardOut", [this] { finish(); });
        });
    });
}

void RecipeUnlock::addRecipeHeart() {
    const RecipeProgress before = readProgress();
    gameManager().addRecipeHeart(dessert_, recipe_);
    // At the top the heart is still saved, but the bar and the stars have nothing more to show.
    if (before.isAtTop()) return;
    if (before.isOneShort()) addLevelValue();
    // Works with the old numbers on purpose: with 2 of 3 hearts the bar runs to 3 of 3, although
    // the manager may already count towards the next star.
    recipeProgress_->runAction(
        act::sequence({act::progressTo(kHeartBarSeconds, toPercent(before.hearts + 1, before.need)),
                       act::call([this, before] { onHeartBarRun(before.isOneShort()); })}));
}

void RecipeUnlock::onHeartBarRun(bool earnedStar) {
    const RecipeProgress now = readProgress();
    showRate(now);
    if (!earnedStar) return;
    if (!now.isAtTop()) {
        // The full bar drops to zero and then runs to whatever the new level already holds. At the
        // top it stays full, as showRate has just set it.
        recipeProgress_->setPercentage(0);
        recipeProgress_->runAction(act::progressTo(kCarryOverSeconds, toPercent(now.hearts, now.need)));
    }
    showStars(now.level);
    celebrateStar();
}

void RecipeUnlock::celebrateStar() {
    Common::sound.play("Nuba:dessertup");
    // The star sets off at the moveEnd event of the clip, not at its end.
    layout_->playAnimationFramesOnly("nameBoardUpGrade")->setFrameEventCallback([this](const std::string& event) {
        if (event == "moveEnd") sendStarToHouse();
    });
}

void RecipeUnlock::sendStarToHouse() {
    const Node* icon = layout_->getSubNode("icon");
    // Held weakly because the particles may be gone before the delay is over, which is why the
    // callback tests the pointer first.
    const WeakPtr<ParticleSystem> star = NubaUtils::playParticle(icon, "particles/upstar.plist");
    // The target is converted to the space of the icon's parent, since positions in different
    // parents cannot be compared directly.
    star->runAction(
        act::moveTo(kStarFlightSeconds, layout_->getSubSprite("menu")->getPositionInNode(icon->getParent())));
    runActionDelay(kStarFlightSeconds, [this, star] {
        if (star) star->stopSystem();
        showLevelValue();
    });
}

// ---- Both

void RecipeUnlock::addLevelValue() {
    gameManager().setLevelHeart(gameManager().getLevelHeart() + 1);
}

void RecipeUnlock::showLevelValue() {
    // Reads the percentage now, after addLevelValue has saved the point, so the ring runs from the
    // old value to the new one.
    levelProgress_->runAction(act::progressTo(kHouseBarSeconds, getHousePercent()));
    if (!gameManager().canGameLevelUp()) return;
    for (const char* effect : {"particles/upricipe1.plist", "particles/upricipe2.plist"}) {
        NubaUtils::playParticle(layout_->getSubNode("menu"), effect);
    }
}

void RecipeUnlock::finish() {
    // The callback may be unset, and then the screen simply stays.
    runActionDelay(kFinishDelay, [this] {
        if (finishCallback_) finishCallback_();
    });
}

}
