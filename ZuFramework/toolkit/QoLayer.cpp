/*
 * Joins the engine's layer to the framework mix-in: enter and exit run the mix-in's hook before
 * the layer's own, and picture calls are handed down to the framework children. Bounds are
 * gathered upwards in world space, child by child, and turned into node space only on request.
 * Drawing is wrapped in a scissor while clipping is on.
 */
#include "ZuFramework/toolkit/QoLayer.h"

#include "engine/render/Renderer.h"

namespace pellora {

QoLayer* QoLayer::create() {
    return make<QoLayer>();
}

QoLayer::QoLayer() : QoBase(this) {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void QoLayer::onEnter() {
    doOnEnter();
    Layer::onEnter();
}

void QoLayer::onExit() {
    doOnExit();
    Layer::onExit();
}

void QoLayer::setClipArea(const Rect& rect, bool inParentSpace) {
    clipEnabled_ = true;
    clipRect_ = rect;
    clipInParent_ = inParentSpace;
}

void QoLayer::visit(Renderer& renderer, const Affine& parentToWorld) {
    // An invisible layer takes the plain path too, so no scissor is pushed for it.
    if (!clipEnabled_ || !isVisible()) return Layer::visit(renderer, parentToWorld);
    // A clip in the parent's space stays put when the layer moves; one in the layer's own space
    // moves, scales and turns with it.
    const Affine clipToWorld = clipInParent_ ? parentToWorld : parentToWorld * getNodeToParentTransform();
    renderer.pushScissor(clipToWorld.apply(clipRect_));
    Layer::visit(renderer, parentToWorld);
    // Each push needs its pop, or the clip would also apply to whatever is drawn after this layer.
    renderer.popScissor();
}

Rect QoLayer::getSelfRectInWorld() const {
    return getNodeToWorldTransform().apply(getSelfRectInNode());
}

Rect QoLayer::getContentRectInWorld() const {
    // The subclass's starting rectangle is asked for only when the layer has a child of some kind;
    // an empty layer goes straight to its own rectangle.
    std::optional<Rect> bounds = getChildrenCount() > 0 ? initContentRectInWorldEdge() : std::nullopt;
    for (const QoBase* child : getQoChildren()) {
        const Rect rect = child->getContentRectInWorld();
        // The first rectangle is taken as it is, not united with an empty one at the origin, which
        // would stretch the bounds. Children spanning x 100 to 150 and 200 to 230 give 100 to 230.
        bounds = bounds ? bounds->united(rect) : rect;
    }
    return bounds ? *bounds : getSelfRectInWorld();
}

Rect QoLayer::getContentRectInNode() const {
    return getWorldToNodeTransform().apply(getContentRectInWorld());
}

void QoLayer::loadSpriteTexture(bool async) {
    setVisible(true);
    for (QoBase* child : getQoChildren()) child->loadSpriteTexture(async);
}

void QoLayer::unloadSpriteTexture() {
    setVisible(false);
    for (QoBase* child : getQoChildren()) child->unloadSpriteTexture();
}

void QoLayer::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& fileName, bool async) {
    for (QoBase* child : getQoChildren()) child->loadSpriteTextureAddSuffix(suffix, fileName, async);
}

void QoLayer::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    for (QoBase* child : getQoChildren()) child->loadSpriteTextureRemoveSuffix(suffix, async);
}

QoBase* QoLayer::clone(bool withCallbacks, bool cloneOtherNodes) {
    QoLayer* copy = create();
    copy->setContentSize(getContentSize());
    copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, withCallbacks);
    cloneContentInto(*copy, withCallbacks, cloneOtherNodes);
    return copy;
}

}
