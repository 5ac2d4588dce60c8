/*
 * Sets the renderer's blend equation before the sprite and its children are visited, and puts it
 * back afterwards.
 */
#include "ZuFramework/toolkit/QoSpriteBlendEquation.h"

#include "engine/render/Renderer.h"

namespace pellora {

QoSpriteBlendEquation* QoSpriteBlendEquation::create(const std::string& file) {
    QoSpriteBlendEquation* sprite = make<QoSpriteBlendEquation>();
    sprite->initWithFile(file, true);
    return sprite;
}

void QoSpriteBlendEquation::visit(Renderer& renderer, const Affine& parentToWorld) {
    onBeforeVisitScissor();
    QoSprite::visit(renderer, parentToWorld);
    onAfterVisitScissor();
}

void QoSpriteBlendEquation::onBeforeVisitScissor() {
    if (equation_ != BlendEquation::Add) Renderer::instance().setBlendEquation(equation_);
}

void QoSpriteBlendEquation::onAfterVisitScissor() {
    // Goes back to Add rather than to what was set before, so Add has to be the equation in force
    // outside the visit.
    if (equation_ != BlendEquation::Add) Renderer::instance().setBlendEquation(BlendEquation::Add);
}

QoSpriteBlendEquation* QoSpriteBlendEquation::setEquation(BlendEquation equation) {
    equation_ = equation;
    // Returned so that the public setters can be chained to create.
    return this;
}

}
