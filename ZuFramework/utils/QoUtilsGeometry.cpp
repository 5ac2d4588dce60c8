// Angles, rectangles and questions about the node tree.
#include <cmath>

#include "ZuFramework/utils/QoUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"

namespace pellora {
namespace {

// Tests the direct children first, then searches each child's whole subtree in turn. A direct
// child therefore wins over deeper nodes, but a match far down under the first child wins over a
// grandchild under the second. The starting node itself is not tested and must not be null.
template <typename Matches>
Node* findDescendant(const Node* node, const Matches& matches) {
    for (const auto& child : node->getChildren()) {
        if (matches(*child)) return child.get();
    }
    for (const auto& child : node->getChildren()) {
        if (Node* found = findDescendant(child.get(), matches)) return found;
    }
    return nullptr;
}

}

// The slope angle of the line through both points, blind to direction: a vertical line gives a
// quarter turn whether it runs up or down. Testing y first makes coinciding points give 0.
float QoUtils::twoPointRadian(Vec2 a, Vec2 b) {
    const Vec2 way = a - b;
    if (way.y == 0) return 0;
    return way.x == 0 ? kPi / 2 : std::atan(way.y / way.x);
}

// Turns the slope into the direction from b to a, from 0 up to a full turn. For a - b = (-1, 1)
// the slope is -pi/4, and adding pi gives 3/4 pi. Coinciding points give pi.
float QoUtils::twoPointRadianNormal(Vec2 a, Vec2 b) {
    const Vec2 way = a - b;
    const float slope = twoPointRadian(a, b);
    if (way.x > 0) return slope < 0 ? slope + 2 * kPi : slope;
    // Only straight up (x is 0, y above 0) keeps its slope of pi/2; straight down becomes 3/2 pi.
    return way.y <= 0 || slope < 0 ? slope + kPi : slope;
}

float QoUtils::twoPointDegreeNormal(Vec2 a, Vec2 b) {
    return radianToDegree(twoPointRadianNormal(a, b));
}

// The shorter way round between two angles of one turn: 350 and 10 differ by 340, which gives 20.
// Angles more than 360 apart would come out negative.
float QoUtils::subDegree(float a, float b) {
    const float difference = std::abs(a - b);
    return difference > 180 ? 360 - difference : difference;
}

// Both arms are measured outward from the corner, so the result lies between 0 and 180 and
// swapping the ends changes nothing.
float QoUtils::getCornerDegree(Vec2 before, Vec2 corner, Vec2 after) {
    return subDegree(twoPointDegreeNormal(before, corner), twoPointDegreeNormal(after, corner));
}

// The bounding box is in the parent's coordinates, so the parent's transform is applied and not
// the node's own.
Rect QoUtils::calculateAABBInWorld(const Node* node) {
    const Rect box = node->getBoundingBox();
    return node->getParent() ? node->getParent()->getNodeToWorldTransform().apply(box) : box;
}

Rect QoUtils::combineAABBInWorld(const Rect& rect, const Node* node) {
    return rect.united(calculateAABBInWorld(node));
}

Rect QoUtils::combineAABBInWorld(std::initializer_list<const Node*> nodes) {
    std::optional<Rect> box;
    for (const Node* node : nodes) {
        // A null ends the list: nodes after it are not counted.
        if (!node) break;
        box = box ? combineAABBInWorld(*box, node) : calculateAABBInWorld(node);
    }
    return box.value_or(Rect{});
}

// Grows around the centre: x 10, y 10, 20 wide and 40 high with factor 2 becomes x 0, y -10, 40 by
// 80, still centred on (20, 30).
void QoUtils::zoomRect(Rect& rect, float factor) {
    const auto [width, height] = rect.size();
    const float growth = (factor - 1) / 2;
    rect = {rect.x - growth * width, rect.y - growth * height, width * factor, height * factor};
}

Vec2 QoUtils::getNodeToWorldScale(const Node* node) {
    Vec2 scale{1, 1};
    for (; node; node = node->getParent()) scale *= node->getScaleXY();
    return scale;
}

float QoUtils::getNodeToWorldRotation(const Node* node) {
    return getNodeToWorldRotationXY(node).x;
}

Vec2 QoUtils::getNodeToWorldRotationXY(const Node* node) {
    Vec2 rotation;
    for (; node; node = node->getParent()) rotation += node->getRotationXY();
    return rotation;
}

// Moves the position by as much as the anchor moves, so the picture stays put. From anchor (0, 0)
// to (0.5, 0.5), a 100 by 40 node at scale 2 shifts by (100, 40). Rotation is not counted;
// setNodeAnchorPoint2 does count it.
void QoUtils::setNodeAnchorPoint(Node* node, Vec2 anchor) {
    const Vec2 shift = anchor - node->getAnchorPoint();
    node->setPosition(node->getPosition() + shift * node->getContentSize().toVec2() * node->getScaleXY());
    node->setAnchorPoint(anchor);
}

void QoUtils::setNodeAnchorPoint2(Node* node, Vec2 anchor) {
    if (!node->isIgnoreAnchorPointForPosition()) {
        // The transform depends on the old anchor, so the position has to be worked out before the
        // new one is set.
        node->setPosition(node->getNodeToParentTransform().apply(anchor * node->getContentSize().toVec2()));
    }
    node->setAnchorPoint(anchor);
}

// True when the node and its whole chain of parents are visible, and also for null. It does not
// ask whether the topmost one is a scene.
bool QoUtils::isVisibleInParent(const Node* node) {
    while (node && node->isVisible()) node = node->getParent();
    return !node;
}

Node* QoUtils::findChildByTag(const Node* node, int tag) {
    return findDescendant(node, [tag](const Node& child) { return child.getTag() == tag; });
}

Node* QoUtils::findChildByNameStartWith(const Node* node, const std::string& prefix) {
    return findDescendant(node, [&](const Node& child) { return child.getName().starts_with(prefix); });
}

std::unique_ptr<QoUtils::PointList> QoUtils::cloneCcpArray(const PointList& points) {
    return std::make_unique<PointList>(points);
}

void QoUtils::clearCcpArray(PointList& points) {
    points.clear();
}

void QoUtils::releaseCcpArray(std::unique_ptr<PointList>& points) {
    points.reset();
}

void QoUtils::showScene(Scene* scene, float seconds) {
    Director::instance().fadeToScene(scene, seconds, kBlack);
}

// Takes over only the incoming scene, duration and colour, so any kind of transition is shown as a
// fade.
void QoUtils::showScene(TransitionScene* transition) {
    Director::instance().fadeToScene(transition->getInScene(), transition->getDuration(), transition->getColor());
}

}
