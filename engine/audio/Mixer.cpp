#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace pellora {

Mixer::Mixer(int channels, int glideFrames)
    : channels_(static_cast<std::size_t>(std::max(channels, 1))),
      glideStep_(1.0f / static_cast<float>(std::max(glideFrames, 1))) {}

void Mixer::add(int id, std::span<const std::int16_t> samples, std::shared_ptr<const void> keep, bool loop,
                float volume) {
    sounds_.push_back({id, samples, std::move(keep), loop, volume, volume});
}

void Mixer::stop(int id) {
    if (Sound* sound = find(id)) sound->stopping = true;
}

void Mixer::setPaused(int id, bool paused) {
    if (Sound* sound = find(id)) sound->paused = paused;
}

void Mixer::setVolume(int id, float volume) {
    if (Sound* sound = find(id)) sound->volume = volume;
}

int Mixer::countSounds() const {
    return static_cast<int>(sounds_.size());
}

std::vector<std::shared_ptr<const void>> Mixer::takeEnded() {
    std::vector<std::shared_ptr<const void>> ended;
    std::erase_if(sounds_, [&](Sound& sound) {
        if (sound.ended) ended.push_back(std::move(sound.keep));
        return sound.ended;
    });
    return ended;
}

void Mixer::setMusicVolume(float volume, bool glide) {
    musicTarget_ = volume;
    if (!glide) musicGain_ = volume;
}

bool Mixer::isMusicSilent() const {
    return musicGain_ == 0 && musicTarget_ == 0;
}

void Mixer::mix(std::int16_t* samples, std::size_t count) {
    const std::size_t frames = count / channels_;
    sum_.resize(frames * channels_);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        musicGain_ = glide(musicGain_, musicTarget_);
        for (std::size_t i = frame * channels_; i < (frame + 1) * channels_; ++i) {
            sum_[i] = static_cast<float>(samples[i]) * musicGain_;
        }
    }
    for (Sound& sound : sounds_) mixSound(sound, frames);
    for (std::size_t i = 0; i < sum_.size(); ++i) {
        constexpr float kLowest = std::numeric_limits<std::int16_t>::min();
        constexpr float kHighest = std::numeric_limits<std::int16_t>::max();
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(sum_[i], kLowest, kHighest)));
    }
}

void Mixer::mixSound(Sound& sound, std::size_t frames) {
    const std::size_t length = sound.samples.size() / channels_;
    const float target = sound.paused || sound.stopping ? 0 : sound.volume;
    for (std::size_t frame = 0; frame < frames && !sound.ended; ++frame) {
        sound.gain = glide(sound.gain, target);
        // A sound at volume 0 goes on, so that it ends when its length says; a paused one holds its place.
        if (sound.gain == 0 && target == 0 && (sound.paused || sound.stopping)) {
            sound.ended = sound.stopping;
            return;
        }
        if (sound.frame >= length) {
            sound.frame = 0;
            sound.ended = !sound.loop || length == 0;
            if (sound.ended) return;
        }
        const std::int16_t* from = &sound.samples[sound.frame * channels_];
        float* to = &sum_[frame * channels_];
        for (std::size_t channel = 0; channel < channels_; ++channel) {
            to[channel] += static_cast<float>(from[channel]) * sound.gain;
        }
        ++sound.frame;
    }
}

float Mixer::glide(float gain, float target) const {
    return gain < target ? std::min(gain + glideStep_, target) : std::max(gain - glideStep_, target);
}

Mixer::Sound* Mixer::find(int id) {
    const auto found =
        std::ranges::find_if(sounds_, [id](const Sound& sound) { return sound.id == id && !sound.stopping; });
    return found == sounds_.end() ? nullptr : &*found;
}

}  // namespace pellora
