// Plays animations on a skeleton. Each numbered track plays one and queues more; a higher track wins over a lower.
#pragma once

#include <deque>
#include <map>
#include <utility>

#include "engine/core/Object.h"
#include "engine/skeleton/Animation.h"

namespace pellora {

/// One play of an animation.
class TrackEntry : public Object {
public:
    TrackEntry(const Animation& animation, bool loop) : animation_(animation), loop_(loop) {}

    const Animation& getAnimation() const { return animation_; }
    float getDuration() const { return animation_.duration; }
    bool isLoop() const { return loop_; }

    /// Seconds played, over all passes.
    double getTime() const { return time_; }
    /// Of the first pass.
    bool hasReachedEnd() const;
    /// Jumps there without the events and passes on the way.
    void setTime(double seconds) { time_ = reportedTime_ = seconds; }
    void setTimeScale(float scale) { timeScale_ = scale; }

private:
    friend class AnimationPlayer;

    void advance(float dt);
    float getTimeInPass() const;
    double getEndOfPass() const;

    const Animation& animation_;
    bool loop_;
    float timeScale_ = 1;
    double time_ = 0;
    /// Events and completions before this time have been told.
    double reportedTime_ = 0;
    bool finished_ = false;
    /// While queued: the time of the entry before it at which it takes over.
    double startTime_ = 0;
};

class AnimationPlayer {
public:
    /// May call the player in any way. Nothing is reported while time runs backwards.
    class Listener {
    public:
        virtual void onAnimationStart(int track, const Animation& animation) = 0;
        virtual void onAnimationEvent(int track, const Animation::Key& event) = 0;
        /// The animation is still the track's current one, and a one-shot's last pose is showing.
        virtual void onAnimationComplete(int track, int loopCount) = 0;

    protected:
        ~Listener() = default;
    };

    AnimationPlayer(Skeleton& skeleton, Listener& listener) : skeleton_(skeleton), listener_(listener) {}

    /// Drops what the track plays and has queued, and shows the first pose at once.
    TrackEntry* play(int track, const Animation& animation, bool loop);
    /// Starts `delay` seconds after the track's last entry ends (a loop: its present pass), or after now.
    TrackEntry* queue(int track, const Animation& animation, bool loop, float delay);
    /// Null for an empty track.
    TrackEntry* getCurrent(int track) const;
    // Both leave the pose as it is.
    void clearTrack(int track);
    void clearTracks();

    /// When `to` takes over from `from` on a track, it fades in over that many seconds.
    void setMix(const Animation& from, const Animation& to, float seconds) { mixes_[{&from, &to}] = seconds; }

    void update(float dt);
    /// Shows every track's pose at its present time.
    void pose();

private:
    struct Track {
        RefPtr<TrackEntry> current;
        std::deque<RefPtr<TrackEntry>> queued;
        RefPtr<TrackEntry> fadingOut;
        float mixTime = 0;
        float mixDuration = 0;
    };

    void start(int index, TrackEntry* entry);
    void report(int index, TrackEntry& entry);
    bool reportEvents(int index, const TrackEntry& entry, double from, double until);
    void moveOn(int index);

    Skeleton& skeleton_;
    Listener& listener_;
    /// Tracks are emptied but never erased, so a listener cannot upset a walk over them.
    std::map<int, Track> tracks_;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
};

}
