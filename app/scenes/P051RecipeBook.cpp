// The book's frames, its tabs and its house panel.
#include <algorithm>

#include "ZuFramework/services/InteractiveAnimation.h"
#include "ZuFramework/toolkit/QoButton.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/PLoader.h"
#include "app/core/Pictures.h"
#include "app/core/Preload.h"
#include "app/core/ProgressBars.h"
#include "app/scenes/P051.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

// Keeps one set of five recipe frames and refills it for whichever dessert's tab is open, beside a
// panel that shows the house's next level. init() wires frames, tabs and panel once; showRecipe()
// does the filling, first when the enter transition has finished and then on each change of tab.
// The open dessert lives in tab_, which the handlers read when they run, so a frame's callbacks
// need to know just the recipe number. Touches on the layout pass through closeHousePanel() first,
// which decides whether they go any further.
constexpr char kLayoutFile[] = "game/json/p051_recipe.json";
// Shared by the panel's in, idle and out clips, so that stopping this one tag ends whichever of
// them is running.
constexpr int kHouseClipTag = 99999;
constexpr int kBeforeTheSceneGraph = -1;
constexpr float kPressedScale = 1.1f;
constexpr float kHouseCloseDelay = 0.1f;

const PLoader loader = PLoader::of<P051>(GameNumber::RecipeBook);

std::string bookPicture(const std::string& name) {
    return "game/p051_recipe02/" + name + ".png";
}

// At the top level the bar is full whatever the heart counts say, and the plain star replaces the
// one that stands for the next level.
void showHeartBar(Node& bars, GameNumber dessert, int recipe) {
    const int hearts = gameManager().getRecipeHeart(dessert, recipe);
    const int need = gameManager().getRecipeNeedHeart(dessert, recipe);
    const bool atTop = gameManager().getRecipeLevel(dessert, recipe) == GameManager::kMaxRecipeLevel;
    bars.requireChild<QoSprite>("heart")->loadSpriteTexture(bookPicture(format("baricon/icon%d", toInt(dessert))));
    bars.requireChild<QoSprite>("staricon")->loadSpriteTexture(bookPicture(atTop ? "star" : "nextstar"));
    bars.requireChild<ProgressNode>("progressBar")
        ->setPercentage(atTop ? ProgressNode::kFull : toPercent(hearts, need));
    showRate(*bars.requireChild<Label>("rate"), hearts, need, atTop);
}

bool hasNewRecipe(GameNumber dessert) {
    for (int recipe = 1; recipe <= kRecipesPerDessert; ++recipe) {
        if (gameManager().isNewRecipe(dessert, recipe)) return true;
    }
    return false;
}

}

void P051::asyncLoadSceneResource() {
    preloadLayout(kLayoutFile);
}

void P051::init() {
    PBase::init();
    initSceneJson(kLayoutFile);
    // A param_ that is no dessert leaves tab_ at its default, ice cream. This has to come before
    // initTab(), which moves the tab of tab_ to its selected place.
    if (isDessert(param_)) tab_ = param_;
    for (int recipe = 1; recipe <= kRecipesPerDessert; ++recipe) initFrame(recipe);
    for (const GameNumber dessert : kDesserts) initTab(dessert);
    initHousePanel();
}

void P051::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    showRecipe(tab_, true);
    miniGame().reset();
}

QoSprite* P051::getFrame(int recipe) const {
    return sceneLayout_->getSubSprite(format("frameLayer%d", recipe));
}

void P051::initFrame(int recipe) {
    QoSprite* frame = getFrame(recipe);
    // showHeartBar() later looks for a child named "progressBar" among these bars, so the swap
    // must be done before the first fillFrame().
    replaceWithBar(*frame->requireChild("bars")->requireChild<QoSprite>("bar2"));
    frame->requireChild<QoButton>("make")->setOnClick([this, recipe](Node*, QoTouchEvent&) { onMakeClick(recipe); });

    frame->noClickMoveEffect();
    frame->setOnClick([this, recipe](Node*, QoTouchEvent&) { onFrameClick(recipe); });
    frame->setOnTouchAble(&P051::onFrameTouchable);
    frame->setOnTouchEnded(&P051::onFrameTouchEnd);
}

// The frame does its own press effect, which is why the stock one is switched off in initFrame().
// onFrameTouchEnd() sets the scale back to 1.
bool P051::onFrameTouchable(Node* frame, QoTouchEvent& /*event*/) {
    frame->setScale(kPressedScale);
    return true;
}

void P051::onFrameTouchEnd(Node* frame, QoTouchEvent& /*event*/) {
    frame->setScale(1);
}

// The book never takes its recipes away: the tabs only swap them.
void P051::hideRecipe() {}

void P051::initTab(GameNumber dessert) {
    QoSprite* tab = sceneLayout_->getSubSprite(format("mark%d", toInt(dessert)));
    tab->setOnClick([this, dessert](Node*, QoTouchEvent&) { onMarkClick(dessert); });

    Node* mark = tab->requireChild("new");
    mark->setVisible(hasNewRecipe(dessert));
    if (mark->isVisible()) InteractiveAnimation::idleDefault(mark, ZuAniTypeIdle::Breathe);

    // Just the open tab is moved here; the others stay where the layout put them. The "marks"
    // nodes hold the place and scale of a selected tab, and "mark" nodes are the tabs themselves.
    if (dessert != tab_) return;
    const Node* selectedPlace = sceneLayout_->getSubNode(format("marks%d", toInt(dessert)));
    tab->setPosition(selectedPlace->getPosition());
    tab->setScale(selectedPlace->getScale());
}

// The layer of a dessert lends the frames nothing but positions and rotations: number 7 would look
// up "p007" and copy from its "frame1" to "frame5". Without the intro there is no sound and no
// wait, which suits a refresh after a purchase.
void P051::showRecipe(GameNumber dessert, bool withIntro) {
    // Must come first, since fillFrame() reads the dessert from tab_.
    tab_ = dessert;
    Node* places = sceneLayout_->getSubLayer(format("p%03d", toInt(dessert)));
    places->setVisible(true);
    for (int recipe = 1; recipe <= kRecipesPerDessert; ++recipe) {
        const Node* place = places->requireChild(format("frame%d", recipe));
        getFrame(recipe)->setPosition(place->getPosition());
        getFrame(recipe)->setRotation(place->getRotation());
        fillFrame(recipe);
    }
    if (withIntro) {
        Common::sound.play("P051:sfx_02");
        sceneLayout_->playAnimationFramesOnly("dessertIn", true);
    }
    // The new recipes are celebrated when the frames have come to rest. By then another tab may be
    // open, so the callback carries the dessert it was started for.
    const float wait = withIntro ? sceneLayout_->getAnimationDuration("dessertIn") : 0;
    after(wait, [this, dessert] { celebrateNewRecipes(dessert); });
}

void P051::fillFrame(int recipe) {
    constexpr int kTop = GameManager::kMaxRecipeLevel;
    QoSprite* frame = getFrame(recipe);
    const bool open = gameManager().isUnlockRecipe(tab_, recipe);
    // Level 0 stands for a closed recipe. It matches none of the star rows, and the clamp below
    // still gives it the picture "frame1".
    const int level = open ? gameManager().getRecipeLevel(tab_, recipe) : 0;
    frame->loadSpriteTexture(bookPicture(format("frame%d", std::clamp(level, 1, kTop))));
    frame->requireChild("unknown")->setVisible(!open);
    frame->requireChild("make")->setVisible(open);

    auto* picture = frame->requireChild<QoSprite>("dessert");
    picture->loadSpriteTexture(Common::getRecipeIcon(tab_, recipe));
    picture->setColor(open ? kWhite : kBlack);

    Node* rows = frame->requireChild("starlayer");
    // One row is shown, not a running count: at level 2 "star2" is visible and "star1" is hidden.
    for (int stars = 1; stars <= kTop; ++stars) rows->requireChild(format("star%d", stars))->setVisible(stars == level);
    showHeartBar(*frame->requireChild("bars"), tab_, recipe);
    for (Node* progress : {rows, frame->requireChild("bars")}) progress->setVisible(open && level <= kTop);
}

void P051::celebrateNewRecipes(GameNumber dessert) {
    // The player has leafed on: these stay new until they have been seen.
    if (dessert != tab_) return;
    for (int recipe = 1; recipe <= kRecipesPerDessert; ++recipe) {
        if (!gameManager().isNewRecipe(dessert, recipe)) continue;
        // Marking it as read is what keeps the effect from playing again the next time this
        // dessert is shown.
        gameManager().readNewRecipe(dessert, recipe);
        NubaUtils::playParticle(getFrame(recipe), "particles/p051unlock.plist");
    }
}

void P051::onMarkClick(GameNumber dessert) {
    if (dessert == tab_) return;
    Common::sound.play("P051:sfx_01");
    // tab_ still names the tab being left, because showRecipe() changes it at the end. Looking the
    // old tab up after that call would find the new one.
    QoSprite* left = sceneLayout_->getSubSprite(format("mark%d", toInt(tab_)));
    // A tab left soon after it was tapped may still be moving, and those actions would override
    // the restored position and scale.
    left->stopAllActions();
    left->restoreSavedPosition();
    left->restoreSavedScale();

    QoSprite* tab = sceneLayout_->getSubSprite(format("mark%d", toInt(dessert)));
    const Node* place = sceneLayout_->getSubNode(format("marks%d", toInt(dessert)));
    tab->requireChild("new")->setVisible(false);
    // The tab overshoots and settles: with a place scale of 1.2 it grows to 1.32 and returns to
    // 1.2. The two steps take 0.2 seconds together, as long as the move that runs beside them.
    tab->runAction(
        act::sequence({act::scaleTo(0.1f, place->getScale() * kPressedScale), act::scaleTo(0.1f, place->getScale())}));
    tab->runAction(act::ease(act::moveTo(0.2f, place->getPosition()), easing::kBackOut));
    showRecipe(dessert, true);
}

void P051::initHousePanel() {
    const GameManager& game = gameManager();
    const int level = game.getGameLevel();
    // At the last level next equals level, and that equality is what tells showRate() that the top
    // is reached. Below it, level 3 shows the icon of house 4.
    const int next = std::min(level + 1, GameManager::kMaxGameLevel);

    Node* house = sceneLayout_->getSubLayer("house");
    replaceWithBar(*house->requireChild<QoSprite>("bar2"))->setPercentage(getHousePercent());
    showRate(*house->requireChild<Label>("rate"), game.getLevelHeart(), game.getNeedLevelHeart(), level == next);
    house->requireChild<Label>("level")->setString(Common::getMessage(format("recipe:level%d", level)));
    sceneLayout_->getSubSprite("levelNum")->loadSpriteTexture(pictures::houseLevel(level));
    sceneLayout_->getSubNode("HouseBubble")
        ->requireChild<QoSprite>("icon")
        ->loadSpriteTexture(bookPicture(format("houseIcon/houseIcon%d", next)));

    QoSprite* barEnd = sceneLayout_->getSubSprite("barEndBoard");
    barEnd->requireChild<QoSprite>("icon")->loadSpriteTexture(bookPicture(format("houseIcon2/houseIcon%d", next)));
    barEnd->noClickMoveEffect()->setOnClick([this](Node*, QoTouchEvent&) { openHousePanel(); });

    // The whole layout listens for touches, so that a touch anywhere can put the panel away. While
    // the panel is in, the handler answers false and the touch goes on to the frames and tabs.
    sceneLayout_->noClickMoveEffect()->setOnTouchAble(
        [this](Node*, QoTouchEvent& event) { return closeHousePanel(event); });
    sceneLayout_->setTouchPriority(kBeforeTheSceneGraph);
    sceneLayout_->setClickAble(true);
}

void P051::openHousePanel() {
    // The flag is set at the start of the clip, so more taps while the panel slides out do
    // nothing.
    if (std::exchange(housePanelOut_, true)) return;
    Common::sound.play("Common:16");
    playFramesThen("nextHouseIn", [this] {
        sceneLayout_->loopFrames("nextHouseIdle")->setTag(kHouseClipTag);
    })->setTag(kHouseClipTag);
}

bool P051::closeHousePanel(const QoTouchEvent& event) {
    if (!std::exchange(housePanelOut_, false)) return false;
    // Ends the in clip or the idle loop, whichever has been reached.
    sceneLayout_->stopAllActionsByTag(kHouseClipTag);
    // Under its own tag, or the tab that this very touch may turn to would stop it half way.
    after(kHouseCloseDelay, [this] { playFramesThen("nextHouseOut")->setTag(kHouseClipTag); });
    // A touch on the visible part of the board is swallowed, or its click would open the panel
    // again at once. A touch elsewhere closes the panel and still does its own work.
    return NubaUtils::isClickSpriteHaveColor(sceneLayout_->getSubSprite("barEndBoard"), event);
}

}
