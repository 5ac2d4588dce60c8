// The mini-games' helpers: points between spaces, locking lists of props, the drop test, and some odds and ends.
#pragma once

#include <glm/fwd.hpp>
#include <string>
#include <vector>

#include "ZuFramework/toolkit/QoBase.h"

class b2Body;

namespace pellora {

class Image;
class QoActionTimeline;
class QoLayerJson;

enum class impactType { ContainsPosition, RectanglesMeet };
enum class ImpactResult { Hit = 1, Miss = 2 };

class HyUtils {
public:
    HyUtils() = delete;

    // ---- Points

    static Vec2 getNodePointInWorld(const Node* node) { return getPointInWorld(node, node->getPosition()); }
    static Vec2 getPointInNodeParent(const Node* node, Vec2 world) { return getPointInNode(node->getParent(), world); }
    static Vec2 getPointInNode(const Node* node, Vec2 world) { return node->convertToNodeSpace(world); }
    /// `point` is in the space of the node's parent.
    static Vec2 getPointInWorld(const Node* node, Vec2 point) { return node->getParent()->convertToWorldSpace(point); }
    static Vec2 getCenterPoint(Vec2 a, Vec2 b) { return (a + b) / 2.f; }
    static Vec2 getUnitVectorByTwoPoint(Vec2 a, Vec2 b) { return a == b ? Vec2{0, 0} : glm::normalize(b - a); }
    static float getRelativityTime(Vec2 a, Vec2 b, float speed) { return glm::distance(a, b) / speed; }
    /// Appends points of a cubic curve about `spacing` apart, without its end.
    static void getPointVector(std::vector<Vec2>& out, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int spacing, int samples);
    static glm::mat4 getPointMatrix(Vec2 point, const glm::quat& rotation);
    static Vec2 getNodeMinPoint(const Node* node) { return node->getPosition() - node->getAnchorPointInPoints(); }
    static Vec2 getNodeCenter(const Node* node) { return node->getContentSize().center() * node->getScaleXY(); }

    // ---- Nodes

    /// With their children; `except` gets the opposite.
    template <class Nodes>
    static void setEventEnable(const Nodes& nodes, bool enabled, Node* except = nullptr) {
        for (Node* node : nodes) enable(node, enabled);
        enable(except, !enabled);
    }
    /// Both reach all descendants.
    static void hideChildNode(Node* node) { setChildNodeVisible(node, false); }
    static void setChildNodeVisible(Node* node, bool visible);
    static ImpactResult impactTest(const QoBase* target, const QoBase* prop, impactType type);
    /// The usual drop test: whether the prop's position lies in the target's rectangle.
    static bool isDroppedOn(const QoBase* target, const QoBase* prop) {
        return impactTest(target, prop, impactType::ContainsPosition) == ImpactResult::Hit;
    }
    static QoActionTimeline* playActionTimeLine(QoLayerJson* layout, const std::string& clip, QoBase::Callback done);
    static std::vector<Node*> convertChildrenToStdVector(const Node* node);
    static std::vector<Node*> convertEngineVectorToStdVector(const Node::Children& nodes);
    /// Scales the outlines only: mass and centres stay.
    static void scaleShape(b2Body* body, float factor);

    // ---- Texts and numbers

    /// "boy" and "hello" give "Boy:hello".
    static std::string getNpcSoundKey(std::string name, const std::string& sound);
    static std::string convertSecondToMinute(float seconds);
    static float convertMinuteToSecond(const std::string& text);
    /// Keeps empty parts, but for a last one.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    /// Adds distinct random numbers of `min` to `max` until the list has `count` values, or the range no more.
    static void getSequeceData(std::vector<int>& values, int min, int max, int count);

    // ---- Comparing pictures

    /// By their colours: 1 alike, 0 nothing in common.
    static float compareImageWithHistogram(const std::string& file, const Image* picture);
    static float compareImageWithHistogram(const Image* a, const Image* b);
    /// By their bright and dark cells: 0 alike, 64 opposite.
    static float compareImageWithPrint(const std::string& file, const Image* picture);
    static float compareImageWithPrint(const Image* a, const Image* b);
    /// How many of the 64 cells are at least as bright as their mean.
    static float compareImageWithSpace(const Image* picture);

private:
    static void enable(Node* node, bool enabled);
};

}
