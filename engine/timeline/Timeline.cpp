/*
 * Turns elapsed time into a frame position and, for each stretch played, poses the nodes first and
 * then fires the cues passed. The goto methods set the position, which advance moves on through
 * playUpTo and, at the end frame, finishPass. Callbacks may call back into the timeline, so a jump
 * counter tells the running loop that the position is no longer the one it was working from.
 */
#include "engine/timeline/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/timeline/Track.h"

namespace pellora {
namespace {

// Thirty ticks of a rounded 1/60 s must land on frame 30, not just short of it.
double snapToFrame(double position) {
    constexpr double kTolerance = 1e-3;
    const double nearest = std::round(position);
    return std::abs(position - nearest) < kTolerance ? nearest : position;
}

// A copy of the key, since a callback may edit the tracks.
struct Cue {
    std::unique_ptr<Keyframe> key;
    Node* node;
};

// Both ends of the range count. The early break relies on each track's keys being in frame order,
// and the stable sort keeps track order among cues of one frame.
std::vector<Cue> findCues(const std::vector<Track>& tracks, int firstFrame, int lastFrame) {
    std::vector<Cue> cues;
    for (const Track& track : tracks) {
        for (const auto& key : track.getKeys()) {
            if (key->frameIndex > lastFrame) break;
            if (key->frameIndex >= firstFrame && key->isCue()) cues.push_back({key->clone(), track.getNode()});
        }
    }
    std::ranges::stable_sort(cues, {}, [](const Cue& cue) { return cue.key->frameIndex; });
    return cues;
}

}

Timeline::Timeline(int frameCount, float timeSpeed) : frameCount_(frameCount), timeSpeed_(timeSpeed) {}

Timeline::~Timeline() = default;

void Timeline::addTrack(Track track) {
    const auto place = std::ranges::upper_bound(tracks_, track.getActionTag(), {}, &Track::getActionTag);
    tracks_.insert(place, std::move(track));
}

const Clip* Timeline::findClip(std::string_view name) const {
    const auto clip = std::ranges::find(clips_, name, &Clip::name);
    return clip == clips_.end() ? nullptr : &*clip;
}

void Timeline::copyTracksAndClipsTo(Timeline& copy) const {
    copy.tracks_.reserve(tracks_.size());
    for (const Track& track : tracks_) copy.tracks_.push_back(track.clone());
    copy.clips_ = clips_;
}

void Timeline::play(std::string_view clipName, bool loop) {
    if (const Clip* clip = findClip(clipName)) gotoFrameAndPlay(clip->startFrame, clip->endFrame, loop);
}

void Timeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    ++jumps_;
    playing_ = true;
    looping_ = loop;
    startFrame_ = std::clamp(startFrame, 0, frameCount_);
    // The lower bound is the start already clamped, so a reversed range such as 50 to 30 plays the
    // single frame 50.
    endFrame_ = std::clamp(endFrame, startFrame_, frameCount_);
    position_ = firstUnfiredFrame_ = startFrame_;
}

void Timeline::gotoFrameAndPause(int frame) {
    ++jumps_;
    playing_ = false;
    position_ = std::clamp(frame, 0, frameCount_);
    showPosition();
    for (const Cue& cue : findCues(tracks_, getCurrentFrame(), getCurrentFrame())) cue.key->onReached(*this, cue.node);
}

void Timeline::rewindAndStop() {
    gotoFrameAndPause(startFrame_);
    stop();
}

void Timeline::skipToEndAndStop() {
    gotoFrameAndPause(endFrame_);
    stop();
}

void Timeline::emitFrameEvent(std::string event) {
    // Called through a copy, so the callback may replace itself while it runs.
    if (const auto callback = onFrameEvent_; callback && playing_) callback(event);
}

float Timeline::getDuration() const {
    return looping_ ? std::numeric_limits<float>::infinity() : toSeconds(endFrame_ - startFrame_);
}

Action::Leftover Timeline::advance(Node& /*node*/, float dt) {
    double frames = static_cast<double>(dt) * kFramesPerSecond * timeSpeed_;
    // Looping over 0 to 30 from position 28, a tick worth 5 frames wants 33: it plays up to 30,
    // ends the pass and spends the other 3 from frame 0. A one-frame clip would never use up its
    // remainder, so it gets one pass a tick.
    while (playing_) {
        const double wanted = snapToFrame(position_ + frames);
        if (!playUpTo(std::min<double>(wanted, endFrame_)) || wanted < endFrame_) break;
        frames = wanted - endFrame_;
        if (!finishPass() || frames == 0 || startFrame_ == endFrame_) break;
    }
    // Snapping can round the remainder up, so it is capped at the tick's own time.
    return isDone() ? Leftover(std::min(toSeconds(frames), dt)) : std::nullopt;
}

void Timeline::showPosition() {
    for (Track& track : tracks_) track.show(static_cast<float>(position_));
}

bool Timeline::playUpTo(double position) {
    const unsigned jumps = jumps_;
    position_ = position;
    showPosition();
    // Moved on before any cue runs, so that a cue which starts another play keeps the value set
    // there. Going from 9.5 to 12.3 fires frames 10 to 12 and leaves 13.
    const int firstFrame = std::exchange(firstUnfiredFrame_, getCurrentFrame() + 1);
    for (const Cue& cue : findCues(tracks_, firstFrame, getCurrentFrame())) {
        cue.key->onReached(*this, cue.node);
        if (jumps != jumps_ || isInterrupted()) return false;
    }
    return true;
}

bool Timeline::finishPass() {
    const unsigned jumps = jumps_;
    // Settled before the callback, which may start another play without having it overwritten
    // here.
    playing_ = looping_;
    if (looping_) position_ = firstUnfiredFrame_ = startFrame_;
    if (const auto callback = onLastFrame_) callback();
    return jumps == jumps_ && !isInterrupted();
}

}
