// The overlay that dims the screen during a talk, and the hole in it that shows the player where to look or tap.
#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/TalkNode.h"
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/View.h"

namespace pellora {
namespace {

constexpr float kDimness = 0.6f;
constexpr float kDimnessAfterTap = 0.5f;
constexpr float kOpeningScale = 2;
constexpr float kClosingInSeconds = 0.5f;
constexpr char kRedrawTimer[] = "visitNodeSchedule";

Rgba shade(float dimness) {
    return Rgba::fromFractions(0, 0, 0, dimness);
}

}

void TalkNode::updateTipsNode(Node* target) {
    target_ = target;
    render();
}

Node* TalkNode::getAwaitedNode() const {
    return spotlightReady_ && isTutorial() ? target_.get() : nullptr;
}

void TalkNode::render() {
    // One overlay serves all talks of this dialog.
    if (overlay_) return;
    const Size window = View::instance().getWinSize();
    // Rounded up, so that a window 750.5 wide gets 751 and no strip at the edge stays bright.
    overlay_ =
        make<RenderTexture>(static_cast<int>(std::ceil(window.width)), static_cast<int>(std::ceil(window.height)));
    QoLayer* layer = layout_->getSubLayer("eventLayer");
    overlay_->setPosition(layer->convertToNodeSpace(window.center()));
    layer->addChild(overlay_);
    overlay_->clear(shade(kDimness));
    // The overlay does the dimming now; both together would darken the screen twice.
    layout_->getSubLayer("gray")->setVisible(false);
}

void TalkNode::playRenderAni() {
    // The hole is cut with a copy of the target, so a target that is null, gone or no QoSprite
    // gets no spotlight.
    auto* target = dynamic_cast<QoSprite*>(target_.get());
    if (!target) return;

    stopSpotlight();
    spotlight_ = dynamic_cast<QoSprite*>(target->cloneToNode(overlay_->getParent()));
    spotlight_->removeAllChildren();
    // The copy is meant for the overlay alone, so drawSpotlight() shows it just for the moment of
    // drawing.
    spotlight_->setVisible(false);
    spotlight_->setEnabled(false);
    spotlight_->setBlendFunc(kBlendErase);
    const Vec2 ownScale = spotlight_->getScaleXY();
    spotlight_->setScale(kOpeningScale);

    schedule(kRedrawTimer, 0, [this](float) { drawSpotlight(); });
    spotlight_->runAction(act::sequence({act::scaleTo(kClosingInSeconds, ownScale), act::call([this] {
                                             // Draws once more at the final scale before the copy
                                             // goes. The hole stays, as it is now part of the
                                             // overlay's picture.
                                             drawSpotlight();
                                             stopSpotlight();
                                             spotlightReady_ = true;
                                             if (isTutorial()) setTouchEvent(true);
                                         })}));
}

void TalkNode::drawSpotlight() {
    // Starts from a full shade each time, or the larger holes drawn before would remain around the
    // smaller one.
    overlay_->beginWithClear(shade(kDimness));
    spotlight_->setVisible(true);
    spotlight_->visit(Renderer::instance(), spotlight_->getParent()->getNodeToWorldTransform());
    spotlight_->setVisible(false);
    overlay_->end();
}

void TalkNode::stopSpotlight() {
    // The timer goes first, because drawSpotlight() uses the copy without asking whether it
    // exists.
    unschedule(kRedrawTimer);
    if (spotlight_) spotlight_->removeFromParent();
    spotlight_ = nullptr;
}

void TalkNode::onSpotlightTap(const Touch& touch) {
    QoBase* target = convertToQoBase(target_);
    // A tap beside the target changes nothing, and the spotlight goes on waiting.
    if (!target || !target->getContentRectInWorld().contains(touch.location)) return;

    spotlightReady_ = false;
    overlay_->clear(shade(kDimnessAfterTap));
    const int talk = talksShown_;
    // The dialog has taken the real touch, so the target is given a whole tap at one spot.
    target->touchBegan(touch);
    target->touchMoved(touch);
    target->touchEnded(touch);
    if (talk != talksShown_) return;  // the tap has begun a talk of its own

    if (waitingLines_.empty()) {
        setVisible(false);
    } else if (waitingLines_.front().text.empty()) {
        // A line without text is never typed: it is used up to show one more spotlight.
        playRenderAni();
        takeNextLine();
    } else {
        dialog();
    }
}

}
