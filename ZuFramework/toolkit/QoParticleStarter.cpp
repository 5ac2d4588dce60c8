// The one utility that has to know the touch mix-in, and so is defined here.
#include "ZuFramework/toolkit/QoBase.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/scene/ParticleSystem.h"

namespace pellora {
namespace {

// A child is placed in its parent's own space, so both answers are in the node's coordinates: a
// node that converts to a QoBase gives the middle of its content rectangle, any other the middle
// of its content size.
Vec2 centerOf(Node& node) {
    const QoBase* base = QoBase::convertToQoBase(&node);
    return base ? base->getContentRectInNode().center() : node.getContentSize().center();
}

}

ParticleSystem* QoUtils::playParticle(const std::string& file, Node* parent, int z, bool autoRemove, bool centred,
                                      Vec2 position, float scale, float rotation) {
    ParticleSystem* particles = ParticleSystem::create(file);
    particles->setAutoRemoveOnFinish(autoRemove);
    // When centred, the position passed in is ignored.
    particles->setPosition(centred ? centerOf(*parent) : position);
    particles->setScale(scale);
    particles->setRotation(rotation);
    parent->addChild(particles, z, file);
    return particles;
}

}
