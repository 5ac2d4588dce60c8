// The comings and goings of the follow board, the hint panel and the recipe button, and the verdict on a module.
#include "app/desserts/RecipeHint.h"

#include <functional>

#include "ZuFramework/toolkit/QoActionTimeline.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Loading.h"
#include "app/core/Stage.h"
#include "app/desserts/StepBoard.h"
#include "engine/core/Settings.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

// Lets a new shake replace the running one, and lets `buttonOut` end it.
constexpr int kButtonShakeTag = 777;
constexpr int kHintInTag = 778;

constexpr char kBoardInSound[] = "P003:sfx_16";
constexpr char kHintInSound[] = "P003:sfx_13";
constexpr char kHintOutSound[] = "P003:sfx_14";
constexpr char kRecipeButtonSound[] = "P003:sfx_15";
constexpr char kRightSound[] = "Common:20";
constexpr char kMissSound[] = "Common:21";

void setCaption(Node* button, const std::string& message) {
    if (auto* label = button->requireChild<Label>("text")) label->setString(Common::getMessage(message));
}

}

RecipeHint* RecipeHint::create() {
    return make<RecipeHint>();
}

RecipeHint::RecipeHint() {
    initSceneJson("game/json/recipe_hint.json");
    initRecipeGameInfo();
    initWithGameInfo();
}

// Defined here, where StepBoard.h is included, because the header only forward-declares what its
// `RefPtr` members hold.
RecipeHint::~RecipeHint() = default;

void RecipeHint::initSceneJson(const std::string& file) {
    mainLayout_ = &requireCentredLayout(file);
    addChild(mainLayout_, 0);
    stepBoardHolder_ = mainLayout_->getSubNode("hintboardNode");
    Node* holder = mainLayout_->getSubNode("holdLayer");
    // Shifts the holder by the corner of the visible area: with an origin of (0, 40), a holder at
    // (10, 20) goes to (10, 60).
    holder->setPosition(holder->getPosition() + View::instance().getVisibleOrigin());
    if (Node* retry = mainLayout_->findSubNode("retry")) retry->setVisible(false);
    initTouches();

    const MiniGameInfo& record = miniGame();
    // The bubble belongs to a customer who wants this very dessert; for another dessert it is
    // hidden.
    if (record.gameNumber == record.wantGameNumber) {
        mainLayout_->loopFrames("bubbleidle");
    } else {
        mainLayout_->getSubNode("dessertbubbleLayer")->setVisible(false);
    }
    // A dessert made freely has no recipe to picture.
    if (!record.recipeInfo.empty()) {
        const std::string icon = Common::getRecipeIcon(record.gameNumber, record.wantRecipeNo);
        for (const char* name : {"desserticon", "icon"}) mainLayout_->getSubSprite(name)->loadSpriteTexture(icon);
    }

    mainLayout_->getSubLabel("boardtext")->setString(Common::getMessage("hint:follow"));
    setCaption(mainLayout_->getSubNode("ok"), "hint:yes");
    setCaption(mainLayout_->getSubNode("cancel"), "hint:no");
}

void RecipeHint::initTouches() {
    mainLayout_->setOnTouchAble(std::bind_front(&RecipeHint::onScreenTouchAble, this));
    mainLayout_->setOnWillMoveTo(std::bind_front(&RecipeHint::onScreenWillMoveTo, this));
    mainLayout_->setOnTouchEnded(std::bind_front(&RecipeHint::onScreenTouchEnd, this));
    mainLayout_->noClickMoveEffect();
    // The touch area is the whole window, so that a touch anywhere can push the panel away.
    mainLayout_->setCustomizeTouchRect(Rect::of({}, View::instance().getWinSize()), false);

    // One gate for all three buttons: a tap counts for nothing while a `playBusy` clip runs or the
    // module is being finished.
    const auto onTap = [this](const char* name, void (RecipeHint::*handler)()) {
        mainLayout_->setSubNodeOnClick(name, [this, handler](Node*, QoTouchEvent&) {
            if (isReady_ && !isFinishing_) (this->*handler)();
        });
    };
    onTap("ok", &RecipeHint::onOkClick);
    onTap("cancel", &RecipeHint::onCancelClick);
    onTap("recipebutton", &RecipeHint::onRecipeClick);
}

// Cupcakes and donuts begin with stirring, the other desserts with the choice of a cup. A game
// that is no dessert has no first step.
bool RecipeHint::isFirstStep() const {
    const GameNumber dessert = miniGame().gameNumber;
    const bool isBaked = dessert == GameNumber::Cupcake || dessert == GameNumber::Donut;
    return isDessert(dessert) && miniGame().currentModule == (isBaked ? GameNumber::Stir : GameNumber::ChooseCup);
}

void RecipeHint::onEnterTransitionDidFinish() {
    QoLayer::onEnterTransitionDidFinish();
    // The opening module asks first whether to follow; later ones go straight to the panel.
    if (isActive_) isFirstStep() ? boardIn() : hintIn();
    isEntered_ = true;
    // From here on only the module matters, so a dessert made without a recipe is counted too.
    if (!isFirstStep()) return;
    Settings& settings = Settings::instance();
    settings.setInt(Loading::kDessertCountKey, settings.getInt(Loading::kDessertCountKey) + 1);
}

// Before the scene has been entered there is nothing to redo, as `onEnterTransitionDidFinish`
// brings the board in itself. Afterwards the flags go back to their defaults from the header
// before `initWithGameInfo` runs, and the panel comes in without asking again.
void RecipeHint::reload() {
    if (!isEntered_) return;
    if (stepBoardLayout_) stepBoardLayout_->remove();
    stepBoardLayout_ = nullptr;
    isActive_ = isReady_ = isBoardIdle_ = isButtonOut_ = true;
    isHintIn_ = isRight_ = isFinishing_ = false;
    stepIndex_ = -1;
    initWithGameInfo();
    if (isActive_) hintIn();
}

// Answering true claims the touch. It is claimed without effect while the board slides out or the
// verdict is on its way, refused when no panel is in, and otherwise spent on swapping the panel
// for the recipe button.
bool RecipeHint::onScreenTouchAble(Node* /*node*/, QoTouchEvent& /*event*/) {
    if (isFinishing_ || !isBoardIdle_) return true;
    if (!isHintIn_) return false;
    hintOut();
    buttonIn();
    return true;
}

void RecipeHint::onOkClick() {
    boardOut();
    hintIn();
    if (onDialogClose_) onDialogClose_();
}

void RecipeHint::onCancelClick() {
    // With this down, `showHintAgain` does nothing and `finishCurrentStep` gives no verdict but
    // calls `done` at once.
    isActive_ = false;
    miniGame().isFollowRecipe = false;
    mainLayout_->setEnabled(false, true);
    boardOut();
    if (onDialogClose_) onDialogClose_();
}

void RecipeHint::onRecipeClick() {
    Common::sound.play(kRecipeButtonSound);
    showHintAgain();
}

void RecipeHint::showHintAgain() {
    if (!isActive_ || isHintIn_ || isFinishing_) return;
    hintIn();
    buttonOut();
}

// Plays a clip with the buttons locked until it ends, and returns its timeline so that the caller
// can tag it. `isReady_` is raised before `done` runs because `done` may start another busy clip;
// the other way round, the buttons would be unlocked during that one.
QoActionTimeline* RecipeHint::playBusy(std::string_view clip, Callback done) {
    isReady_ = false;
    return mainLayout_->playFramesThen(clip, [this, done = std::move(done)] {
        isReady_ = true;
        if (done) done();
    });
}

// Not played through `playBusy`, so yes and no can be tapped while the board is still coming in.
void RecipeHint::boardIn() {
    Common::sound.play(kBoardInSound);
    mainLayout_->playAnimationFramesOnly("boardIn");
}

void RecipeHint::boardOut() {
    // Keeps a touch from pushing away the panel that `onOkClick` brings in at the same time.
    isBoardIdle_ = false;
    playBusy("boardOut", [this] { isBoardIdle_ = true; });
}

void RecipeHint::hintIn() {
    Common::sound.play(kHintInSound);
    playBusy("hintIn")->setTag(kHintInTag);
    // Set as the slide starts, not when it ends, so a touch can already send the panel back on its
    // way in.
    isHintIn_ = true;
}

void RecipeHint::hintOut() {
    // The panel may still be sliding in, and two clips must not move it at once.
    mainLayout_->stopActionByTag(kHintInTag);
    Common::sound.play(kHintOutSound);
    playBusy("hintOut");
    isHintIn_ = false;
}

void RecipeHint::buttonIn() {
    playBusy("buttonIn");
    // "Out" means out of view: from now on the button may shake, and finishing has to take it away
    // first.
    isButtonOut_ = false;
}

void RecipeHint::buttonOut() {
    mainLayout_->rewindAndStopByTag(kButtonShakeTag);
    playBusy("buttonOut");
    isButtonOut_ = true;
}

// A shake asked for during another starts afresh. It leaves `isReady_` alone, so the shaking
// button can still be tapped.
void RecipeHint::buttonShake() {
    if (isButtonOut_) return;
    mainLayout_->stopActionByTag(kButtonShakeTag);
    mainLayout_->playAnimationFramesOnly("buttonShake")->setTag(kButtonShakeTag);
}

// Without a recipe to follow, `done` runs before this returns; otherwise it runs after the verdict
// and the panel's exit. `isFinishing_` blocks touches and taps from here on, and `reload` is what
// clears it.
void RecipeHint::finishCurrentStep(const Callback& done) {
    if (!isActive_ || !isEntered_) return done();
    isFinishing_ = true;
    // Once the panel has come in, a button out of view means that the panel is still there and can
    // take the verdict. Otherwise the two are swapped back first.
    if (isButtonOut_) return playVerdict(done);
    buttonOut();
    Common::sound.play(kHintInSound);
    // `hintIn` takes no callback, and the verdict has to wait for the slide to end. `done` is
    // captured by copy, as the caller's reference may not last that long.
    playBusy("hintIn", [this, done] { playVerdict(done); });
}

void RecipeHint::playVerdict(const Callback& done) {
    Common::sound.play(isRight_ ? kRightSound : kMissSound);
    // Only a strict miss ends the following in the record; a miss that merely warns leaves the
    // recipe on for the next module.
    if (!isRight_ && isStrict_) miniGame().isFollowRecipe = false;
    const char* miss = isStrict_ ? "wrongIn" : "warningIn";
    // Three clips are possible: "rightIn" whenever the choice is right, strict or not, "wrongIn"
    // for a strict miss and "warningIn" for any other.
    stepBoardLayout_->play(isRight_ ? "rightIn" : miss, [this, done] {
        Common::sound.play(kHintOutSound);
        playBusy("hintOut", done);
    });
}

}
