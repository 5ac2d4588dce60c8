// A layout's timeline. It finds the nodes of its tracks by their action tags, can be narrowed to one clip, and lets the
// game shift position keys. The layout keeps one that never runs; every play runs a clone.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Json.h"
#include "engine/timeline/Timeline.h"

namespace pellora {

class Keyframe;

/// Depth first, in child order. A nested layout is visited, but not what is inside it.
void foreachNodeDescendant(Node* node, const std::function<void(Node*)>& callback);

class QoActionTimeline : public Timeline {
public:
    using Timeline::Timeline;

    /// The timeline of a layout's content object; null when it has no frames.
    static QoActionTimeline* createActionTimeline(const Json& content);
    /// The same tracks and clips, bound to nothing and not playing.
    QoActionTimeline* clone() const;

    /// Makes every track drive this one node, from the next binding on.
    void setAnimationTarget(Node* node);
    /// Binds the tracks to the descendants of `target` and runs on it.
    void startWithTarget(Node* target);
    /// Binds the tracks in the same way and shows the frame, without running.
    void gotoFrame(Node* node, int frame);
    /// Stops the actions of every descendant that has a track.
    void stopAllNodeAction(Node* node) const;

    /// Seconds: of the whole timeline for an empty name, 0 for a name that is no clip.
    float getAnimationDuration(std::string_view name) const;
    /// Drops the tracks that lie outside the clip and, with `trimFrames`, the other tracks' keys outside it.
    void removeOtherAnimationTimeline(std::string_view name, bool trimFrames);

    // Editing position keys, on a clone that has not shown its first frame yet.
    void setPositionFrameOffset(Vec2 offset);
    void setPositionFrameOffset(std::string_view nodeName, Vec2 offset);
    /// Adds the node's position to every key.
    void setPositionFrameRelative(const Node* node);
    /// Each track starts where its node is now.
    void setFirstKeyframePosition();
    void setLastKeyframePosition(Vec2 position);
    void setKeyframePosition(int index, Vec2 position);

    // Reading one track, or the value of one key, of a layout file.
    using Key = std::unique_ptr<Keyframe>;
    static Track readTimeline(const Json& track);
    static Key readVisibleFrame(const Json& frame);
    static Key readPositionFrame(const Json& frame);
    static Key readScaleFrame(const Json& frame);
    static Key readRotationSkewFrame(const Json& frame);
    static Key readColorFrame(const Json& frame);
    static Key readEventFrame(const Json& frame);
    static Key readTextureFrame(const Json& frame);
    static Key readAlphaFrame(const Json& frame);
    static Key readAnchorPointFrame(const Json& frame);
    static Key readZOrderFrame(const Json& frame);
    static Key readInnerActionFrame(const Json& frame);
    static void readFrameEasingData(Keyframe& key, const Json& frame);

private:
    void bindTracks(Node* target);

    WeakPtr<Node> animationTarget_;
};

}
