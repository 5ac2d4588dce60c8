// Mixes the sounds, music and effects alike, one sample frame at a time. Every gain glides to its target within a
// few milliseconds, so a sound that starts late, stops, pauses or changes volume never makes the wave jump, and a
// limiter keeps the sum under full scale. It runs on the mixing thread; whoever changes it from another thread holds a
// lock around both.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/Limiter.h"

namespace pellora {

/// A volume from 0 to 1 from whatever the caller gave: NaN is taken as 0, the rest as its nearest bound.
float saneVolume(float volume);

class Mixer {
public:
    /// Sounds heard at once, those gliding out included.
    static constexpr int kSoundLimit = 48;
    /// Tracks taken beyond the limit while the effects that make room for them glide out.
    static constexpr int kTrackRoom = 8;

    /// A track is heard whatever else is: effects make room for it.
    enum class Kind { Effect, Track };

    /// Interleaved 16-bit samples with `channels` to a frame, `rate` frames a second. Mixing allocates nothing as long
    /// as no call asks for more than `mostFrames`; a call that does is mixed in parts.
    Mixer(int channels, int rate, std::size_t mostFrames);

    /// `keep` owns `samples` and lives as long as the sound is mixed. False for an effect when `kSoundLimit` sounds are
    /// heard; a track then makes the oldest effect glide out, and is refused only when tracks fill the room beyond.
    bool add(int id, std::span<const std::int16_t> samples, std::shared_ptr<const void> keep, bool loop, float volume,
             bool paused = false, Kind kind = Kind::Effect);
    /// The sound glides out and is then dropped; `takeEnded` hands it back.
    void stop(int id);
    /// Every sound glides out, as the game quits.
    void stopAll();
    /// A paused sound glides out and holds its place; it glides back in on resume.
    void setPaused(int id, bool paused);
    void setVolume(int id, float volume);
    /// Sounds still mixed, those that glide out included.
    int countSounds() const;
    /// The sounds that have played out or glided out, to be freed where the mixing thread cannot be waiting.
    std::vector<std::shared_ptr<const void>> takeEnded();
    /// Nothing is left to be heard, not even in the limiter's look-ahead.
    bool isSilent() const;

    /// Fills `samples` with `count` samples of the mix.
    void mix(std::int16_t* samples, std::size_t count);

private:
    struct Sound {
        int id;
        std::span<const std::int16_t> samples;
        std::shared_ptr<const void> keep;
        bool loop;
        float volume;
        float gain;
        bool paused;
        Kind kind;
        /// Frames to wait before the first one is heard.
        std::size_t delay = 0;
        std::size_t frame = 0;
        bool stopping = false;
        bool ended = false;
    };

    Sound* find(int id);
    /// Lets the oldest effect that is still heard glide out.
    void makeRoom();
    void mixPart(std::int16_t* samples, std::size_t frames);
    /// How long a copy of these samples, started now, waits so as not to double one that has just started.
    std::size_t findSpread(std::span<const std::int16_t> samples) const;
    void mixSound(Sound& sound, std::size_t frames);
    float glide(float gain, float target) const;

    std::size_t channels_;
    std::size_t lookAhead_;
    std::size_t spreadFrames_;
    float glideStep_;
    std::vector<Sound> sounds_;
    /// As long as the longest part mixed at once: a mix never allocates.
    std::vector<float> sum_;
    Limiter limiter_;
    /// Frames mixed since the last sound was heard.
    std::size_t silentFrames_;
};

}  // namespace pellora
