#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <atomic>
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

/// The card's thread reads only this while nobody listens.
std::atomic<bool> s_isListened{false};
std::mutex s_listening;
AudioDevice::Listener s_listener;  // guarded by s_listening

DecodeQueue::Work decodeFor(const SDL_AudioSpec& format) {
    return [rate = format.freq, channels = format.channels](std::string_view bytes, const GoOn& goOn) {
        std::optional<Samples> samples = decodeSound(bytes, rate, channels, goOn);
        if (!samples) return std::optional<LoadedSound>();
        const double seconds = static_cast<double>(samples->size()) / channels / rate;
        return std::optional(LoadedSound{seconds, std::make_shared<const Samples>(std::move(*samples))});
    };
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        auto device = std::make_unique<AudioDevice>();
        if (device->isUsable()) {
            SDL_PauseAudioDevice(device->id_, 0);
            return device;
        }
        const std::string why = SDL_GetError();
        device.reset();
        SDL_SetError("%s", why.c_str());
    }
    logError(std::string("Playing without sound: ") + SDL_GetError());
    return nullptr;
}

void AudioDevice::setListener(Listener listener) {
    const std::scoped_lock lock(s_listening);
    s_isListened = static_cast<bool>(listener);
    s_listener = std::move(listener);
}

AudioDevice::AudioDevice()
    : id_(openCard(this, format_)),
      mixer_(format_.channels, format_.freq, format_.samples),
      effectQueue_(decodeFor(format_)),
      trackQueue_(decodeFor(format_)) {}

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
    // The decoders end before the sound card goes, and with it the audio system that they convert with.
    effectQueue_.stop();
    trackQueue_.stop();
    if (id_ != 0) {
        glideOut();
        SDL_CloseAudioDevice(id_);  // no mixing runs once it returns
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
    if (!s_isListened) return;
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
    // Sounds that have played out make room for those that waited.
    freeEnded();
    for (DecodeQueue* queue : {&effectQueue_, &trackQueue_}) {
        for (const auto& [path, loaded] : queue->takeDecoded()) take(path, loaded);
    }
    if (decoding_.empty()) Scheduler::instance().unschedule(this, kTakeDecoded);
}

void AudioDevice::take(const std::string& path, const std::optional<LoadedSound>& loaded) {
    const auto found = decoding_.find(path);
    if (found == decoding_.end()) return;  // unloaded meanwhile
    const bool isTrack = found->second;
    decoding_.erase(found);
    if (!loaded) logMissing("sound", path);
    const SharedSamples samples = loaded ? loaded->samples : nullptr;
    if (samples && !isTrack) effects_[path] = samples;
    for (const Waiting& sound : waiting_) {
        if (sound.path == path && samples) start(sound, samples, isTrack);
    }
    std::erase_if(waiting_, [&](const Waiting& sound) { return sound.path == path; });
}

void AudioDevice::play(int id, const std::string& path, double length, bool loop, float volume, bool paused) {
    takeDecoded();
    const Waiting sound{id, path, loop, volume, paused};
    if (const auto found = effects_.find(path); found != effects_.end()) return start(sound, found->second, false);
    waiting_.push_back(sound);
    decode(path, length, true);
}

void AudioDevice::start(const Waiting& sound, const SharedSamples& samples, bool isTrack) {
    bool isHeard = false;
    {
        const std::scoped_lock lock(mixing_);
        isHeard = mixer_.add(sound.id, *samples, samples, sound.loop, sound.volume, sound.paused,
                             isTrack ? Mixer::Kind::Track : Mixer::Kind::Effect);
    }
    // An effect in a pile-up of that many is not missed; a track refused is a fault.
    if (!isHeard && isTrack) logError("Too many sounds at once to play " + sound.path);
}

AudioDevice::Waiting* AudioDevice::findWaiting(int id) {
    const auto found = std::ranges::find(waiting_, id, &Waiting::id);
    return found == waiting_.end() ? nullptr : &*found;
}

void AudioDevice::stop(int id) {
    if (const Waiting* sound = findWaiting(id)) {
        const std::string path = sound->path;
        std::erase_if(waiting_, [id](const Waiting& waiting) { return waiting.id == id; });
        forgetUnwantedTrack(path);
    }
    const std::scoped_lock lock(mixing_);
    mixer_.stop(id);
}

void AudioDevice::forgetUnwantedTrack(const std::string& path) {
    const auto found = decoding_.find(path);
    const bool isWaitedFor = std::ranges::find(waiting_, path, &Waiting::path) != waiting_.end();
    if (found == decoding_.end() || !found->second || isWaitedFor) return;
    trackQueue_.forget(path);
    decoding_.erase(found);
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
