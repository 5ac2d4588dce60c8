// Playing a layout's clips: every play runs a clone of the stored timeline.
#include "ZuFramework/toolkit/QoLayerJson2x.h"

namespace pellora {

// Passes an empty name, which run() takes to mean the whole timeline, from frame 0 to the clone's
// frame count.
QoActionTimeline* QoLayerJson2x::playAllAnimation(bool stopOthers, bool loop, Node* target,
                                                  const TimelineCallback& started) {
    return run(cloneTimeline(stopOthers), {}, loop, target, started);
}

QoActionTimeline* QoLayerJson2x::playAnimation(std::string_view name, bool stopOthers, bool loop, Node* target,
                                               const TimelineCallback& started) {
    if (name.empty()) return playAllAnimation(stopOthers, loop, target);
    return run(cloneTimeline(stopOthers), name, loop, target, started);
}

// Differs from the public playAnimationFramesOnly() only in the false that it hands on as
// trimFrames.
QoActionTimeline* QoLayerJson2x::playAnimationOnly(std::string_view name, bool stopOthers, bool loop, Node* target,
                                                   const TimelineCallback& started) {
    return playAnimationFramesOnly(name, stopOthers, loop, target, started, false);
}

QoActionTimeline* QoLayerJson2x::playAnimationFramesOnly(std::string_view name, bool stopOthers, bool loop,
                                                         Node* target, const TimelineCallback& started) {
    return playAnimationFramesOnly(name, stopOthers, loop, target, started, true);
}

QoActionTimeline* QoLayerJson2x::playAnimationFramesOnly(std::string_view name, bool stopOthers, bool loop,
                                                         Node* target, const TimelineCallback& started,
                                                         bool trimFrames) {
    QoActionTimeline* clone = cloneTimeline(stopOthers);
    // The other clips are cut from the clone alone. The stored timeline keeps them all, so a later
    // play can still choose any clip.
    if (clone) clone->removeOtherAnimationTimeline(name, trimFrames);
    return run(clone, name, loop, target, started);
}

// Other clips of the layout keep running, since the clone is made with stopOthers false. With a
// timeline stored, target must be a real node: it is used here without a null check, unlike in
// run().
QoActionTimeline* QoLayerJson2x::playAnimationRelative(Node* target, std::string_view name, bool stopTargetActions,
                                                       bool loop, const TimelineCallback& started) {
    QoActionTimeline* clone = cloneTimeline(false);
    if (clone) {
        // Must come before run() starts the clone on this same target, or the new play would be
        // stopped with the old actions.
        if (stopTargetActions) target->stopAllActions();
        clone->removeOtherAnimationTimeline(name, true);
        clone->setPositionFrameRelative(target);
    }
    return run(clone, name, loop, target, started);
}

float QoLayerJson2x::getAnimationDuration(std::string_view name) const {
    // Checked before the timeline is looked at, so a wrong name does not pass for a clip of length
    // 0.
    requireKnownClip(name);
    return timeline_ ? timeline_->getAnimationDuration(name) : 0;
}

// Gives null for a layout without a timeline, in which case nothing is stopped either. The clone
// is not started yet; run() does that.
QoActionTimeline* QoLayerJson2x::cloneTimeline(bool stopOthers) {
    if (!timeline_) return nullptr;
    if (stopOthers) {
        stopAllAnimation();
        timeline_->stopAllNodeAction(this);
    }
    return timeline_->clone();
}

QoActionTimeline* QoLayerJson2x::run(QoActionTimeline* clone, std::string_view name, bool loop, Node* target,
                                     const TimelineCallback& started) {
    // Stands before the null test so that the name is checked even when there is no timeline to
    // clone.
    requireKnownClip(name);
    if (!clone) return nullptr;

    clone->setTag(kTimelineTag);
    clone->setAnimationTarget(target);
    // Without a target the clone runs on the layout itself.
    clone->startWithTarget(target ? target : this);
    // Called once the clone has its target but before it is sent to a frame or clip, so the caller
    // can still set it up.
    if (started) started(clone);
    if (name.empty()) {
        clone->gotoFrameAndPlay(0, clone->getFrameCount(), loop);
    } else {
        clone->play(name, loop);
    }
    return clone;
}

// An empty name is let through, as it stands for the whole timeline and not for a clip.
void QoLayerJson2x::requireKnownClip(std::string_view name) const {
    if (!name.empty()) requireClip(name, hasAnimation(name));
}

}
