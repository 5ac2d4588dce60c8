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
constexpr int kForever = -1;

int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0) {
            Mix_AllocateChannels(kChannelCount);
            return std::make_unique<AudioDevice>();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logError(std::string("Playing without sound: ") + SDL_GetError());
    return nullptr;
}

AudioDevice::~AudioDevice() {
    Scheduler::instance().unscheduleAll(this);
    if (decoder_.joinable()) {
        decoder_.request_stop();
        decoder_.join();
    }
    decoded_.clear();
    stream_.reset();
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
    Scheduler::instance().schedule(this, "takeDecoded", 0, [this](float) { takeDecoded(); });
}

void AudioDevice::unload(const std::string& path) {
    forgetQueued(path);
    chunks_.erase(path);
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
    if (undecoded_.empty()) Scheduler::instance().unscheduleAll(this);
}

void AudioDevice::play(int id, const std::string& path, double length, bool loop, float volume) {
    if (length >= kStreamedFromSeconds && !Mix_PlayingMusic()) return stream(id, path, loop, volume);

    Mix_Chunk* chunk = decode(path);
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return;
    idByChannel_.at(channel) = id;
    // The volume comes first, or the mixing thread could let a muted sound's start be heard.
    Mix_Volume(channel, toMixerVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? kForever : 0);
}

void AudioDevice::stop(int id) {
    if (id == streamId_) stream_.reset();
    if (const int channel = findChannel(id); channel >= 0) Mix_HaltChannel(channel);
}

void AudioDevice::setPaused(int id, bool paused) {
    if (id == streamId_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const int channel = findChannel(id); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void AudioDevice::setVolume(int id, float volume) {
    if (id == streamId_) Mix_VolumeMusic(toMixerVolume(volume));
    if (const int channel = findChannel(id); channel >= 0) Mix_Volume(channel, toMixerVolume(volume));
}

Mix_Chunk* AudioDevice::decode(const std::string& path) {
    takeDecoded();
    auto& chunk = chunks_[path];
    if (!chunk) {
        forgetQueued(path);  // the decoder's copy, should it come, is not needed
        chunk = load(path);
    }
    if (!chunk) logMissing("sound", path);
    return chunk.get();
}

AudioDevice::Chunk AudioDevice::load(const std::string& path) {
    const std::scoped_lock lock(loading_);
    return Chunk(Mix_LoadWAV(path.c_str()));
}

void AudioDevice::stream(int id, const std::string& path, bool loop, float volume) {
    stream_.reset(Mix_LoadMUS(path.c_str()));
    if (!stream_) return logMissing("sound", path);
    streamId_ = id;
    Mix_VolumeMusic(toMixerVolume(volume));
    Mix_PlayMusic(stream_.get(), loop ? kForever : 1);
}

int AudioDevice::findChannel(int id) const {
    const auto found = std::ranges::find(idByChannel_, id);
    return found == idByChannel_.end() ? -1 : static_cast<int>(found - idByChannel_.begin());
}

}  // namespace pellora
