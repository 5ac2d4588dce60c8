#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace pellora {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 23 ms: a tap is answered at once, and a busy machine still does not crackle.
constexpr int kBufferFrames = 1024;
/// Tracks take a while to decode, and must not hold up the effects.
constexpr double kLongFromSeconds = 15;
/// The mixer follows the card's rate and channels; a card that wants other samples than 16-bit ones gets them converted
/// by SDL, and is checked for all that once it is open.
constexpr int kAllowedChanges = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
constexpr int kMostChannels = 8;
/// The glide and the limiter's look-ahead take a few milliseconds; a card that has stopped calls never ends it.
constexpr auto kLongestGlideOut = std::chrono::milliseconds(200);
constexpr auto kGlideOutPoll = std::chrono::milliseconds(2);
constexpr char kTakeDecoded[] = "takeDecoded";

std::mutex s_listening;
AudioDevice::Listener s_listener;  // guarded by s_listening

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        auto device = std::make_unique<AudioDevice>();
        if (device->isUsable()) {
            SDL_PauseAudioDevice(device->id_, 0);
            return device;
        }
        device.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logError(std::string("Playing without sound: ") + SDL_GetError());
    return nullptr;
}

void AudioDevice::setListener(Listener listener) {
    const std::scoped_lock lock(s_listening);
    s_listener = std::move(listener);
}

AudioDevice::AudioDevice()
    : id_(openCard(this, format_)),
      mixer_(format_.channels, format_.freq),
      effectQueue_(format_.freq, format_.channels),
      trackQueue_(format_.freq, format_.channels) {}

SDL_AudioDeviceID AudioDevice::openCard(AudioDevice* device, SDL_AudioSpec& format) {
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kStereo;
    wanted.samples = kBufferFrames;
    wanted.callback = mix;
    wanted.userdata = device;
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &format, kAllowedChanges);
    if (id == 0) format = wanted;  // so that the mixer is made, for nothing
    return id;
}

bool AudioDevice::isUsable() const {
    if (id_ != 0 && (format_.format != AUDIO_S16SYS || format_.channels < 1 || format_.channels > kMostChannels)) {
        SDL_SetError("the sound card takes no 16-bit samples in %d channels", format_.channels);
        return false;
    }
    return id_ != 0;
}

AudioDevice::~AudioDevice() {
    Scheduler::instance().unscheduleAll(this);
    if (id_ == 0) return;
    glideOut();
    SDL_CloseAudioDevice(id_);  // no mixing runs once it returns
}

void AudioDevice::glideOut() {
    {
        const std::scoped_lock lock(mixing_);
        mixer_.stopAll();
    }
    const auto giveUp = std::chrono::steady_clock::now() + kLongestGlideOut;
    while (std::chrono::steady_clock::now() < giveUp) {
        {
            const std::scoped_lock lock(mixing_);
            if (mixer_.isSilent()) return;
        }
        std::this_thread::sleep_for(kGlideOutPoll);
    }
}

void AudioDevice::mix(void* device, Uint8* bytes, int length) {
    auto& self = *static_cast<AudioDevice*>(device);
    const std::span samples(reinterpret_cast<std::int16_t*>(bytes),
                            static_cast<std::size_t>(length) / sizeof(std::int16_t));
    {
        const std::scoped_lock lock(self.mixing_);
        self.mixer_.mix(samples.data(), samples.size());
    }
    const std::scoped_lock lock(s_listening);
    if (s_listener) s_listener(samples, self.format_.channels, self.format_.freq);
}

bool AudioDevice::isLong(double length) {
    return length >= kLongFromSeconds;
}

DecodeQueue& AudioDevice::queueFor(bool isTrack) {
    return isTrack ? trackQueue_ : effectQueue_;
}

void AudioDevice::preload(const std::string& path, double length) {
    // A long track is decoded when it is played, so that it takes memory only while it is heard.
    if (!isLong(length)) decode(path, length, false);
}

void AudioDevice::decode(const std::string& path, double length, bool urgent) {
    if (effects_.contains(path)) return;
    const auto [entry, added] = decoding_.emplace(path, isLong(length));
    if (added || urgent) queueFor(entry->second).push(path, urgent);
    Scheduler::instance().schedule(this, kTakeDecoded, 0, [this](float) { takeDecoded(); });
}

void AudioDevice::unload(const std::string& path) {
    if (const auto found = decoding_.find(path); found != decoding_.end()) {
        queueFor(found->second).forget(path);
        decoding_.erase(found);
    }
    std::erase_if(waiting_, [&](const Waiting& sound) { return sound.path == path; });
    effects_.erase(path);
    freeEnded();
}

void AudioDevice::takeDecoded() {
    for (DecodeQueue* queue : {&effectQueue_, &trackQueue_}) {
        for (const auto& [path, samples] : queue->takeDecoded()) take(path, samples);
    }
    if (decoding_.empty()) Scheduler::instance().unschedule(this, kTakeDecoded);
}

void AudioDevice::take(const std::string& path, const SharedSamples& samples) {
    const auto found = decoding_.find(path);
    if (found == decoding_.end()) return;  // unloaded meanwhile
    if (!samples) logMissing("sound", path);
    if (samples && !found->second) effects_[path] = samples;
    decoding_.erase(found);
    for (const Waiting& sound : waiting_) {
        if (sound.path == path && samples) start(sound, samples);
    }
    std::erase_if(waiting_, [&](const Waiting& sound) { return sound.path == path; });
}

void AudioDevice::play(int id, const std::string& path, double length, bool loop, float volume) {
    freeEnded();
    takeDecoded();
    const Waiting sound{id, path, loop, volume, false};
    if (const auto found = effects_.find(path); found != effects_.end()) return start(sound, found->second);
    waiting_.push_back(sound);
    decode(path, length, true);
}

void AudioDevice::start(const Waiting& sound, const SharedSamples& samples) {
    const std::scoped_lock lock(mixing_);
    mixer_.add(sound.id, *samples, samples, sound.loop, sound.volume, sound.paused);
}

AudioDevice::Waiting* AudioDevice::findWaiting(int id) {
    const auto found = std::ranges::find(waiting_, id, &Waiting::id);
    return found == waiting_.end() ? nullptr : &*found;
}

void AudioDevice::stop(int id) {
    std::erase_if(waiting_, [id](const Waiting& sound) { return sound.id == id; });
    const std::scoped_lock lock(mixing_);
    mixer_.stop(id);
}

void AudioDevice::setPaused(int id, bool paused) {
    if (Waiting* sound = findWaiting(id)) sound->paused = paused;
    const std::scoped_lock lock(mixing_);
    mixer_.setPaused(id, paused);
}

void AudioDevice::setVolume(int id, float volume) {
    if (Waiting* sound = findWaiting(id)) sound->volume = volume;
    const std::scoped_lock lock(mixing_);
    mixer_.setVolume(id, volume);
}

void AudioDevice::freeEnded() {
    std::vector<std::shared_ptr<const void>> ended;
    {
        const std::scoped_lock lock(mixing_);
        ended = mixer_.takeEnded();
    }
    // Freed here, outside the lock, so that the card's thread never waits for it.
}

}  // namespace pellora
