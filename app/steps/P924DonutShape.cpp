/*
 * Cuts the donut's shape out of the rolled dough. The cutter comes in by a clip and follows the
 * finger; let go off the dough it slides home, otherwise it centres itself and cuts. The cut swaps
 * the dough for two things, a picture of it with a hole and the raw donut, and after the clip the
 * holed picture fades and the step ends.
 */
#include "app/steps/P924DonutShape.h"

#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/Props.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"

namespace pellora {
namespace {

constexpr float kDropSeconds = 0.1f;
constexpr float kReturnSeconds = 0.2f;
constexpr float kOffcutFadeSeconds = 0.5f;
constexpr float kAdmireSeconds = 1;
constexpr int kOffcutZOrder = 999;

}

P924::P924(QoLayerJson* layout, DessertBase* dessert)
    : DonutStep(layout, dessert), dough_(layout->getSubSprite("paste2")), cutter_(layout->getSubSprite("mold")) {
    initWithGameInfo();
    props::prepare(cutter_, {.began = &P924::onMoldTouchAble,
                             .moved = &P924::onMoldWillMoveTo,
                             .ended = std::bind_front(&P924::onMoldTouchEnd, this)});
}

bool P924::onMoldTouchAble(QoSprite* cutter, QoTouchEvent& event) {
    props::snapToFinger(cutter, event);
    return true;
}

bool P924::onMoldWillMoveTo(QoSprite* cutter, QoTouchEvent& event) {
    props::keepAtFinger(cutter, event);
    // The cutter has already been placed at the finger, so the touch must not move it as well.
    return false;
}

void P924::onEnterTransitionDidFinish() {
    DonutStep::onEnterTransitionDidFinish();
    moldIn();
}

void P924::moldIn() {
    Common::sound.play("P006:sfx_11");
    playFramesThen("moldIn", [this] {
        // Home is where the clip leaves the cutter, so it is saved only now, before the first
        // touch can need it.
        cutter_->saveCurrentPosition();
        cutter_->setEnabled(true, true);
    });
}

void P924::onMoldTouchEnd(QoSprite* cutter, QoTouchEvent& /*event*/) {
    if (!cutter->getContentRectInWorld().intersects(dough_->getContentRectInWorld()))
        return props::slideHome(cutter, kReturnSeconds);

    cutter->stopAllActions();
    cutter->setEnabled(false, true);
    cutter->runAction(act::sequence(
        {act::moveTo(kDropSeconds, cutter->getPositionFromNode(dough_)), act::call(whileOnStage([this] { cut(); }))}));
}

void P924::cut() {
    Common::sound.play("P006:sfx_12");
    // The picture replaces the dough at once, so nothing seems to change until it fades.
    Node* offcut = renderPaste();
    const QoSprite* raw = showRawDonut();
    playFramesThen("moldEffect", [this, offcut, raw] {
        setNextBtnCanTouch(false);
        celebrateAt(raw);
        offcut->runAction(act::sequence({act::fadeOut(kOffcutFadeSeconds), act::hide(),
                                         act::after(kAdmireSeconds, whileOnStage([this] { stepFinish(); }))}));
    });
}

Node* P924::renderPaste() {
    Sprite* hole = QoSprite::create(format("game/step_rollingpin/donutshape/donutshape%d_mask.png", shape_));
    NubaUtils::copyBaseProperty(sceneLayout_->getSubNode("mask"), hole);
    hole->setBlendFunc(kBlendErase);

    // Both lie about their parent's origin, which is to be the middle of the picture.
    const Size size = dough_->getContentSize();
    // For a dough of 600 by 400 the origin becomes (300, 200). The hole is drawn second, to erase
    // from the dough already there.
    const Affine toPicture{.origin = size.center()};
    auto* offcut = make<RenderTexture>(static_cast<int>(size.width), static_cast<int>(size.height));
    offcut->getTexture()->setAntiAliasTexParameters();
    // Makes the colours fade along with the alpha, as a rendered texture holds colours already
    // multiplied by it.
    offcut->getSprite()->setOpacityModifyRGB(true);
    offcut->beginWithClear();
    dough_->visit(Renderer::instance(), toPicture);
    hole->visit(Renderer::instance(), toPicture);
    offcut->end();

    // Hidden only after it has been drawn into the picture.
    dough_->setVisible(false);
    dough_->getParent()->addChild(offcut, kOffcutZOrder);
    // The sprite is returned, not the sheet, because the fade is to run on what shows the picture.
    return offcut->getSprite();
}

}
