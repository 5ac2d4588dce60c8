/*
 * Runs a current animation, a queue and a fade on each track, and tells a listener what they pass.
 * An update first advances the clocks, then poses the skeleton, and only then reports events and
 * moves on to queued entries, so the listener meets a skeleton that is up to date. The listener
 * may start or clear animations from inside a call, so the current entry is compared again after
 * each report before work on it goes on.
 */
#include "engine/skeleton/AnimationPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/skeleton/Skeleton.h"

namespace pellora {
namespace {

constexpr double kEndOfTime = std::numeric_limits<double>::infinity();

/// How many whole passes lie before `time`.
int countPasses(double time, float duration) {
    // The tolerance counts a pass as done when rounding leaves the clock just short of its end. An
    // animation without duration has no passes.
    return duration > 0 ? static_cast<int>(std::max(0.0, time + kTimeTolerance) / duration) : 0;
}

}

bool TrackEntry::hasReachedEnd() const {
    return time_ + kTimeTolerance >= getDuration();
}

void TrackEntry::advance(float dt) {
    // Running backwards stops at the start. Only a delayed entry has a time below 0.
    time_ = std::max(time_ + dt * timeScale_, std::min(time_, 0.0));
}

float TrackEntry::getTimeInPass() const {
    const double duration = getDuration();
    const int passes = countPasses(time_, getDuration());
    // Without this, an entry that does not loop would start over at its end instead of holding its
    // last pose.
    if (!loop_ && passes > 0) return getDuration();
    // The clamp holds a delayed entry at its first pose, and catches the slightly negative rest of
    // a pass that was counted early.
    return static_cast<float>(std::clamp(time_ - passes * duration, 0.0, duration));
}

double TrackEntry::getEndOfPass() const {
    // A loop of 2 seconds that stands at 5 ends its pass at 6.
    return (loop_ ? countPasses(time_, getDuration()) + 1.0 : 1.0) * getDuration();
}

TrackEntry* AnimationPlayer::play(int track, const Animation& animation, bool loop) {
    auto* entry = make<TrackEntry>(animation, loop);
    tracks_[track].queued.clear();
    start(track, entry);
    return entry;
}

TrackEntry* AnimationPlayer::queue(int track, const Animation& animation, bool loop, float delay) {
    auto* entry = make<TrackEntry>(animation, loop);
    if (const TrackEntry* current = getCurrent(track)) {
        auto& queued = tracks_[track].queued;
        // The start is measured on the clock of the entry before it: after a 2 second animation
        // that plays once, a delay of 0.5 gives 2.5.
        entry->startTime_ = (queued.empty() ? current : queued.back().get())->getEndOfPass() + delay;
        queued.emplace_back(entry);
    } else {
        // On an idle track the entry becomes current at once, and its delay is a clock that starts
        // below 0.
        entry->time_ = -std::max(0.f, delay);
        start(track, entry);
    }
    return entry;
}

TrackEntry* AnimationPlayer::getCurrent(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second.current.get();
}

void AnimationPlayer::clearTrack(int track) {
    tracks_[track] = {};
}

void AnimationPlayer::clearTracks() {
    // Tracks are emptied, not erased, since a listener may call this while `update` loops over
    // them.
    for (auto& [index, track] : tracks_) track = {};
}

void AnimationPlayer::update(float dt) {
    for (auto& [index, track] : tracks_) {
        if (track.current) track.current->advance(dt);
        if (!track.fadingOut) continue;
        track.fadingOut->advance(dt);
        // The fade goes forward even when `dt` is negative.
        track.mixTime += std::abs(dt);
        if (track.mixTime >= track.mixDuration) track.fadingOut = nullptr;
    }
    pose();
    for (auto& [index, track] : tracks_) {
        TrackEntry* entry = track.current;
        if (!entry) continue;
        report(index, *entry);
        if (track.current == entry) moveOn(index);
    }
}

void AnimationPlayer::pose() {
    for (const auto& [index, track] : tracks_) {
        if (!track.current) continue;
        // The old animation is laid down in full and the new one blended over it: 0.1 seconds into
        // a mix of 0.4, the new one weighs 0.25.
        if (track.fadingOut) track.fadingOut->animation_.apply(skeleton_, track.fadingOut->getTimeInPass(), 1);
        const float weight = track.fadingOut ? track.mixTime / track.mixDuration : 1;
        track.current->animation_.apply(skeleton_, track.current->getTimeInPass(), weight);
    }
    skeleton_.updateWorldTransforms();
}

void AnimationPlayer::start(int index, TrackEntry* entry) {
    Track& track = tracks_[index];
    // The mix depends on the pair of animations, so it is looked up before the current entry is
    // replaced. A pair without one switches at once.
    const auto mix = track.current ? mixes_.find({&track.current->animation_, &entry->animation_}) : mixes_.end();
    track.mixDuration = mix == mixes_.end() ? 0 : mix->second;
    track.mixTime = 0;
    track.fadingOut = track.mixDuration > 0 ? track.current : nullptr;
    track.current = entry;
    pose();
    listener_.onAnimationStart(index, entry->animation_);
}

void AnimationPlayer::report(int index, TrackEntry& entry) {
    const auto& queued = tracks_[index].queued;
    // Events that lie past the start of the next entry are not told, even when a long frame
    // carries the clock beyond it.
    const double until = queued.empty() ? entry.time_ : std::min(entry.time_, queued.front()->startTime_);
    const double from = std::exchange(entry.reportedTime_, until);
    const float duration = entry.getDuration();

    if (!entry.loop_) {
        // Completion is told when the end is reached, not again in each update that the entry
        // waits there for a queued one.
        const bool wasFinished = std::exchange(entry.finished_, until + kTimeTolerance >= duration);
        if (wasFinished) return;
        // `until` is exclusive, so an open end is needed to include an event that sits exactly on
        // the last moment.
        if (!reportEvents(index, entry, from, entry.finished_ ? kEndOfTime : until)) return;
        if (entry.finished_) listener_.onAnimationComplete(index, 1);
        return;
    }

    const int lastPass = countPasses(until, duration);
    // From 1.5 to 4.5 in a 2 second loop, passes 0 and 1 are told to their ends and completed as 1
    // and 2, then pass 2 is told up to 0.5. A long frame thus skips no pass.
    for (int pass = countPasses(from, duration); pass <= lastPass; ++pass) {
        const double begin = static_cast<double>(pass) * duration;
        const bool completed = pass < lastPass;
        if (!reportEvents(index, entry, from - begin, completed ? kEndOfTime : until - begin) || !completed) return;
        listener_.onAnimationComplete(index, pass + 1);
        if (getCurrent(index) != &entry) return;
    }
}

/// Tells the events from `from` on and before `until`; false when one of them interrupted the entry.
bool AnimationPlayer::reportEvents(int index, const TrackEntry& entry, double from, double until) {
    for (const Animation::Key& event : entry.animation_.events) {
        if (event.time < from || event.time >= until) continue;
        listener_.onAnimationEvent(index, event);
        if (getCurrent(index) != &entry) return false;
    }
    return true;
}

void AnimationPlayer::moveOn(int index) {
    Track& track = tracks_[index];
    if (track.queued.empty()) {
        // `pose` leaves an emptied track alone, so the finished animation's last pose is not
        // applied again.
        if (track.current->finished_) track = {};
        return;
    }
    TrackEntry* next = track.queued.front();
    // The time by which the current entry ran past the start is given to the next one, so a chain
    // does not drift: a start at 2 reached at 2.03 begins 0.03 in.
    const double overshoot = track.current->time_ - next->startTime_;
    if (overshoot + kTimeTolerance < 0) return;
    track.queued.pop_front();
    next->time_ += std::max(0.0, overshoot);
    start(index, next);
}

}
