// The mix-in's conversions between the spaces of nodes, and following, which is built on them.
#include "ZuFramework/toolkit/QoBase.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/Scheduler.h"

namespace pellora {
namespace {

constexpr char kFollowKey[] = "follow";

// A missing parent stands for the world itself.
Vec2 worldPosition(const Node& node) {
    const Node* parent = node.getParent();
    return parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

Vec2 scaleIn(const Node* node, const Node* space) {
    return QoUtils::getNodeToWorldScale(node) / (space ? QoUtils::getNodeToWorldScale(space) : Vec2{1, 1});
}

Vec2 rotationIn(const Node* node, const Node* space) {
    return QoUtils::getNodeToWorldRotationXY(node) - (space ? QoUtils::getNodeToWorldRotationXY(space) : Vec2{0, 0});
}

}

Vec2 QoBase::convertToParentSpace(Vec2 world) const {
    const Node* parent = node_->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

Vec2 QoBase::getPositionWorld() const {
    return worldPosition(*node_);
}

void QoBase::setPositionWorld(Vec2 world) {
    if (node_->getParent()) node_->setPosition(convertToParentSpace(world));
}

void QoBase::setPositionFromNode(const Node* other) {
    if (other->getParent()) setPositionWorld(worldPosition(*other));
}

Vec2 QoBase::getPositionInNode(const Node* other) const {
    return other->convertToNodeSpace(getPositionWorld());
}

Vec2 QoBase::getPositionFromNode(const Node* other) const {
    return convertToParentSpace(worldPosition(*other));
}

Vec2 QoBase::getScaleInNode(const Node* other) const {
    return scaleIn(node_, other);
}

Vec2 QoBase::getScaleFromNode(const Node* other) const {
    return scaleIn(other, node_->getParent());
}

Vec2 QoBase::getRotationInNodeXY(const Node* other) const {
    return rotationIn(node_, other);
}

Vec2 QoBase::getRotationFromNodeXY(const Node* other) const {
    return rotationIn(other, node_->getParent());
}

void QoBase::followNode(Node* node, Vec2 offset, bool followScale, bool followRotation) {
    follow_ = {node, offset, followScale, followRotation};
    if (node) {
        Scheduler::instance().schedule(this, kFollowKey, 0, [this](float) { updateFollowing(); });
    } else {
        Scheduler::instance().unschedule(this, kFollowKey);
    }
}

void QoBase::updateFollowing() {
    const Node* followed = follow_.followingNode;
    if (!followed) return followNode(nullptr);
    if (!followed->isRunning() || !node_->isRunning()) return;
    node_->setPosition(getPositionFromNode(followed) + follow_.followOffset);
    if (follow_.followScale) node_->setScaleXY(getScaleFromNode(followed));
    if (follow_.followRotation) node_->setRotationXY(getRotationFromNodeXY(followed));
}

}
