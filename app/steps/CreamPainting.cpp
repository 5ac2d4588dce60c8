/*
 * Lets the player paint creams over a node by uncovering pictures. The mask starts opaque, strokes
 * erase holes in it, and compose draws the whole cream and then wipes it away wherever the mask is
 * still opaque. The cream in use has a sheet of its own above the earlier ones and is merged into
 * them when the cream changes or the painting ends. Strokes run from beginStroke through paintAt
 * to endStroke, and finish comes last.
 */
#include "app/steps/CreamPainting.h"

#include "ZuFramework/toolkit/QoCanvas.h"
#include "engine/render/Renderer.h"

namespace pellora {
namespace {

constexpr float kPenSize = 5;

}

// The place must already have a parent, because addSheet puts the sheets beside it. addSheet also
// reads place_, so that member has to be declared before the sheets.
CreamPainting::CreamPainting(Node* place, const std::string& creamPicture)
    : place_(place),
      earlierCreams_(addSheet(1)),
      currentCream_(addSheet(2)),
      mask_(QoCanvas::create(place->getContentSize().width, place->getContentSize().height)) {
    QoPen* eraser = QoPen::create("pen/solid_16.png");
    eraser->setPenEraserMode(true);
    eraser->setPenSize(kPenSize);
    mask_->setPen(eraser);
    mask_->getRender()->getTexture()->setAntiAliasTexParameters();
    mask_->getCanvasSprite()->setBlendFunc(kBlendErase);
    changeCream(creamPicture);
}

CreamPainting::~CreamPainting() = default;

RenderTexture* CreamPainting::addSheet(int zOffset) const {
    const Size size = place_->getContentSize();
    // Fractions are cut off: a width of 300.7 gives 300 pixels.
    auto* sheet = make<RenderTexture>(static_cast<int>(size.width), static_cast<int>(size.height));
    sheet->setPosition(place_->getPosition());
    sheet->getTexture()->setAntiAliasTexParameters();
    place_->getParent()->addChild(sheet, place_->getLocalZOrder() + zOffset);
    return sheet;
}

void CreamPainting::changeCream(const std::string& creamPicture) {
    // What has been painted so far must be kept before the mask is filled again and the picture
    // changes.
    keepCurrentCream();
    mask_->clear(1, 1, 1, 1);
    wholeCream_ = Sprite::create(creamPicture);
}

void CreamPainting::keepCurrentCream() {
    earlierCreams_->begin();
    // The sprite is drawn around its centre, so a canvas of 300 by 200 needs the origin (150,
    // 100).
    currentCream_->getSprite()->visit(Renderer::instance(), Affine{.origin = mask_->getCanvasSize().center()});
    earlierCreams_->end();
    // Emptied after the copy, or the same cream would lie on both sheets.
    currentCream_->clear();
}

void CreamPainting::beginStroke() {
    mask_->beginContinuousLine(true);
}

bool CreamPainting::paintAt(Vec2 world) {
    const Vec2 point = place_->convertToNodeSpace(world);
    mask_->beginDraw();
    mask_->drawPoint(point);
    mask_->endDraw();
    compose();
    // Tells whether the point lay on the canvas. The drawing is done either way, so a stroke may
    // leave the edge and come back.
    return Rect::of({0, 0}, mask_->getCanvasSize()).contains(point);
}

void CreamPainting::endStroke() {
    mask_->endContinuousLine(true);
}

void CreamPainting::compose() {
    // The sheet is built anew for every point. The cream has to come before the mask, which can
    // only wipe away what is already there.
    currentCream_->beginWithClear();
    if (wholeCream_) wholeCream_->visit(Renderer::instance(), Affine{.origin = mask_->getCanvasSize().center()});
    mask_->getRender()->visit(Renderer::instance(), {});
    currentCream_->end();
}

void CreamPainting::finish(const std::string& file) {
    // Merges the last cream first, so the file holds all of them. The merged sheet stays on the
    // stage, but the current one is taken off, so no painting may follow.
    keepCurrentCream();
    earlierCreams_->saveToFile(file);
    currentCream_->removeFromParent();
}

}
