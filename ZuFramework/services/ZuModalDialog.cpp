/*
 * Lays a mask and the content over the window and steers both through showing and closing. show
 * restores the content's enabled state, fits and fades in the mask, and starts the entrance; close
 * disables the content, fades the mask out, runs the close callback, schedules the hiding and
 * starts the exit. The content's enabled state doubles as the mark of an open dialog, and the
 * steps are virtual so that a subclass can replace the animations.
 */
#include "ZuFramework/services/ZuModalDialog.h"

#include "ZuFramework/services/ZuToolbar.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/View.h"

namespace pellora {
namespace {

constexpr int kBackKeyZ = -1;
constexpr int kMaskZ = 1;
constexpr int kContentZ = 100;
// Counted from the start of closing. The exits and the default mask fade take at most 0.5 s, so
// they end before the dialog is hidden; a mask duration above 0.6 would be cut short. Removal has
// to follow the hiding.
constexpr float kHideDelay = 0.6f;
constexpr float kRemovalDelay = 0.7f;

Rect getWindowRect() {
    return Rect::of({}, View::instance().getWinSize());
}

void swallowTouches(QoBase& node) {
    node.setClickAble(true);
    node.noClickMoveEffect();
    node.setTouchSwallowsTouches(true);
}

}

ZuModalDialog* ZuModalDialog::create(QoBase* content, bool removeOnClose) {
    return content ? make<ZuModalDialog>(*content, removeOnClose) : nullptr;
}

ZuModalDialog::ZuModalDialog(QoBase& content, bool removeOnClose)
    : content_(content),
      contentNode_(content.nodeInstance()),
      mask_(make<ColorLayer>(kBlack, 0)),
      removeOnClose_(removeOnClose) {
    setVisible(false);
    swallowTouches(*this);
    setCustomizeTouchRect(getWindowRect(), false);
    addChild(mask_, kMaskZ);

    content.saveCurrentScale();
    content.saveCurrentPosition();
    content.saveCurrentRotation();
    swallowTouches(content);
    // Saved before the content is disabled, or show would restore the disabled state and its
    // buttons would stay dead.
    content.saveCurrentEnabled(true);
    content.setEnabled(false, true);
    addChild(contentNode_, kContentZ);

    setKeyEscapeClose(true);
}

void ZuModalDialog::show(Style style) {
    // A closing dialog stays visible until its delayed hide, so a show during that time is ignored
    // as well.
    if (isVisible()) return;
    showStyle_ = style;
    shown_ = false;
    contentNode_->setVisible(false);
    content_.restoreSavedEnabled(true);
    setVisible(true);

    // The mask is a child, so the window's rectangle is converted to the dialog's own coordinates;
    // otherwise a moved or scaled dialog would leave part of the window uncovered.
    const Rect window = getWorldToNodeTransform().apply(getWindowRect());
    mask_->setContentSize(window.size());
    mask_->setPosition(window.origin());
    doShowMaskLayer();
    doShowAnimation(style);
}

void ZuModalDialog::close(Style style) {
    // Only the first close after a show gets past this, so the close callback runs once per show.
    if (!content_.isEnabled()) return;
    content_.setEnabled(false, true);
    stopAllActions();
    doHideMaskLayer();
    doEventClosed();
    doCloseHide();
    doCloseAnimation(style == Style::AsShown ? showStyle_ : style);
}

// The back button goes before the close button. If the one found has a click handler but is
// disabled or hidden, nothing happens and the dialog stays open.
void ZuModalDialog::invokeOrClose() {
    QoBase* button = convertToQoBase(QoUtils::findChildByTag(contentNode_, kBackButtonTag));
    if (!button) button = convertToQoBase(QoUtils::findChildByTag(contentNode_, kCloseButtonTag));

    if (!button || !button->hasOnClick()) {
        close();
    } else if (button->isEnabled() && QoUtils::isVisibleInParent(button->nodeInstance())) {
        button->performClick();
    }
}

void ZuModalDialog::setClickOutsideClose(bool on) {
    setOnClick(on ? [this](Node*, QoTouchEvent&) { invokeOrClose(); } : TouchCallback());
}

void ZuModalDialog::setKeyEscapeClose(bool on) {
    if (on && !backKey_) {
        backKey_ = ZuToolbar::createBackKey([this] { invokeOrClose(); });
        addChild(backKey_, kBackKeyZ);
    } else if (!on && backKey_) {
        backKey_->removeFromParent();
        backKey_ = nullptr;
    }
}

bool ZuModalDialog::touchBegan(const Touch& touch) {
    return isVisible() && isEnabled() && !content_.containsTouchLocation(touch) && QoLayer::touchBegan(touch);
}

// At a saved scale of 1, Bounce goes from 0.5 to 1.2, 0.8 and 1 within 0.4 s. A style not handled
// here leaves the content hidden and does not report the dialog as shown.
void ZuModalDialog::doShowAnimation(Style style) {
    const float scale = content_.getSavedScale();
    contentNode_->stopAllActions();
    contentNode_->setScale(0.5f * scale);
    if (style != Style::Bounce && style != Style::BackOut) return;

    content_.runActionFadeInSavedOpacity(0.3f);
    if (style == Style::Bounce) {
        runEntrance(act::sequence(
            {act::scaleTo(0.2f, 1.2f * scale), act::scaleTo(0.1f, 0.8f * scale), act::scaleTo(0.1f, scale)}));
    } else {
        runEntrance(act::ease(act::scaleTo(0.5f, scale), easing::kBackOut));
    }
}

// show() hid the content, so the sequence starts by making it visible. Closing during the motion
// stops the sequence, and onDialogShown is then not called.
void ZuModalDialog::runEntrance(Action* motion) {
    contentNode_->runAction(
        act::sequence({act::show(), motion, act::call(guarded(this, [this] { onDialogShown(); }))}));
}

void ZuModalDialog::onDialogShown() {
    shown_ = true;
    notify(onShown_);
}

// Runs on the dialog itself, so close must call stopAllActions before this and not after, or the
// hiding would be cancelled.
void ZuModalDialog::doCloseHide() {
    runAction(act::sequence({act::delay(kHideDelay), act::hide()}));
    if (removeOnClose_) runActionDelayRemoveSelf(kRemovalDelay);
}

void ZuModalDialog::doCloseAnimation(Style style) {
    contentNode_->stopAllActions();
    if (Action* exit = beginExit(style)) contentNode_->runAction(exit);
}

Action* ZuModalDialog::beginExit(Style style) {
    const float scale = content_.getSavedScale();
    switch (style) {
        case Style::Bounce:
            content_.runActionFadeOut(0.2f, 0.2f, false);
            return act::sequence({act::scaleTo(0.2f, 1.3f * scale), act::scaleTo(0.2f, 0.1f * scale), act::hide()});
        case Style::BackOut:
            content_.runActionFadeOut(0.2f, 0.3f, false);
            return act::sequence(
                {act::spawn({act::fadeOut(0.5f), act::ease(act::scaleTo(0.5f, 0.5f), easing::kBackIn)}), act::hide()});
        default: return nullptr;
    }
}

void ZuModalDialog::notify(DialogCallback callback) {
    if (callback) callback(this);
}

void ZuModalDialog::fadeMaskTo(std::uint8_t opacity) {
    mask_->stopAllActions();
    mask_->runAction(act::fadeTo(maskDuration_, opacity));
}

}
