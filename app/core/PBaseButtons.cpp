// The Next, retry and back buttons.
#include "ZuFramework/services/ZuToolbar.h"
#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Loading.h"
#include "app/core/PBase.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"

namespace pellora {
namespace {

// Builds and animates the buttons that lead out of a module, and guards them against taps at the
// wrong time. The Next button is made hidden, drops in when a step asks for it and flies away when
// told to; the retry button is placed from it and shares its gate. Retry clears the current module
// and loads its scene again, while back empties the record and returns to the recipe book or the
// hall. Positions saved at creation are what the later animations start from or return to.
constexpr float kMargin = 10;
// Above the middle, so that the button swings as if it hung from a point.
constexpr float kHangingAnchorY = 0.7f;
constexpr int kNextZOrder = 6;
constexpr int kBackZOrder = 1000;

bool isUsable(const QoButton* button) {
    return button && button->isVisible() && button->isEnabled();
}

QoButton* createBouncyButton(const std::string& file) {
    QoButton* button = QoButton::create(file);
    button->setClickAniType(QoButton::ClickAniType::Squash)->noClickMoveEffect();
    return button;
}

// Disabled at once but hidden after 0.2 seconds, so isUsable is false from the first frame and a
// second hideNextButton does nothing.
void flyAway(QoButton& button) {
    button.stopAllActions();
    button.setRotation(0);
    button.setEnabled(false, true);
    button.runAction(act::sequence({act::moveTo(0.2f, button.getSavedPosition() + Vec2{0, 400}), act::hide()}));
}

/// Also the sounds that have yet to start. The music goes on.
void silenceAndClick() {
    Common::sound.stopAllExcept();
    Common::sound.play("Common:button");
}

/// A tap in the frame in which a scene change was asked for must not start a second one.
bool isLeavingAlready() {
    return Loading::isLoading() || Director::instance().isChangingScene();
}

}

void PBase::initNextButton() {
    nextButton_ = createBouncyButton("button/next.png");
    const Size size = nextButton_->getContentSize();
    nextButton_->setAnchorPoint({0.5f, kHangingAnchorY});
    // With a height of 100 the anchor lies 30 below the button's top, and 40 below the window's,
    // which leaves the margin of 10.
    nextButton_->setPosition({winSize_.width - visibleOrigin_.x - size.width / 2 - kMargin,
                              winSize_.height - size.height * (1 - kHangingAnchorY) - kMargin});
    nextButton_->setOnTouchAble(std::bind_front(&PBase::onNextButtonTouchAble, this));
    nextButton_->setOnClick(std::bind_front(&PBase::onNextButtonClick, this));
    // Stays hidden until showNextButton, yet has its place already.
    nextButton_->setVisible(false);
    nextButton_->saveCurrentPosition();
    buttonLayer_->addChild(nextButton_, kNextZOrder, "next");
    // Must come after the Next button is placed, because the retry button takes its position and
    // size.
    if (getGameNumber() != GameNumber::Eat) initRetry();
}

void PBase::initRetry() {
    retryButton_ = QoButton::create("game/p051_recipe/retry.png");
    retryButton_->setAnchorPoint({1, kHangingAnchorY});
    // The anchor is the right edge: a Next button 100 wide centred at x = 900 puts it at 840, 10
    // short of the Next button's left edge.
    retryButton_->setPosition(nextButton_->getPosition() - Vec2{nextButton_->getContentSize().width / 2 + kMargin, 0});
    retryButton_->setOnTouchAble(std::bind_front(&PBase::onNextButtonTouchAble, this));
    retryButton_->setOnClick(std::bind_front(&PBase::onRetryClick, this));
    retryButton_->saveCurrentPosition();
    topUiLayer_->addChild(retryButton_, kNextZOrder, "retry");
}

// Serves both buttons, but it is the Next button that is put straight, even when retry was
// touched.
bool PBase::onNextButtonTouchAble(Node* /*node*/, QoTouchEvent& /*event*/) {
    if (nextButtonTouchable_) return true;
    // Only a button that is meant to be there is put straight: one on its way out must finish leaving.
    if (nextButton_->isEnabled()) {
        nextButton_->stopAllActions();
        nextButton_->restoreSavedPosition();
        nextButton_->setRotation(0);
    }
    nextButton_->restoreSavedScale();
    return false;
}

// Just the sound; moving on is left to the scenes that override this.
void PBase::onNextButtonClick(Node* /*node*/, QoTouchEvent& /*event*/) {
    Common::sound.play("Common:button1");
}

bool PBase::showNextButton() {
    // The time check stands last, so a call that fails for another reason does not use it up.
    if (!nextButton_ || isUsable(nextButton_) || !QoUtils::canClick("nextShow", 500)) return false;

    const Vec2 home = nextButton_->getSavedPosition();
    const auto sparkle = [this] { NubaUtils::playParticle(nextButton_, "particles/skip.plist"); };
    Action* wag = act::sequence({act::rotateTo(0.2f, 10), act::rotateTo(0.4f, -10), act::rotateTo(0.2f, 0)});
    nextButton_->setEnabled(true, true);
    // A flight still under way would end by hiding the button again.
    nextButton_->stopAllActions();
    nextButton_->setPosition(home + Vec2{0, 300});
    nextButton_->setVisible(true);
    // Drops in from 300 above, dips 10 below its place, settles, then sparkles and wags twice.
    // Each wag takes 0.8 seconds, the whole 1.9.
    nextButton_->runAction(act::sequence(
        {act::moveTo(0.2f, home - Vec2{0, 10}), act::moveTo(0.1f, home), act::call(sparkle), act::repeat(wag, 2)}));
    return true;
}

bool PBase::showNextButtonWithTip() {
    const bool shown = showNextButton();
    if (shown) showNextHint();
    return shown;
}

void PBase::showNextHint() {
    QoSprite* ring = QoSprite::create("button/nexthint.png");
    // The saved position, since the button itself is still falling in. The ring shrinks from 10 to
    // 0.15 in one second while it fades in and out.
    ring->setPosition(nextButton_->getSavedPosition());
    ring->setScale(10);
    ring->setOpacity(0);
    nextButton_->getParent()->addChild(ring, nextButton_->getLocalZOrder() + 1);
    ring->runAction(act::scaleTo(1, 0.15f));
    ring->runAction(act::sequence({act::fadeIn(0.5f), act::fadeAway(0.5f)}));
}

void PBase::hideNextButton() {
    if (isUsable(nextButton_)) flyAway(*nextButton_);
}

void PBase::onRetryClick(Node* /*node*/, QoTouchEvent& /*event*/) {
    // The loading check comes first, so a tap during a scene change does not count as a click.
    if (isLeavingAlready() || !QoUtils::canClick("retry", 2000)) return;
    silenceAndClick();
    MiniGameInfo& record = miniGame();
    // The choices are cleared before the reload, or the module would start with its old result.
    // This method leaves the queue of modules alone.
    record.clearModule(record.currentModule);
    // Stops the old scene, which could otherwise still write to the module just cleared.
    Director::instance().getRunningScene()->cleanup();
    Loading::gotoGameStep(GameManager::findSceneID(record.gameNumber, record.currentModule));
}

void PBase::initBackButton() {
    if (backButton_) return;
    backButton_ = createBouncyButton("button/back.png");
    // A button 80 wide and high gives an inset of 50, so its edges keep 10 from the corner.
    const Vec2 inset = backButton_->getContentSize().center() + kMargin;
    backButton_->setAnchorPoint(kAnchorCenter);
    backButton_->setPosition({visibleOrigin_.x + inset.x, visibleRect_.top() - inset.y});
    backButton_->setTag(kBackButtonTag);
    backButton_->setOnClick([this](Node*, QoTouchEvent&) { onBackClick(); });
    buttonLayer_->addChild(backButton_, kBackZOrder, "back");
    backButton_->saveCurrentProperties();

    // Where the button is away, leaving would lose what the player has just earned.
    buttonLayer_->addChild(ZuToolbar::createBackKey([this] {
        if (isUsable(backButton_) && buttonLayer_->isVisible()) onBackClick();
    }));
}

void PBase::hideBackButton() {
    // Needs initBackButton to have run.
    flyAway(*backButton_);
}

void PBase::onBackClick() {
    if (isLeavingAlready() || !QoUtils::canClick("back", 500)) return;
    silenceAndClick();

    // A copy, because the record is reset below while the dessert and the recipe book flag are
    // still needed.
    const MiniGameInfo left = miniGame();
    // Both the record and the scene must say so: a dessert left in the record does not count while
    // the player is in, say, the hall.
    const bool wasCooking = isDessert(left.gameNumber) && (isDessert(getGameNumber()) || isModule(getGameNumber()));
    if (wasCooking)
        QoUtils::umengEvent1(format("p%03dback", toInt(left.gameNumber)), Common::getGameName(left.currentModule));
    // The scene stays in view while the loading screen closes over it, but must not play on with an empty record.
    cleanup();
    miniGame().reset();

    if (wasCooking && left.isFromRecipeBook) {
        Loading::gotoScene(GameNumber::RecipeBook, left.gameNumber);
    } else {
        // The parameter tells the hall that the player comes from the recipe book.
        Loading::gotoScene(GameNumber::Hall,
                           getGameNumber() == GameNumber::RecipeBook ? GameNumber::RecipeBook : GameNumber::Unset);
    }
}

}
