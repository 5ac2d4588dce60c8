// The canvas's render textures, its strokes, its undo history and its copies.
#include "ZuFramework/toolkit/QoCanvas.h"

#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"

namespace pellora {
namespace {

constexpr int kPictureZ = 0;
constexpr int kStrokeZ = 10;
constexpr int kOuterLayerZ = 98;
constexpr int kInnerLayerZ = 99;
constexpr int kPenZ = 100;

// Draws one of the canvas's render textures into the open one, texel on texel, also when it is hidden.
void drawLayer(RenderTexture& layer) {
    // The sprite is visited directly, so the layer's own visible flag plays no part; the transform
    // places it where the layer sits in the canvas.
    layer.getSprite()->visit(Renderer::instance(), layer.getNodeToParentTransform());
}

}

QoCanvas::QoCanvas(int width, int height) {
    QoUtils::randomize();
    setCanvasSize(width, height);
}

QoCanvas* QoCanvas::create(float width, float height) {
    return make<QoCanvas>(static_cast<int>(width), static_cast<int>(height));
}

void QoCanvas::setCanvasSize(int width, int height) {
    // The test of render_ lets the constructor's call through even for a 0 by 0 canvas, whose size
    // already equals the initial fields.
    if (render_ && width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    setContentSize(getCanvasSize());
    options_.startArea = getSelfRectInNode();
    // Comes after the new width_ and height_, which size every texture made from here on. The
    // layers below are remade only if they exist already.
    recreateRender();
    if (strokeRender_) recreateTempRender();
    if (outerRender_) recreatePenRender();
}

void QoCanvas::_createRender(RefPtr<RenderTexture>& slot, int zOrder, bool visible) {
    if (slot) slot->removeFromParent();
    slot = make<RenderTexture>(width_, height_);
    slot->getTexture()->setAntiAliasTexParameters();
    slot->setPosition(getCanvasSize().center());
    slot->setVisible(visible);
    addChild(slot, zOrder);
}

void QoCanvas::recreateRender() {
    RenderTexture* old = render_;
    _createRender(render_, kPictureZ, true);
    if (old) drawCentred(*old);
}

void QoCanvas::createTempRender() {
    if (!strokeRender_) recreateTempRender();
}

void QoCanvas::createPenRender() {
    if (!outerRender_) recreatePenRender();
}

void QoCanvas::recreateTempRender() {
    _createRender(strokeRender_, kStrokeZ, false);
}

// The two layers are made together, so a test of outerRender_ elsewhere answers for both.
void QoCanvas::recreatePenRender() {
    _createRender(outerRender_, kOuterLayerZ, false);
    _createRender(innerRender_, kInnerLayerZ, false);
}

// Replaces the picture. A sprite of its own, since the game may have given that of `picture` another blend.
void QoCanvas::drawCentred(RenderTexture& picture) {
    Texture* texture = picture.getTexture();
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setFlippedY(true);
    sprite->setAnchorPoint({0, 0});
    render_->clear();
    // A canvas 100 wide and a picture 61 wide give 39 / 2 = 19. A picture 140 wide gives -20, so
    // 20 texels are cut off on either side.
    drawSprite(sprite, Vec2((width_ - texture->getWidth()) / 2, (height_ - texture->getHeight()) / 2));  // whole texels
}

void QoCanvas::setPen(QoPen* pen) {
    if (pen == pen_) return;
    if (pen_) pen_->removeFromParent();
    pen_ = pen;
    if (pen) addChild(pen, kPenZ);
}

// Pairs with endRender, which switches queued mode back on; openings that bypass this pair, such
// as beginRenderVisit, therefore don't inherit the setting.
void QoCanvas::beginRender(RenderTexture& render) {
    render.setQueueRenderMode(s_useRenderQueueMode);
    render.begin();
}

void QoCanvas::endRender(RenderTexture& render) {
    render.end();
    render.setQueueRenderMode(true);
}

// Needs a pen; beginDraw checks for one first.
bool QoCanvas::isDrawingInLayers() const {
    return pen_->isDoublePen() && pen_->isDrawContinuousLine() && outerRender_;
}

void QoCanvas::beginDraw() {
    if (!pen_) return;
    // Remembered for endDraw instead of being asked again there, because finishPenStroke ends the
    // pen's line between the two calls.
    layersOpen_ = isDrawingInLayers();
    if (layersOpen_) return;  // each of the two pens opens its own
    // With neither smoothing nor preview, stamps go straight into the picture, even if the stroke
    // layer is visible.
    openRender_ = holdsStrokeApart() && isStrokeShown() ? strokeRender_ : render_;
    beginRender(*openRender_);
}

void QoCanvas::beginDrawWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    beginDraw();
}

void QoCanvas::endDraw() {
    // The exchange empties the field, so an endDraw after a beginDraw that found no pen does
    // nothing.
    if (openRender_) endRender(*std::exchange(openRender_, nullptr));
    if (!std::exchange(layersOpen_, false)) return;
    // Rebuilt from nothing at each step: the whole outer layer, then the whole inner one. Stamping
    // both straight into one texture would let a later outer stamp cover the inner line drawn
    // before it.
    strokeRender_->beginWithClear();
    drawLayer(*outerRender_);
    drawLayer(*innerRender_);
    strokeRender_->end();
}

void QoCanvas::drawLine(Vec2 from, Vec2 to) {
    if (pen_) pen_->drawLine(from, to);
}

void QoCanvas::drawBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3) {
    if (pen_) pen_->drawBezier(p0, c1, c2, p3);
}

void QoCanvas::drawSmoothLine(const std::vector<Vec2>& points, float tension) {
    if (pen_) pen_->drawSmoothLine(points, tension);
}

void QoCanvas::beginContinuousLine(bool asTouch) {
    if (!pen_) return;
    if (auto* doublePen = dynamic_cast<QoPenDouble*>(pen_.get())) {
        createPenRender();
        doublePen->setPenRender(outerRender_, innerRender_);
    }
    // A double pen needs the stroke layer in any case, since endDraw joins its two layers there.
    // clearStroke relies on the layer having been made just before.
    if (pen_->isDoublePen() || !asTouch || holdsStrokeApart()) {
        createTempRender();
        clearStroke();
        strokeRender_->setVisible(true);
    }
    pen_->beginDrawContinuousLine();
}

void QoCanvas::endContinuousLine(bool asTouch) {
    if (!pen_) return;
    // Must run while the stroke layer is still visible, as beginDraw picks its target by that, and
    // before the merge, which would otherwise miss a last stamp.
    finishPenStroke();
    // A plain touch stroke with a single pen is in the picture already and has no layer to merge.
    // A preview by touch skips the merge and so vanishes, while a line from game code is merged
    // even with previewOnly set.
    if (isStrokeShown() && !(asTouch && options_.previewOnly)) {
        if (asTouch && options_.smooth) redrawStrokeSmoothly();
        render_->begin();
        drawLayer(*strokeRender_);
        render_->end();
    }
    // Hiding the layer also sends later drawing back to the picture.
    if (strokeRender_) strokeRender_->setVisible(false);
    if (auto* doublePen = dynamic_cast<QoPenDouble*>(pen_.get())) doublePen->setPenRender(nullptr, nullptr);
}

void QoCanvas::clearStroke() {
    strokeRender_->clear();
    if (!outerRender_) return;
    outerRender_->clear();
    innerRender_->clear();
}

// A pen that turns along its path may still owe its first stamp, and needs an open target for it.
void QoCanvas::finishPenStroke() {
    beginDraw();
    pen_->endDrawContinuousLine();
    endDraw();
}

// Replaces the finger's stroke in the stroke layer by a curve through its key points. The pen's
// line has already been ended, so a second one is begun and finished here, starting from the
// colour that was saved at touch-down.
void QoCanvas::redrawStrokeSmoothly() {
    smoothPoints_ = computeBezierCurveKeyPoint(touchPoints_);
    pen_->restorePenColor();
    clearStroke();
    pen_->beginDrawContinuousLine();
    beginDraw();
    drawSmoothLine(smoothPoints_, 0);
    endDraw();
    finishPenStroke();
}

void QoCanvas::clear(float r, float g, float b, float a) {
    render_->clear(Rgba::fromFractions(r, g, b, a));
}

void QoCanvas::clearWithRandomColor() {
    render_->clear(Rgba::premultiplied(QoUtils::randomColor(randomColors_), kOpaque));
}

void QoCanvas::drawSprite(Sprite* sprite, Vec2 position) {
    // The sprite keeps this position afterwards. It is visited without a parent's transform, so
    // the position counts in the canvas's space.
    sprite->setPosition(position);
    beginRenderVisit();
    sprite->visit(Renderer::instance(), {});
    endRenderVisit();
}

void QoCanvas::setEnableUndo(bool enable, long depth, History history) {
    // Enabling again swaps the old history for the one passed in, which is empty by default;
    // disabling drops all snapshots.
    history_ = enable ? std::optional(std::move(history)) : std::nullopt;
    undoDepth_ = depth;
}

void QoCanvas::pushUndo() {
    if (!history_ || undoDepth_ <= 0) return;
    const bool full = getUndoSize() >= undoDepth_;
    if (full) {
        // Leaves room for one more: at depth 3 with 3 snapshots the oldest goes, and with 5 handed
        // in by setEnableUndo the oldest 3 go, so the push below always ends at 3.
        history_->erase(history_->begin(), history_->end() - (undoDepth_ - 1));
        QoUtils::log("pushUndo", format("pop first: %ld", getUndoSize()));
    }
    history_->emplace_back(render_->newImage(false));
    doEventUndoChanged(full ? CanvasUndoType::PushedAndDroppedOldest : CanvasUndoType::Pushed);
    QoUtils::log("pushUndo", format("push undo: %ld", getUndoSize()));
}

bool QoCanvas::undo() {
    if (!isUndoAble()) return false;
    QoUtils::log("undo", format("undo: %ld", getUndoSize()));
    // A reference into the history, so the entry may be popped only after the picture has been
    // restored.
    const Image& snapshot = *history_->back();
    if (snapshot.getWidth() == width_ && snapshot.getHeight() == height_) {
        render_->replaceWithImage(snapshot);
    } else {  // taken before a change of size
        auto* picture = make<RenderTexture>(snapshot.getWidth(), snapshot.getHeight());
        picture->replaceWithImage(snapshot);
        drawCentred(*picture);
    }
    history_->pop_back();
    doEventUndoChanged(CanvasUndoType::Undone);
    return true;
}

void QoCanvas::clearUndo(bool notify) {
    if (!history_) return;
    history_->clear();
    if (notify) doEventUndoChanged(CanvasUndoType::Cleared);
}

void QoCanvas::doEventUndoChanged(CanvasUndoType type) {
    // Calls a copy, so that the callback may replace itself while it runs.
    if (const UndoCallback callback = drawCallbacks_.undoChanged) callback(this, type);
}

// The other canvas keeps its own size, and loses its pen if this one has none.
void QoCanvas::cloneTo(QoCanvas* other) const {
    other->drawCentred(*render_);
    other->setPen(pen_ ? pen_->clone() : nullptr);
}

QoBase* QoCanvas::clone(bool withCallbacks, bool cloneOtherNodes) {
    auto* copy = make<QoCanvas>(width_, height_);
    copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, withCallbacks);
    cloneTo(copy);
    copy->options_ = options_;
    copy->options_.offsetInNodeSpace = true;
    // The copy gets the same undo depth but starts with no snapshots.
    copy->setEnableUndo(isEnableUndo(), undoDepth_);
    if (withCallbacks) copy->drawCallbacks_ = drawCallbacks_;
    cloneContentInto(*copy, withCallbacks, cloneOtherNodes);
    return copy;
}

}
