// Small things that scenes, steps and characters all do to nodes: re-parenting without a jump, one-shot particles,
// exact hit tests, angles.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

namespace pellora {

class Node;
class ParticleSystem;
class QoSkeletonAnimation;
class QoSprite;
struct QoTouchEvent;

class NubaUtils {
public:
    NubaUtils() = delete;

    /// The node stays where it is on screen and its actions go on. Scale and rotation are not converted.
    static void layerChange(Node* node, Node* newParent, int zOrder = 0);
    static void copyBaseProperty(const Node* source, Node* target);

    // Both remove the effect when it is over. A file that cannot be read gives an effect of nothing, as does a
    // missing node, which then holds nothing.
    /// In the node's parent, at the node's position plus `offset`.
    static ParticleSystem* playParticle(const Node* node, const std::string& file, Vec2 offset = {});
    static ParticleSystem* playParticleInNode(Node* node, const std::string& file, Vec2 position = {});

    /// Marks a rectangle in a faint colour, for inspection. The same tag moves the same mark.
    static void createLayerColor(Node* parent, const Rect& rect, int tag, float rotation);

    /// Shows the picture in place of the slot's own; when there is no such file, the slot shows nothing.
    static void dressSlot(QoSkeletonAnimation& skeleton, const std::string& slot, const std::string& picture);

    /// Whether the touch lies in the bounding polygon that the slot shows.
    static bool isClickInSkeleton(QoSkeletonAnimation* skeleton, const std::string& slot, const QoTouchEvent& event);
    /// Whether the node is a framework sprite whose picture is not empty there.
    static bool isClickSpriteHaveColor(Node* node, Vec2 worldPoint);
    static bool isClickSpriteHaveColor(Node* node, const QoTouchEvent& event);
    /// The part of the sprite's picture that is not nearly clear, in its own space; empty for a clear picture, and the
    /// whole of one whose pixels cannot be read.
    static Rect getPaintedRect(const QoSprite& sprite);

    static Vec2 getPositionWorld(const Node* node);
    /// Where `node` must stand in its parent to be over `other`.
    static Vec2 getPositionFromNode(const Node* node, const Node* other);
    static Vec2 getPositionInNode(const Node* node, const Node* target);

    /// The same direction, from 0 up to a full turn.
    static float getRealDegree(float degrees);
    static float getRealRadians(float radians) { return toRadians(getRealDegree(toDegrees(radians))); }
    /// The same direction, within half a turn of 0.
    static float getRealDegree180(float degrees);
    static float getRealRadians180(float radians) { return toRadians(getRealDegree180(toDegrees(radians))); }

    static void fadeInBgMusic(float duration);
    static void fadeOutBgMusic(float duration, bool stopAtEnd);

    /// Counts one play, and reports the count at most every second day.
    static void umengCount();

    template <class T>
    static void randomShuffleVector(std::vector<T>& values) {
        for (int i = 1; i < std::ssize(values); ++i) std::swap(values[i], values[Random::shared().between(0, i)]);
    }
};

}
