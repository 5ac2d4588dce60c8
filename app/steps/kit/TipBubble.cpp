/*
 * Fades the bubble in, bobs it until stopped, then fades it out and puts it home. The saved
 * position is its home and is not set here, so it must be saved beforehand.
 */
#include "app/steps/kit/TipBubble.h"

#include "ZuFramework/toolkit/QoBase.h"
#include "engine/actions/Actions.h"

namespace pellora {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kBobSeconds = 0.6f;
constexpr Vec2 kBob{0, -10};

}

void showTipBubble(Node* bubble) {
    if (bubble->isVisible() || bubble->getNumberOfRunningActions() > 0) return;
    // Started after the fade-in; it moves 10 down and 10 back, so each round ends where it began.
    const auto bob = [bubble] {
        bubble->runAction(
            act::forever(act::sequence({act::moveBy(kBobSeconds, kBob), act::moveBy(kBobSeconds, -kBob)})));
    };
    bubble->setOpacity(0);
    bubble->setVisible(true);
    bubble->runAction(act::sequence({act::fadeIn(kFadeSeconds), act::call(bob)}));
}

void stopTipBubble(Node* bubble) {
    if (!bubble->isVisible()) return;
    const Vec2 home = QoBase::convertToQoBase(bubble)->getSavedPosition();
    bubble->stopAllActions();
    // Stopping may catch the bubble in mid-bob, so it is put back once hidden, where the jump
    // cannot be seen.
    bubble->runAction(act::sequence({act::fadeOut(kFadeSeconds), act::hide(), act::place(home)}));
}

}
