// Adds the effects onto the music that the stream has already put out, one sample frame at a time. Every gain
// glides to its target within a few milliseconds, so a sound that stops, pauses or changes volume never makes the
// wave jump. It runs on the mixing thread; whoever changes it from another thread holds a lock around both.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace pellora {

class Mixer {
public:
    /// Interleaved 16-bit samples with `channels` to a frame; a gain goes from 0 to 1 in `glideFrames`.
    Mixer(int channels, int glideFrames);

    /// `keep` owns `samples` and lives as long as the sound is mixed.
    void add(int id, std::span<const std::int16_t> samples, std::shared_ptr<const void> keep, bool loop, float volume);
    /// The sound glides out and is then dropped; `takeEnded` hands it back.
    void stop(int id);
    /// A paused sound glides out and holds its place; it glides back in on resume.
    void setPaused(int id, bool paused);
    void setVolume(int id, float volume);
    /// Sounds still mixed, those that glide out included.
    int countSounds() const;
    /// The sounds that have played out or glided out, to be freed where the mixing thread cannot be waiting.
    std::vector<std::shared_ptr<const void>> takeEnded();

    /// The music's volume is applied here, so that it glides like an effect's. Without `glide` it is taken at once,
    /// for a track that starts.
    void setMusicVolume(float volume, bool glide = true);
    /// The music is silent and wants to stay so: a track can be halted now without being heard to stop.
    bool isMusicSilent() const;

    /// `samples` holds `count` samples of the music alone; it then holds the whole mix.
    void mix(std::int16_t* samples, std::size_t count);

private:
    struct Sound {
        int id;
        std::span<const std::int16_t> samples;
        std::shared_ptr<const void> keep;
        bool loop;
        float volume;
        float gain;
        std::size_t frame = 0;
        bool paused = false;
        bool stopping = false;
        bool ended = false;
    };

    Sound* find(int id);
    void mixSound(Sound& sound, std::size_t frames);
    float glide(float gain, float target) const;

    std::size_t channels_;
    float glideStep_;
    std::vector<Sound> sounds_;
    float musicGain_ = 1;
    float musicTarget_ = 1;
    std::vector<float> sum_;
};

}  // namespace pellora
