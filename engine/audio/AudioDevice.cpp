#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace pellora {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 23 ms: a tap is answered at once, and a busy machine still does not crackle.
constexpr int kBufferFrames = 1024;
constexpr double kStreamedFromSeconds = 15;
/// Long enough to hide a stop's edge, short enough that nobody hears a fade.
constexpr double kGlideSeconds = 0.005;
constexpr int kForever = -1;
constexpr char kTakeDecoded[] = "takeDecoded";
constexpr char kSettleStream[] = "settleStream";

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // The format is fixed, the rate and the number of channels may differ from those asked.
        int rate = 0;
        int channels = 0;
        Uint16 format = 0;
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0 &&
            Mix_QuerySpec(&rate, &format, &channels) != 0) {
            Mix_AllocateChannels(0);  // the mixer mixes the effects, the library only the stream
            return std::make_unique<AudioDevice>(Mixer(channels, static_cast<int>(std::lround(rate * kGlideSeconds))));
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logError(std::string("Playing without sound: ") + SDL_GetError());
    return nullptr;
}

AudioDevice::AudioDevice(Mixer mixer) : mixer_(std::move(mixer)) {
    Mix_RegisterEffect(MIX_CHANNEL_POST, mixEffects, nullptr, this);
}

AudioDevice::~AudioDevice() {
    Scheduler::instance().unscheduleAll(this);
    Mix_UnregisterEffect(MIX_CHANNEL_POST, mixEffects);  // no mixing runs once it returns
    waitingTrack_.reset();
    if (decoder_.joinable()) {
        decoder_.request_stop();
        decoder_.join();
    }
    decoded_.clear();
    stream_.reset();
    mixer_ = Mixer(1, 1);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::preload(const std::string& path, double length) {
    if (length >= kStreamedFromSeconds || chunks_.contains(path) || !undecoded_.insert(path).second) return;
    {
        const std::scoped_lock lock(queueMutex_);
        queue_.push_back(path);
    }
    queueChanged_.notify_one();
    if (!decoder_.joinable()) decoder_ = std::jthread([this](std::stop_token stop) { decodeQueued(stop); });
    Scheduler::instance().schedule(this, kTakeDecoded, 0, [this](float) { takeDecoded(); });
}

void AudioDevice::unload(const std::string& path) {
    forgetQueued(path);
    chunks_.erase(path);
    freeEnded();
}

void AudioDevice::forgetQueued(const std::string& path) {
    undecoded_.erase(path);
    const std::scoped_lock lock(queueMutex_);
    std::erase(queue_, path);
}

void AudioDevice::decodeQueued(std::stop_token stop) {
    std::unique_lock lock(queueMutex_);
    while (queueChanged_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        std::string path = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        Chunk chunk = load(path);
        lock.lock();
        decoded_.emplace_back(std::move(path), std::move(chunk));
    }
}

void AudioDevice::takeDecoded() {
    std::vector<std::pair<std::string, Chunk>> arrived;
    {
        const std::scoped_lock lock(queueMutex_);
        arrived.swap(decoded_);
    }
    // A file that failed is left to `decode`, which reports it when the sound is played.
    for (auto& [path, chunk] : arrived) {
        if (undecoded_.erase(path) && chunk) chunks_[path] = std::move(chunk);
    }
    if (undecoded_.empty()) Scheduler::instance().unschedule(this, kTakeDecoded);
}

void AudioDevice::freeEnded() {
    std::vector<std::shared_ptr<const void>> ended;
    {
        const std::scoped_lock lock(mixing_);
        ended = mixer_.takeEnded();
    }
    // Freeing a chunk takes the library's lock, which the mixing thread holds while it waits for ours.
}

void AudioDevice::mixEffects(int, void* samples, int bytes, void* device) {
    auto& self = *static_cast<AudioDevice*>(device);
    const std::scoped_lock lock(self.mixing_);
    self.mixer_.mix(static_cast<std::int16_t*>(samples), static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

void AudioDevice::play(int id, const std::string& path, double length, bool loop, float volume) {
    // A long sound streams unless a track streams already; after a stopped track it waits for that one's silence.
    if (length >= kStreamedFromSeconds && !waitingTrack_ && (streamId_ == 0 || !Mix_PlayingMusic())) {
        waitingTrack_ = Track{id, path, loop, volume};
        return settleStream();
    }

    freeEnded();
    const SharedChunk chunk = decode(path);
    if (!chunk) return;
    const std::span samples(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t));
    const std::scoped_lock lock(mixing_);
    if (mixer_.countSounds() < kSoundLimit) mixer_.add(id, samples, chunk, loop, volume);
}

void AudioDevice::stop(int id) {
    if (waitingTrack_ && waitingTrack_->id == id) waitingTrack_.reset();
    if (id == streamId_) stopStream();
    const std::scoped_lock lock(mixing_);
    mixer_.stop(id);
}

void AudioDevice::setPaused(int id, bool paused) {
    if (waitingTrack_ && waitingTrack_->id == id) waitingTrack_->paused = paused;
    if (id == streamId_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    const std::scoped_lock lock(mixing_);
    mixer_.setPaused(id, paused);
}

void AudioDevice::setVolume(int id, float volume) {
    if (waitingTrack_ && waitingTrack_->id == id) waitingTrack_->volume = volume;
    const std::scoped_lock lock(mixing_);
    if (id == streamId_) mixer_.setMusicVolume(volume);
    mixer_.setVolume(id, volume);
}

AudioDevice::SharedChunk AudioDevice::decode(const std::string& path) {
    takeDecoded();
    auto& chunk = chunks_[path];
    if (!chunk) {
        forgetQueued(path);  // the decoder's copy, should it come, is not needed
        chunk = load(path);
    }
    if (!chunk) logMissing("sound", path);
    return chunk;
}

AudioDevice::Chunk AudioDevice::load(const std::string& path) {
    const std::scoped_lock lock(loading_);
    return Chunk(Mix_LoadWAV(path.c_str()));
}

bool AudioDevice::canStreamNow() const {
    if (!stream_ || !Mix_PlayingMusic()) return true;
    const std::scoped_lock lock(mixing_);
    return streamId_ == 0 && mixer_.isMusicSilent();
}

void AudioDevice::stream(const Track& track) {
    stream_.reset(Mix_LoadMUS(track.path.c_str()));
    streamId_ = stream_ ? track.id : 0;
    if (!stream_) return logMissing("sound", track.path);
    {
        const std::scoped_lock lock(mixing_);
        mixer_.setMusicVolume(track.volume, false);
    }
    Mix_VolumeMusic(MIX_MAX_VOLUME);  // the mixer applies the volume
    Mix_PlayMusic(stream_.get(), track.loop ? kForever : 1);
    if (track.paused) Mix_PauseMusic();
}

void AudioDevice::stopStream() {
    streamId_ = 0;
    {
        const std::scoped_lock lock(mixing_);
        mixer_.setMusicVolume(0);
    }
    Scheduler::instance().schedule(this, kSettleStream, 0, [this](float) { settleStream(); });
}

void AudioDevice::settleStream() {
    if (streamId_ == 0 && stream_) {
        if (!canStreamNow()) return;
        stream_.reset();
    }
    if (waitingTrack_) {
        stream(*std::exchange(waitingTrack_, std::nullopt));
    }
    Scheduler::instance().unschedule(this, kSettleStream);
}

}  // namespace pellora
