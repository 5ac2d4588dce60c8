/*
 * Adds the sounds up in a float buffer, one part at a time, passes each frame through the limiter
 * and writes it out as 16-bit samples. Stopping, pausing and setting a volume only change flags
 * and targets; the gains move during mixing, which also marks a sound as ended once it has glided
 * out or run to its end. Ended sounds stay in the list and count towards the limits until
 * takeEnded removes them, so it has to be called between mixes for add to find room again.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace pellora {
namespace {

/// Long enough to hide an edge, short enough that nobody hears a fade.
constexpr double kGlideSeconds = 0.005;
/// Copies of one sound started closer together than this would add up in step, as one sound much too loud.
constexpr double kSpreadSeconds = 0.03;
/// The limiter lets go this slowly, so that its gain is not heard to pump.
constexpr double kReleaseSeconds = 0.3;
// A float holds both bounds exactly, so a sum clamped to them fits the cast to 16 bits.
constexpr float kHighest = std::numeric_limits<std::int16_t>::max();
constexpr float kLowest = std::numeric_limits<std::int16_t>::min();
/// The game's files peak near 70% of full scale: one of them, or the music, fits under the ceiling untouched.
constexpr float kCeiling = 0.9f * kHighest;

// At 48000 frames a second, 0.005 seconds make 240 frames. The result is at least 1, as the glide
// step divides by it.
std::size_t countFrames(int rate, double seconds) {
    return static_cast<std::size_t>(std::max(1L, std::lround(rate * seconds)));
}

}  // namespace

float saneVolume(float volume) {
    // NaN is caught first because clamp would hand it back unchanged.
    return std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
}

Mixer::Mixer(int channels, int rate, std::size_t mostFrames)
    : channels_(static_cast<std::size_t>(std::max(channels, 1))),
      lookAhead_(countFrames(rate, kGlideSeconds)),
      spreadFrames_(countFrames(rate, kSpreadSeconds)),
      glideStep_(1.0f / static_cast<float>(lookAhead_)),
      sum_(std::max<std::size_t>(mostFrames, 1) * channels_),
      limiter_(channels_, lookAhead_, countFrames(rate, kReleaseSeconds), kCeiling),
      silentFrames_(lookAhead_) {
    // Room for as many sounds as add ever admits, so the list never has to grow.
    sounds_.reserve(kSoundLimit + kTrackRoom);
}

bool Mixer::add(int id, std::span<const std::int16_t> samples, std::shared_ptr<const void> keep, bool loop,
                float volume, bool paused, Kind kind) {
    if (countSounds() >= kSoundLimit) {
        if (kind == Kind::Effect || countSounds() >= kSoundLimit + kTrackRoom) return false;
        // This only marks an effect, which still counts until it is taken away; the track goes in
        // at once, into the room beyond the limit.
        makeRoom();
    }
    const std::size_t delay = findSpread(samples);
    volume = saneVolume(volume);
    // A sound begins as its file does; only a paused one glides in when it is resumed.
    sounds_.push_back({id, samples, std::move(keep), loop, volume, paused ? 0 : volume, paused, kind, delay});
    return true;
}

void Mixer::makeRoom() {
    // Sounds are appended and removed in order, so the first match is the oldest. Skipping those
    // already stopping makes two tracks in a row displace two effects; when there is none left,
    // nothing happens.
    const auto oldest =
        std::ranges::find_if(sounds_, [](const Sound& sound) { return sound.kind == Kind::Effect && !sound.stopping; });
    if (oldest != sounds_.end()) oldest->stopping = true;
}

std::size_t Mixer::findSpread(std::span<const std::int16_t> samples) const {
    std::size_t delay = 0;
    for (const Sound& sound : sounds_) {
        const std::size_t started = sound.delay > 0 ? 0 : sound.frame;
        // Copies are known by sharing one buffer. With a spread of 1440 frames, a copy added 400
        // frames after the first waits 1040; of three added together, the second waits 1440 and
        // the third 2880. The test on started also keeps the unsigned subtraction from wrapping.
        if (sound.samples.data() == samples.data() && !sound.stopping && started < spreadFrames_) {
            delay = std::max(delay, sound.delay + spreadFrames_ - started);
        }
    }
    return delay;
}

void Mixer::stop(int id) {
    if (Sound* sound = find(id)) sound->stopping = true;
}

void Mixer::stopAll() {
    for (Sound& sound : sounds_) sound.stopping = true;
}

void Mixer::setPaused(int id, bool paused) {
    if (Sound* sound = find(id)) sound->paused = paused;
}

void Mixer::setVolume(int id, float volume) {
    if (Sound* sound = find(id)) sound->volume = saneVolume(volume);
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

bool Mixer::isSilent() const {
    // The limiter hands each frame out lookAhead_ - 1 frames late, so after lookAhead_ quiet ones
    // the last heard frame is out. The count starts there, which makes a new mixer silent.
    return silentFrames_ >= lookAhead_;
}

void Mixer::mix(std::int16_t* samples, std::size_t count) {
    const std::size_t partFrames = sum_.size() / channels_;
    // Counts whole frames: samples left over at the end are not written.
    for (std::size_t frames = count / channels_; frames > 0;) {
        const std::size_t part = std::min(frames, partFrames);
        mixPart(samples, part);
        samples += part * channels_;
        frames -= part;
    }
}

void Mixer::mixPart(std::int16_t* samples, std::size_t frames) {
    std::fill_n(sum_.begin(), frames * channels_, 0.0f);
    // Asked before mixing, since a sound that ends within this part is still heard in it.
    const bool heard = std::ranges::any_of(sounds_, [](const Sound& sound) { return !sound.ended; });
    for (Sound& sound : sounds_) mixSound(sound, frames);
    silentFrames_ = heard ? 0 : silentFrames_ + frames;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float* sum = &sum_[frame * channels_];
        // Runs on silence too, to push out the frames it still holds.
        limiter_.process(sum);
        for (std::size_t channel = 0; channel < channels_; ++channel) {
            samples[frame * channels_ + channel] =
                static_cast<std::int16_t>(std::lround(std::clamp(sum[channel], kLowest, kHighest)));
        }
    }
}

void Mixer::mixSound(Sound& sound, std::size_t frames) {
    const std::size_t length = sound.samples.size() / channels_;
    const float target = sound.paused || sound.stopping ? 0 : sound.volume;
    for (std::size_t frame = 0; frame < frames && !sound.ended; ++frame) {
        if (sound.delay > 0) {
            // A sound stopped before its first frame has nothing to fade and ends at once; a
            // paused one keeps its remaining wait.
            sound.ended = sound.stopping;
            if (!sound.paused) --sound.delay;
            continue;
        }
        sound.gain = glide(sound.gain, target);
        // A sound at volume 0 goes on, so that it ends when its length says; a paused one holds its place.
        if (sound.gain == 0 && target == 0 && (sound.paused || sound.stopping)) {
            sound.ended = sound.stopping;
            return;
        }
        // Checked before the samples are read, so an empty sound ends even when it loops, and a
        // loop goes on with its first frame without a gap.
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
    // Stops exactly at the target instead of stepping past it; mixSound relies on this when it
    // compares the gain with 0. A fall from 1 takes the whole glide time, one from 0.5 half of it.
    return gain < target ? std::min(gain + glideStep_, target) : std::max(gain - glideStep_, target);
}

// A stopping sound is no longer found, so a later resume or volume change cannot reach it.
Mixer::Sound* Mixer::find(int id) {
    const auto found =
        std::ranges::find_if(sounds_, [id](const Sound& sound) { return sound.id == id && !sound.stopping; });
    return found == sounds_.end() ? nullptr : &*found;
}

}  // namespace pellora
