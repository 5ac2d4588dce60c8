/*
 * Connects a layout's tracks with its nodes and edits their position keys. Playing and showing a
 * single frame both go through `bindTracks`, which matches action tags unless one animation target
 * takes every track. The tag search relies on the tracks being sorted by tag. The editing methods
 * reach the keys through `positionsOf` and change them in place, so tracks of other kinds are left
 * as they are.
 */
#include "ZuFramework/toolkit/QoActionTimeline.h"

#include <algorithm>
#include <span>

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "engine/timeline/Track.h"

namespace pellora {
namespace {

constexpr int kNotAnimated = 0;

int actionTagOf(Node* node) {
    const QoBase* base = QoBase::convertToQoBase(node);
    return base ? base->getAnimationActionTag() : static_cast<int>(node->getUserData());
}

template <class Tracks>
auto tracksOf(Tracks& tracks, Node* node) {
    // With tracks tagged 3, 5, 5 and 9, a node tagged 5 gets the middle two and a node tagged 4 an
    // empty span. Tag 0 means not animated and gives an empty span even if a track carries it.
    const int tag = actionTagOf(node);
    const auto first = std::ranges::lower_bound(tracks, tag, {}, &Track::getActionTag);
    return std::span(first,
                     tag == kNotAnimated ? first : std::ranges::upper_bound(tracks, tag, {}, &Track::getActionTag));
}

std::vector<Vec2*> positionsOf(Track& track) {
    // The pointers lead into the track's own keys, so they hold only while those keys exist.
    std::vector<Vec2*> positions;
    for (const auto& key : track.getKeys()) {
        if (auto* frame = dynamic_cast<PositionFrame*>(key.get())) positions.push_back(&frame->value);
    }
    return positions;
}

void shiftPositions(Track& track, Vec2 offset) {
    for (Vec2* position : positionsOf(track)) *position += offset;
}

}

void foreachNodeDescendant(Node* node, const std::function<void(Node*)>& callback) {
    for (Node* child : node->getChildren()) {
        callback(child);
        // Going into a nested layout would let its nodes take this timeline's tracks wherever the
        // tags happen to be equal.
        if (!dynamic_cast<QoLayerJson*>(child)) foreachNodeDescendant(child, callback);
    }
}

QoActionTimeline* QoActionTimeline::clone() const {
    auto* copy = make<QoActionTimeline>(getFrameCount(), getTimeSpeed());
    copyTracksAndClipsTo(*copy);
    return copy;
}

void QoActionTimeline::setAnimationTarget(Node* node) {
    animationTarget_ = node;
}

void QoActionTimeline::startWithTarget(Node* target) {
    bindTracks(target);
    target->runAction(this);
}

void QoActionTimeline::gotoFrame(Node* node, int frame) {
    bindTracks(node);
    gotoFrameAndPause(frame);
}

void QoActionTimeline::bindTracks(Node* target) {
    // Without an animation target this clears the old bindings, so a track whose tag is not found
    // below stays without a node. If several descendants share a tag, the last one visited gets
    // the track.
    for (Track& track : getTracks()) track.setNode(animationTarget_);
    if (animationTarget_) return;
    foreachNodeDescendant(target, [this](Node* node) {
        for (Track& track : tracksOf(getTracks(), node)) track.setNode(node);
    });
}

void QoActionTimeline::stopAllNodeAction(Node* node) const {
    foreachNodeDescendant(node, [this](Node* descendant) {
        // Goes by tags and not by bindings, so it also works on a timeline that was never started.
        if (!tracksOf(getTracks(), descendant).empty()) descendant->stopAllActions();
    });
}

float QoActionTimeline::getAnimationDuration(std::string_view name) const {
    if (name.empty()) return toSeconds(getFrameCount());
    const Clip* clip = findClip(name);
    // A clip from frame 10 to frame 40 counts as 30 frames.
    return clip ? toSeconds(clip->endFrame - clip->startFrame) : 0;
}

void QoActionTimeline::removeOtherAnimationTimeline(std::string_view name, bool trimFrames) {
    const Clip* clip = findClip(name);
    if (!clip) return;
    std::erase_if(getTracks(),
                  [clip](const Track& track) { return track.liesOutside(clip->startFrame, clip->endFrame); });
    if (!trimFrames) return;
    for (Track& track : getTracks()) track.removeKeysOutside(clip->startFrame, clip->endFrame);
}

void QoActionTimeline::setPositionFrameOffset(Vec2 offset) {
    for (Track& track : getTracks()) shiftPositions(track, offset);
}

void QoActionTimeline::setPositionFrameOffset(std::string_view nodeName, Vec2 offset) {
    for (Track& track : getTracks()) {
        // Needs bound tracks: one without a node is skipped, whatever its tag.
        if (track.getNode() && track.getNode()->getName() == nodeName) shiftPositions(track, offset);
    }
}

void QoActionTimeline::setPositionFrameRelative(const Node* node) {
    setPositionFrameOffset(node->getPosition());
}

void QoActionTimeline::setFirstKeyframePosition() {
    for (Track& track : getTracks()) {
        const auto positions = positionsOf(track);
        // Only bound tracks with a position key change; the rest keep their first key.
        if (!positions.empty() && track.getNode()) *positions.front() = track.getNode()->getPosition();
    }
}

void QoActionTimeline::setLastKeyframePosition(Vec2 position) {
    for (Track& track : getTracks()) {
        if (const auto positions = positionsOf(track); !positions.empty()) *positions.back() = position;
    }
}

void QoActionTimeline::setKeyframePosition(int index, Vec2 position) {
    for (Track& track : getTracks()) {
        const auto positions = positionsOf(track);
        // The index counts position keys, not frames. A track with 3 of them accepts 0 to 2 and is
        // otherwise left alone.
        if (index >= 0 && index < std::ssize(positions)) *positions[index] = position;
    }
}

}
