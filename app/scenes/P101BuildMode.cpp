// Build mode: the characters step out, and a hammer stands on each part of the hall that can be decorated.
#include "ZuFramework/services/InteractiveAnimation.h"
#include "ZuFramework/services/ZuPopupMenu.h"
#include "ZuFramework/toolkit/QoActionTimeline.h"
#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/Nuba.h"
#include "app/characters/NubaUtils.h"
#include "app/characters/TalkNode.h"
#include "app/core/Common.h"
#include "app/scenes/P101.h"
#include "engine/core/Settings.h"

namespace pellora {
namespace {

// Turns the hall over to decorating and back again. showBuiltMode() hides the usual buttons and
// the characters and plays the in clip, at whose end the hammers can be tapped; hideBuiltMode()
// undoes this in turn. buildMode_ says which state holds, and it changes before the clips start,
// so callbacks can rely on it. A hammer opens the board of its part, and the mask laid over the
// hall closes it. initBuilt() must have run before any of this, as it creates the mask and wires
// the hammers.
constexpr char kHammerPrefix[] = "hammer";
constexpr char kBuildSound[] = "P101:sfx_09";
/// Of whichever of "buildIn", "buildIdle" and "buildOut" is playing. Each stops the one before, with its end callback.
constexpr int kBuildClipTag = 776;
// One below the decoration board, so the mask covers the hall but not the board.
constexpr int kMaskZOrder = 998;
constexpr float kPressedScale = 1.05f;
constexpr Vec2 kCompleteBelowHeart{0, -100};

void fadeIn(Node* node) {
    InteractiveAnimation::show(node, ZuAniTypeShow::FadeIn);
}

/// Also when it is still fading in.
void hideAtOnce(Node* node) {
    node->stopActionByTag(InteractiveAnimation::kShowTag);
    node->setVisible(false);
}

}

void P101::initBuilt() {
    // The setting stays true until the first build talk has been given. The first visit to build
    // mode therefore has the talk and no sliding row; the slide is left for a hall that is set up
    // later.
    scrollHint_ = !Settings::instance().getBool(kFirstBuildKey, true);
    for (QoSprite* hammer : sceneLayout_->findSubNodes<QoSprite>(kHammerPrefix)) {
        hammer->setVisible(false);
        hammer->setOnClick(std::bind_front(&P101::onHammerClick, this));
        hammer->setOnTouchAble(&P101::onHammerTouchable);
        hammer->setOnTouchEnded(&P101::onHammerTouchend);
        hammer->noClickMoveEffect();
    }
    setHammersEnabled(false);

    buildMask_ = QoLayer::create();
    buildMask_->setIgnoreAnchorPointForPosition(false);
    buildMask_->setAnchorPoint(kAnchorCenter);
    buildMask_->setContentSize(winSize_);
    // The mask is a child of the layout but has to cover the window, so the window's centre is
    // converted into the layout's space.
    buildMask_->setPosition(sceneLayout_->convertToNodeSpace(winSize_.center()));
    buildMask_->setVisible(false);
    buildMask_->setOnClick(std::bind_front(&P101::onBuiltMaskClick, this));
    buildMask_->noClickMoveEffect();
    // Touches also reach the hall beneath, so another hammer can be tapped while a board is open.
    buildMask_->setTouchSwallowsTouches(false);
    sceneLayout_->addChild(buildMask_, kMaskZOrder, "builtMaskLayer");
}

void P101::onHammerClick(Node* node, QoTouchEvent& /*event*/) {
    showDecoLayer(static_cast<QoSprite*>(node));
}

bool P101::onHammerTouchable(Node* node, QoTouchEvent& /*event*/) {
    node->setScale(kPressedScale);
    return true;
}

void P101::onHammerTouchend(Node* node, QoTouchEvent& /*event*/) {
    node->setScale(1);
}

void P101::onBuiltMaskClick(Node* /*node*/, QoTouchEvent& /*event*/) {
    hideDecoLayer();
}

void P101::onRepairClick(Node* /*node*/, QoTouchEvent& /*event*/) {
    if (!QoUtils::canClick("repair", 500) || buildMode_) return;
    Common::sound.play("Common:button");
    showBuiltMode();
}

void P101::showBuiltMode() {
    buildMode_ = true;
    // Entering again while "buildOut" still plays must drop its end callback, which would bring
    // the characters back into build mode.
    sceneLayout_->stopAllActionsByTag(kBuildClipTag);
    playFramesThen("buildIn", [this] {
        sceneLayout_->loopFrames("buildIdle")->setTag(kBuildClipTag);
        // Leaving before "buildIn" has ended stops the clip together with this callback, so the
        // hammers stay disabled.
        setHammersEnabled(true);
    })->setTag(kBuildClipTag);
    Common::sound.play(kBuildSound);

    hideAtOnce(topUiLayer_);
    setCharactersVisible(false);
    showCompleteButton();
    sceneLayout_->getSubSprite("heart")->setEnabled(false, true);
    for (const char* name : {"menuProgressback", "change"}) hideAtOnce(sceneLayout_->getSubSprite(name));
    refreshStoryButton();
    if (takeFirstTime(kFirstBuildKey)) {
        talk_->show(TalkNode::TalkType::FirstInDeco, sceneLayout_->getSubSprite("hammer_desk2"));
    }
}

void P101::showCompleteButton() {
    // The button is made on the first entry and kept. It hangs 100 below the heart: a heart at
    // (300, 900) puts it at (300, 800).
    if (!backButton_) {
        initBackButton();
        const Vec2 heart = sceneLayout_->getSubSprite("heart")->getPositionInNode(buttonLayer_);
        backButton_->setPosition(heart + kCompleteBelowHeart);
        backButton_->loadSpriteTexture("game/p000_general/ui/complete.png");
        backButton_->saveCurrentProperties();
        NubaUtils::playParticleInNode(backButton_, "particles/completebutton.plist",
                                      backButton_->getContentSize().center());
    }
    // Hiding it first ends a fade still under way, so each entry starts its fade from a hidden
    // button.
    hideAtOnce(backButton_);
    fadeIn(backButton_);
}

// Here the back button wears the "complete" picture and ends build mode; it does not leave the
// hall.
void P101::onBackClick() {
    Common::sound.play("Common:button");
    hideBuiltMode();
}

void P101::hideBuiltMode() {
    // Safe to call twice: the second call finds the flag cleared and changes nothing.
    if (!std::exchange(buildMode_, false)) return;
    sceneLayout_->stopAllActionsByTag(kBuildClipTag);
    // The characters wait for the end of the clip, unlike on the way in, where they vanish at
    // once.
    playFramesThen("buildOut", [this] { setCharactersVisible(true); })->setTag(kBuildClipTag);
    Common::sound.play(kBuildSound);

    setHammersEnabled(false);
    // buildMode_ is already false here, which keeps the closing board from showing its hammer
    // again.
    hideDecoLayer();
    hideAtOnce(backButton_);
    fadeIn(popupMenu_);
    fadeIn(topUiLayer_);
    sceneLayout_->getSubSprite("heart")->setEnabled(true, true);
    for (const char* name : {"menuProgressback", "change"}) fadeIn(sceneLayout_->getSubSprite(name));
    refreshStoryButton();
    if (takeFirstTime(kFirstBuildDoneKey)) talk_->show(TalkNode::TalkType::FirstFinishingDeco);
}

void P101::setHammersEnabled(bool enabled) {
    for (QoSprite* hammer : sceneLayout_->findSubNodes<QoSprite>(kHammerPrefix)) hammer->setEnabled(enabled, true);
}

void P101::setCharactersVisible(bool visible) {
    for (const char* name : {"npcDown", "npcUp"}) sceneLayout_->getSubLayer(name)->setVisible(visible);
    nuba_->setVisible(visible);
}

}
