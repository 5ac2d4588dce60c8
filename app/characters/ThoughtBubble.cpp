/*
 * Shows and hides a cloud with a picture by playing skeleton animations, one for each phase. The
 * phase is not stored but read back from the name of the animation playing, so whatever starts an
 * animation also sets the phase. show() and hide() start the opening and closing, and the
 * completion listener moves on from there to the open loop or to the closed, invisible state. The
 * picture hangs on a bone of the skeleton, and both sit in an inner layer that can be mirrored by
 * itself.
 */
#include "app/characters/ThoughtBubble.h"

#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Stage.h"

namespace pellora {
namespace {

/// By phase, then by direction.
constexpr const char* kAnimations[][2] = {
    {"aniStartF", "aniStart"},
    {"aniIdleF", "aniIdle"},
    {"aniEndF", "aniEnd"},
    {"aniStart00", "aniStart00"},
};

constexpr long kTapPauseMilliseconds = 500;

}

ThoughtBubble* ThoughtBubble::create(float iconScale) {
    // The bubble is how Nuba and the customers say what they want.
    return make<ThoughtBubble>(&requireSkeleton("game/skeleton/bubble/bubble"), iconScale);
}

ThoughtBubble::ThoughtBubble(QoSkeletonAnimation* skeleton, float iconScale)
    : inner_(QoLayer::create()), skeleton_(skeleton), icon_(QoSprite::create(QoSprite::kPlaceholderFile)) {
    for (QoLayer* layer : {static_cast<QoLayer*>(this), inner_.get()}) {
        // Both layers are anchored at their origin, so mirroring the inner one turns it about the
        // tip of the tail.
        layer->setContentSize({1, 1});
        layer->setAnchorPoint({0, 0});
    }
    addChild(inner_);

    play(Phase::Closed);
    inner_->addChild(skeleton_);
    skeleton_->setOnTouchAble([this](Node* node, QoTouchEvent& event) { return onThoughtTouchable(node, event); });
    skeleton_->setOnClick([this](Node* node, QoTouchEvent& event) { onThoughtClick(node, event); });
    skeleton_->setCompleteListener([this](int, int) { onSkeletonCompleted(); });

    inner_->addChild(icon_, skeleton_->getLocalZOrder() + 1);
    skeleton_->bindNodeToBone(icon_, "icon", {}, false, 0, true, iconScale);
    setVisible(false);
}

QoSkeletonAnimation* ThoughtBubble::getSkeleton() const {
    return skeleton_;
}

bool ThoughtBubble::onThoughtTouchable(Node* /*node*/, QoTouchEvent& event) {
    // The key is the same for every bubble, not one for each.
    return QoUtils::canClick("thoughtClick", kTapPauseMilliseconds) &&
           NubaUtils::isClickInSkeleton(skeleton_, "clickBox", event);
}

void ThoughtBubble::onThoughtClick(Node* node, QoTouchEvent& event) {
    if (promptCallback_) promptCallback_(node, event);
}

void ThoughtBubble::setToughtContent(const std::string& picture) {
    icon_->loadSpriteTexture(picture, false, true);
}

void ThoughtBubble::scaleThoughtThing(float scale) {
    icon_->setScale(scale);
}

ThoughtBubble::Phase ThoughtBubble::getPhase() const {
    const std::string playing = skeleton_->getPlayingAnimationName();
    for (Phase phase : {Phase::Opening, Phase::Open, Phase::Closing}) {
        // Looks for both twins, whatever bubbleDirection_ says: "aniIdleF" means Open even when
        // the direction is Drawn. changeBubbleDirection() relies on this.
        const auto& [mirrored, drawn] = kAnimations[static_cast<int>(phase)];
        if (playing == mirrored || playing == drawn) return phase;
    }
    return Phase::Closed;
}

void ThoughtBubble::play(Phase phase) {
    // Open with Drawn gives row 1, column 1, "aniIdle". Open is the one phase that loops; the
    // others play once.
    skeleton_->playAnimation(kAnimations[static_cast<int>(phase)][static_cast<int>(bubbleDirection_)],
                             phase == Phase::Open);
}

void ThoughtBubble::reveal(Phase phase) {
    play(phase);
    icon_->setVisible(true);
    setVisible(true);
}

void ThoughtBubble::show() {
    const Phase phase = getPhase();
    // A bubble that is opening or open is left as it is, while one that is closing opens again
    // from the start.
    if (phase == Phase::Closing || phase == Phase::Closed) reveal(Phase::Opening);
}

void ThoughtBubble::showDirect() {
    // Skips the opening, and with it the show callback.
    reveal(Phase::Open);
}

void ThoughtBubble::hide() {
    if (!isVisible() || getPhase() == Phase::Closing) return;
    play(Phase::Closing);
    // The picture goes at once, while the cloud is still closing.
    icon_->setVisible(false);
}

void ThoughtBubble::onSkeletonCompleted() {
    // Each round of the open loop may end here too; it matches neither case and changes nothing.
    const Phase completed = getPhase();
    if (completed == Phase::Opening) {
        play(Phase::Open);
        icon_->setVisible(true);
        if (showCallback_) showCallback_();
    } else if (completed == Phase::Closing) {
        setVisible(false);
        play(Phase::Closed);
    }
}

void ThoughtBubble::changeBubbleDirection(Direction direction) {
    if (direction == bubbleDirection_) return;
    bubbleDirection_ = direction;
    const Phase phase = getPhase();
    // Closed has the same animation on both sides, so the new direction simply counts from the
    // next opening.
    if (phase == Phase::Closed) return;
    // Read before play() starts the twin from its beginning. A bubble 0.3 seconds into "aniStart"
    // goes on at 0.3 in "aniStartF".
    const double time = skeleton_->getCurrent()->getTime();
    play(phase);
    skeleton_->seekAnimation(skeleton_->getCurrent(), time);
}

void ThoughtBubble::changeLayerDirection(Direction direction) {
    const bool mirrored = direction == Direction::Mirrored;
    inner_->setScaleX(mirrored ? -1 : 1);
    // Flipped a second time within the mirrored layer, the picture comes out the right way round.
    icon_->setFlippedX(mirrored);
}

}
