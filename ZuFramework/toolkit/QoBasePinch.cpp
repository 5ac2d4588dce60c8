// The two-finger gestures of the mix-in: a second finger joins the touch in hand to zoom and turn the node.
#include <algorithm>
#include <cmath>

#include "ZuFramework/toolkit/QoBase.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/scene/View.h"

namespace pellora {
namespace {

constexpr float kZoomPerWindowWidth = 2;
constexpr float kFullTurn = 360;

}

void QoBase::touchesBegan(const std::vector<Touch>& touches) {
    if (!touching_ || !(zoomAble_ || rotateAble_) || pinch_.secondTouchId != kNoTouch) return;
    const auto second = std::ranges::find_if(touches, [this](const Touch& touch) { return touch.id != firstTouchId_; });
    if (second == touches.end()) return;

    pinch_.secondTouchId = second->id;
    pinch_.pinching = pinch_.pinchJoined = true;
    click_ = false;
    if (pinchAnchorCenter_) moveAnchorTo((stroke_.lastLocation + second->location) / 2.f);
}

void QoBase::touchesMoved(const std::vector<Touch>& touches) {
    if (!touching_ || !pinch_.pinching || touchDropped_) return;
    const auto second = std::ranges::find(touches, pinch_.secondTouchId, &Touch::id);
    if (second == touches.end()) return;

    const float distance = glm::distance(second->location, stroke_.lastLocation);
    if (pinch_.pinchDistance) {
        if (zoomAble_) zoomBy(distance - *pinch_.pinchDistance);
        if (rotateAble_) turnTo(QoUtils::twoPointDegreeNormal(second->location, stroke_.lastLocation));
    }
    pinch_.pinchDistance = distance;
}

// The second finger's id stays, so that a touch has at most one pinch.
void QoBase::touchesEnded(const std::vector<Touch>&) {
    pinch_.pinching = false;
    pinch_.pinchDistance.reset();
    pinch_.pinchAngle.reset();
}

void QoBase::touchesCancelled(const std::vector<Touch>& touches) {
    QoUtils::log("touchesCancelled", "touches cancelled");
    touchesEnded(touches);
}

void QoBase::moveAnchorTo(Vec2 world) {
    const Vec2 size = node_->getContentSize().toVec2();
    if (node_->isIgnoreAnchorPointForPosition() || size.x == 0 || size.y == 0) return;
    node_->setAnchorPoint(node_->convertToNodeSpace(world) / size);
    setPositionWorld(world);
}

void QoBase::zoomBy(float distanceChange) {
    const float factor = 1 + kZoomPerWindowWidth * distanceChange / View::instance().getWinSize().width;
    const auto zoomed = [&](float scale) {
        return std::copysign(std::min(std::max(std::abs(factor * scale), zoomMinScale_), zoomMaxScale_),
                             factor * scale);
    };
    node_->setScaleXY({zoomed(node_->getScaleX()), zoomed(node_->getScaleY())});
}

// The fingers' angle counts counter-clockwise, a node's rotation clockwise.
void QoBase::turnTo(float fingerAngle) {
    if (pinch_.pinchAngle) {
        const float rotation = node_->getRotation() - (fingerAngle - *pinch_.pinchAngle);
        node_->setRotation(rotation > kFullTurn ? rotation - kFullTurn
                           : rotation < 0       ? rotation + kFullTurn
                                                : rotation);
    }
    pinch_.pinchAngle = fingerAngle;
}

}
