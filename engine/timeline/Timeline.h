// Keyframe tracks for many nodes, and named clips over them. It plays as an action: choose a clip, and the ticks that
// follow show its frames, fire its cues and at last call back. A subclass says which node each track drives.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"

namespace pellora {

class Track;

struct Clip {
    std::string name;
    int startFrame = 0;
    int endFrame = 0;
};

class Timeline : public Action {
public:
    static constexpr int kFramesPerSecond = 60;

    Timeline(int frameCount, float timeSpeed);
    ~Timeline() override;

    int getFrameCount() const { return frameCount_; }
    float getTimeSpeed() const { return timeSpeed_; }
    float toSeconds(float frames) const { return frames / (kFramesPerSecond * timeSpeed_); }

    /// Tracks write in order of their action tags, and those of one tag in the order they were added.
    void addTrack(Track track);
    void addClip(Clip clip) { clips_.push_back(std::move(clip)); }
    const Clip* findClip(std::string_view name) const;

    /// Both only choose what the next ticks play: there is still time to set callbacks and to shift keys.
    /// An unknown clip is not played.
    void play(std::string_view clipName, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    /// Shows the frame at once and calls no callback.
    void gotoFrameAndPause(int frame);
    /// Both leave the nodes as that end of the clip shows them, and call no callback.
    void rewindAndStop();
    void skipToEndAndStop();

    bool isPlaying() const { return playing_; }
    /// At rest on or past the end frame: the action is over.
    bool isDone() const { return !playing_ && position_ >= endFrame_; }
    int getStartFrame() const { return startFrame_; }
    int getEndFrame() const { return endFrame_; }
    int getCurrentFrame() const { return static_cast<int>(position_); }

    /// Called after the end pose is shown, once for each pass; never once the play was stopped.
    void setLastFrameCallback(std::function<void()> callback) { onLastFrame_ = std::move(callback); }
    void setFrameEventCallback(std::function<void(const std::string&)> callback) {
        onFrameEvent_ = std::move(callback);
    }
    /// Silent unless the timeline is playing.
    void emitFrameEvent(std::string event);

    float getDuration() const override;
    Leftover advance(Node& node, float dt) override;

protected:
    std::vector<Track>& getTracks() { return tracks_; }
    const std::vector<Track>& getTracks() const { return tracks_; }
    void copyTracksAndClipsTo(Timeline& copy) const;

private:
    void showPosition();
    /// These two answer false when a callback has stopped the play or begun another.
    bool playUpTo(double position);
    bool finishPass();

    int frameCount_;
    float timeSpeed_;
    std::vector<Track> tracks_;
    std::vector<Clip> clips_;

    bool playing_ = false;
    bool looping_ = false;
    int startFrame_ = 0;
    int endFrame_ = 0;
    double position_ = 0;
    /// Cues before this frame have fired in the present pass.
    int firstUnfiredFrame_ = 0;
    /// Changes whenever the position is set from outside.
    unsigned jumps_ = 0;

    std::function<void()> onLastFrame_;
    std::function<void(const std::string&)> onFrameEvent_;
};

}
