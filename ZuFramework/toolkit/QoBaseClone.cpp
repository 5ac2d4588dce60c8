// What the carriers' clones are made of: copying the mix-in's properties, and cloning children.
#include "ZuFramework/toolkit/QoBase.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

namespace pellora {
namespace {

void copyPlacement(const Node& from, Node& to) {
    to.setScaleXY(from.getScaleXY());
    to.setRotationXY(from.getRotationXY());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setPosition(from.getPosition());
    to.setVisible(from.isVisible());
}

// Null for a kind that cannot be copied.
Node* copyPicture(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        auto* copy = make<Sprite>();
        if (sprite->getTexture()) copy->initWithTexture(sprite->getTexture());
        copy->setBlendFunc(sprite->getBlendFunc());
        return copy;
    }
    if (const auto* gradient = dynamic_cast<const GradientLayer*>(&node)) {
        auto* copy = make<GradientLayer>(gradient->getStartColor(), gradient->getEndColor(), gradient->getVector());
        copy->setContentSize(node.getContentSize());
        return copy;
    }
    if (dynamic_cast<const ColorLayer*>(&node)) {
        return make<ColorLayer>(node.getColor(), node.getOpacity(), node.getContentSize());
    }
    if (const auto* panel = dynamic_cast<const Scale9Sprite*>(&node)) {
        auto* copy = make<Scale9Sprite>();
        if (panel->getTexture()) copy->initWithTexture(panel->getTexture());
        copy->setCapInsets(panel->getCapInsets());
        copy->setContentSize(node.getContentSize());
        copy->setScale9Enabled(panel->isScale9Enabled());
        return copy;
    }
    return nullptr;
}

Node* clonePlainNode(const Node& node) {
    Node* copy = copyPicture(node);
    if (!copy) return nullptr;
    copy->setIgnoreAnchorPointForPosition(node.isIgnoreAnchorPointForPosition());
    copyPlacement(node, *copy);
    return copy;
}

}

void QoBase::copyProperties(const QoBase* from, QoBase* to, bool withCallbacks) {
    if (withCallbacks) {
        to->setOnTouchAble(from->callbacks_.onTouchAble);
        to->setOnClick(from->callbacks_.onClick);
        to->setOnDoubleClick(from->callbacks_.onDoubleClick);
        to->setOnMoveEnded(from->callbacks_.onMoveEnded);
        to->setOnTouchEnded(from->callbacks_.onTouchEnded);
        to->setOnMoving(from->callbacks_.onMoving);
        to->setOnWillMoveTo(from->callbacks_.onWillMoveTo);
        to->moveAble_ = from->moveAble_;
        to->horizontalMove_ = from->horizontalMove_;
        to->verticalMove_ = from->verticalMove_;
        to->clickAble_ = from->clickAble_;
        to->touchPriority_ = from->touchPriority_;
        to->touchSwallowsTouches_ = from->touchSwallowsTouches_;
        to->effect_ = from->effect_;
        to->zoomAble_ = from->zoomAble_;
        to->rotateAble_ = from->rotateAble_;
        to->zoomMinScale_ = from->zoomMinScale_;
        to->zoomMaxScale_ = from->zoomMaxScale_;
    }
    copyPlacement(*from->node_, *to->node_);
    to->node_->setName(from->node_->getName());
    if (!from->userString_.empty()) to->userString_ = from->userString_;
    if (from->touchArea_.customizeTouchRectEnabled)
        to->setCustomizeTouchRect(from->touchArea_.customizeTouchRect, from->touchArea_.customizeTouchRectInNode);
    to->relativeMove_ = from->relativeMove_;
    to->enabled_ = from->enabled_;
    to->invisibleTouchAble_ = from->invisibleTouchAble_;
    to->userTag_ = from->userTag_;

    to->normalFileName_ = from->normalFileName_;
    to->setSelectedSpriteSuffix(from->selectedPicture_.suffix, from->selectedPicture_.fileName);
    to->setIsSelected(from->selected_);
    // Only now, so that the copying is not reported as a selection.
    if (withCallbacks) to->setOnSelected(from->callbacks_.onSelected);
}

void QoBase::cloneSubNodes(Node* fromNode, Node* toNode, bool withCallbacks, bool cloneOtherNodes) {
    for (Node* child : fromNode->getChildren()) {
        Node* copy = nullptr;
        if (QoBase* base = convertToQoBase(child)) {
            if (const QoBase* cloned = base->clone(withCallbacks, cloneOtherNodes)) copy = cloned->node_;
        } else if (cloneOtherNodes) {
            copy = clonePlainNode(*child);
        }
        if (copy) toNode->addChild(copy, child->getLocalZOrder(), child->getTag());
    }
}

void QoBase::cloneContentInto(QoBase& copy, bool withCallbacks, bool cloneOtherNodes) {
    if (hasProtectedNode()) cloneSubNodes(getProtectedNode(), copy.getProtectedNode(), withCallbacks, cloneOtherNodes);
    cloneSubNodes(node_, copy.node_, withCallbacks, cloneOtherNodes);
}

QoBase* QoBase::cloneToNode(Node* parent, int zOrder, bool withCallbacks, bool cloneOtherNodes) {
    QoBase* copy = clone(withCallbacks, cloneOtherNodes);
    if (!copy) return nullptr;
    copy->node_->setPosition(getPositionInNode(parent));
    copy->node_->setRotation(getRotationInNode(parent));
    copy->node_->setScaleXY(getScaleInNode(parent));
    parent->addChild(copy->node_, zOrder == kKeepZOrder ? node_->getLocalZOrder() : zOrder);
    return copy;
}

}
