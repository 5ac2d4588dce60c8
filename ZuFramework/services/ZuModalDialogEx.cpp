/*
 * Extends the modal dialog with more entrance and exit styles, sounds, and buttons that pop up one
 * after another. The base class's show and close call the two animation overrides here; these get
 * a motion from beginEntrance or beginExit, which also put the content in its starting state, and
 * run it on the content node. An exit sets hasExited_, and the next entrance uses that to bring
 * the content back before its own style is applied.
 */
#include "ZuFramework/services/ZuModalDialogEx.h"

#include "ZuFramework/services/SoundSeam.h"
#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"

namespace pellora {
namespace {

using Style = ZuModalDialog::Style;

constexpr float kOvershoot = 50;
constexpr float kOffScreenMargin = 10;
constexpr Vec2 kHalfSquashed{0.9f, 0.2f};
constexpr Vec2 kSquashed{0.3f, 0.05f};
constexpr float kFirstButtonDelay = 0.2f;

Action* sineOut(Action* action) {
    return act::ease(action, easing::kSineOut);
}

Action* sineIn(Action* action) {
    return act::ease(action, easing::kSineIn);
}

// Swells a little beyond `scale`, then goes to `end`.
Action* bump(float secondsEach, float scale, float end) {
    // `end` is a final scale, not a factor. With 0.15, 1 and 1 the content grows to 1.1 and
    // returns to 1 in 0.3 s; an `end` of 0 makes it vanish.
    return act::sequence({act::scaleTo(secondsEach, 1.1f * scale), act::scaleTo(secondsEach, end)});
}

// Where the content waits, just beyond the top or the bottom of the window.
Vec2 getPlaceOutside(const Node& content, Style edge) {
    // Half the height, as the position is taken for the content's middle. Content 400 high gets a
    // clearance of 210, so in a window 720 high it waits at y = 930 or y = -210.
    const float clearance = content.getContentSize().height / 2 + kOffScreenMargin;
    return {content.getPositionX(), edge == Style::Top ? View::instance().getWinSize().height + clearance : -clearance};
}

// Points away from that edge.
Vec2 getOvershoot(Style edge) {
    // With y pointing up and home at 360, an entrance from the top runs down to 310 and then back
    // up to 360. An exit starts with the same 50 and then leaves.
    return {0, edge == Style::Top ? -kOvershoot : kOvershoot};
}

}

ZuModalDialogEx* ZuModalDialogEx::create(QoBase* content, bool removeOnClose) {
    return content ? make<ZuModalDialogEx>(*content, removeOnClose) : nullptr;
}

// Does nothing unless the content is a QoLayerJson. Buttons appear in the order of aniButtons_:
// with an interval of 0.1 they start at 0.2, 0.3 and 0.4 s, and scale 0 hides them until then.
void ZuModalDialogEx::playButtonShowAni() {
    auto* layout = dynamic_cast<QoLayerJson*>(getContentNode());
    if (!layout) return;
    float delay = kFirstButtonDelay;
    for (const std::string& key : aniButtons_) {
        QoSprite* button = layout->getSubSprite(key);
        const float scale = button->getSavedScale();
        button->setScale(0);
        button->runAction(act::sequence({act::delay(delay), bump(0.15f, scale, scale)}));
        delay += buttonInterval_;
    }
}

void ZuModalDialogEx::doShowAnimation(Style style) {
    if (playsSounds_) SoundSeam::play("Common:popup");
    getContentNode()->stopAllActions();
    // Has to precede the style's own setup, which it would otherwise overwrite, and beginEntrance
    // reads the content's position as its home.
    if (std::exchange(hasExited_, false)) undoExit();

    if (style == Style::Bounce || style == Style::BackOut) {
        ZuModalDialog::doShowAnimation(style);
    } else if (style == Style::Instant) {
        // No motion runs, so the content is made visible and reported as shown here, before show
        // returns.
        setMaskDuration(0);
        getContentNode()->setVisible(true);
        onDialogShown();
    } else if (Action* motion = beginEntrance(style)) {
        runEntrance(motion);
    }
    playButtonShowAni();
}

Action* ZuModalDialogEx::beginEntrance(Style style) {
    Node& content = *getContentNode();
    const float scale = getContent().getSavedScale();
    const Vec2 home = content.getPosition();
    switch (style) {
        case Style::Bump: fadeInWithMask(0.3f); return bump(0.15f, scale, scale);
        case Style::Pop: content.setScale(0); return bump(0.25f, scale, scale);
        case Style::Shrink:
            content.setScale(1.5f * scale);
            fadeInWithMask(0.2f);
            return act::scaleTo(0.2f, scale);
        case Style::Top:
        case Style::Bottom:
            content.setScale(scale);
            content.setPosition(getPlaceOutside(content, style));
            return act::sequence({sineOut(act::moveTo(0.3f, home + getOvershoot(style))),
                                  sineOut(act::moveBy(0.2f, -getOvershoot(style)))});
        case Style::Squash:
            content.setScaleXY(kSquashed * scale);
            fadeInWithMask(0.4f);
            return act::sequence(
                {sineIn(act::scaleTo(0.23f, kHalfSquashed * scale)), sineOut(act::scaleTo(0.17f, scale))});
        case Style::Across:
            content.setScale(scale);
            // In a window 1280 wide, content 400 wide starts at x = 1480, with its left edge just
            // on the window's right edge.
            content.setPositionX(View::instance().getWinSize().width + content.getContentSize().width / 2);
            return sineOut(act::moveTo(0.5f, home));
        default: return nullptr;
    }
}

// The mask's fade-in has started already, so the new duration tells from the next fade on.
void ZuModalDialogEx::fadeInWithMask(float seconds) {
    setMaskDuration(seconds);
    getContent().runActionFadeInSavedOpacity(seconds);
}

// An exit leaves the content off screen, shrunk or faded, and no entrance makes up for all three.
void ZuModalDialogEx::undoExit() {
    QoBase& content = getContent();
    content.restoreSavedPosition();
    content.restoreSavedScale();
    // Takes no time, since styles such as Top, Pop and Across do not fade in and would otherwise
    // move faded content.
    content.runActionFadeInSavedOpacity(0, 0, false);
}

// onDialogClosedDone follows the exit motion, or comes at once for Instant. A style without a
// motion, such as None, does not lead to that call.
void ZuModalDialogEx::doCloseAnimation(Style style) {
    if (playsSounds_) SoundSeam::play("Common:close");
    Node& content = *getContentNode();
    content.stopAllActions();
    hasExited_ = true;

    if (style == Style::Instant) {
        content.setVisible(false);
        onDialogClosedDone();
    } else if (Action* exit = beginExit(style)) {
        content.runAction(act::sequence({exit, act::call(guarded(this, [this] { onDialogClosedDone(); }))}));
    }
}

Action* ZuModalDialogEx::beginExit(Style style) {
    // Relies on the order of the enum: a new style handled below must stand between Bump and
    // Across. None and Instant go to the base class, which returns null for them.
    if (style < Style::Bump || style > Style::Across) return ZuModalDialog::beginExit(style);

    Node& content = *getContentNode();
    const float scale = getContent().getSavedScale();
    const auto fadeOut = [this](float seconds) { getContent().runActionFadeOut(seconds, 0, false); };
    // Closing may cut an entrance short, so the exit starts from the full saved scale.
    content.setScale(scale);
    switch (style) {
        case Style::Bump: fadeOut(0.3f); return act::sequence({bump(0.15f, scale, scale), act::hide()});
        case Style::Pop: return act::sequence({bump(0.15f, scale, 0), act::hide()});
        case Style::Shrink: fadeOut(0.2f); return act::sequence({act::scaleTo(0.2f, 1.5f * scale), act::hide()});
        case Style::Top:
        case Style::Bottom:
            // The content is still hidden if the dialog was shown with None, so the exit makes it
            // visible first.
            return act::sequence({act::show(), sineOut(act::moveBy(0.2f, getOvershoot(style))),
                                  sineOut(act::moveTo(0.3f, getPlaceOutside(content, style)))});
        case Style::Squash:
            fadeOut(0.4f);
            return act::sequence({act::show(), sineIn(act::scaleTo(0.17f, kHalfSquashed * scale)),
                                  sineOut(act::scaleTo(0.23f, kSquashed * scale))});
        default:
            // Only Across gets here. Content 400 wide ends at x = -200, with its right edge at 0.
            const Vec2 beyondLeft{-content.getContentSize().width / 2, content.getPositionY()};
            return act::sequence({act::show(), sineOut(act::moveTo(0.5f, beyondLeft))});
    }
}

}
