/*
 * Keeps one table of started sounds and one of file lengths, and tells from these and the clock
 * what state a sound is in; the device is only told what to make audible. Playing or preloading a
 * new file queues it for measuring and schedules a call that collects the results. That call
 * stores the length, hands the file to the device and starts the sounds that were waiting for it.
 * A sound whose time is up may stay in the table until a later play sweeps it out, so lookups by
 * id treat it as absent.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace pellora {
namespace {

constexpr char kTakeMeasured[] = "takeMeasured";

// The work that the queue does for each file. Asking goOn first lets a file that was given up
// meanwhile go unparsed; only the length is wanted, so the other member stays null.
std::optional<LoadedSound> measure(std::string_view bytes, const GoOn& goOn) {
    if (goOn && !goOn(kMeasuring)) return std::nullopt;
    const std::optional<double> seconds = measureSound(bytes);
    return seconds ? std::optional(LoadedSound{*seconds, nullptr}) : std::nullopt;
}

}  // namespace

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : lengths_(measure) {}
AudioEngine::~AudioEngine() = default;

bool AudioEngine::openDevice() {
    if (!device_) device_ = AudioDevice::open();
    return device_ != nullptr;
}

void AudioEngine::shutDown() {
    // The scheduled call captures this and goes away by itself only once no length is pending, so
    // it has to be removed here.
    Scheduler::instance().unscheduleAll(this);
    lengths_.stop();
    device_.reset();
    sounds_.clear();
    lengthByPath_.clear();
    masterVolume_ = 1;
}

void AudioEngine::preload(const std::string& file) {
    load(file, false);
}

void AudioEngine::uncache(const std::string& file) {
    const std::string path = Files::instance().findFullPath(file);
    // Walks a copy of the ids, because stop erases from sounds_.
    for (const int id : getIdsExcept({})) {
        if (sounds_.at(id).path == path) stop(id);
    }
    lengths_.forget(path);
    lengthByPath_.erase(path);
    if (device_) device_->unload(path);
}

int AudioEngine::play(const std::string& file, bool loop, float volume, bool ignoreMaster) {
    std::erase_if(sounds_, [this](const auto& entry) { return hasEnded(entry.second); });

    const std::string path = load(file, true);
    if (path.empty()) return kInvalidId;

    const int id = ++lastId_;
    Sound& sound = sounds_[id];
    sound.path = path;
    sound.loop = loop;
    sound.startTime = Clock::seconds();
    // Needs startTime set already: setVolume goes through find, and with a start of 0 a sound of
    // known length would pass for ended and keep its default volume. It also works out the
    // actualVolume that the device gets below.
    setVolume(id, volume, ignoreMaster);
    // With the length still unknown the device hears nothing yet; measured starts the sound once
    // the length is in.
    if (const std::optional<double> length = findLength(path); length && device_) {
        device_->play(id, path, *length, loop, sound.actualVolume, false);
    }
    return id;
}

void AudioEngine::stop(int id) {
    if (sounds_.erase(id) && device_) device_->stop(id);
}

void AudioEngine::pause(int id) {
    // Pausing a paused sound again would move pauseTime forward and count the pause so far as
    // playing time.
    if (getState(id) != AudioState::Playing) return;
    sounds_.at(id).pauseTime = Clock::seconds();
    if (device_) device_->setPaused(id, true);
}

void AudioEngine::resume(int id) {
    Sound* sound = find(id);
    if (!sound || !sound->pauseTime) return;
    // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at 20,
    // it now starts at 18 and has still played 2 seconds.
    sound->startTime += Clock::seconds() - *sound->pauseTime;
    sound->pauseTime.reset();
    if (device_) device_->setPaused(id, false);
}

AudioState AudioEngine::getState(int id) const {
    const Sound* sound = find(id);
    if (!sound) return AudioState::Unknown;
    return sound->pauseTime ? AudioState::Paused : AudioState::Playing;
}

void AudioEngine::setVolume(int id, float volume, bool ignoreMaster) {
    Sound* sound = find(id);
    if (!sound) return;
    sound->volume = saneVolume(volume);
    sound->actualVolume = ignoreMaster ? sound->volume : sound->volume * masterVolume_;
    if (device_) device_->setVolume(id, sound->actualVolume);
}

float AudioEngine::getVolume(int id) const {
    const Sound* sound = find(id);
    return sound ? sound->volume : 0;
}

float AudioEngine::getActualVolume(int id) const {
    const Sound* sound = find(id);
    return sound ? sound->actualVolume : 0;
}

void AudioEngine::setAllVolume(float master, int exceptId) {
    setAllVolumeValue(master);
    // Starts from each sound's own volume, so changes of the master do not pile up: 0.5 is heard
    // at 0.25 under a master of 0.5, and at 0.5 again under 1. The sound does not remember
    // ignoreMaster, so the master reaches those played with it as well.
    for (const int id : getIdsExcept({exceptId})) setVolume(id, getVolume(id));
}

void AudioEngine::setAllVolumeValue(float master) {
    masterVolume_ = saneVolume(master);
}

void AudioEngine::pauseAllExcept(int id) {
    for (const int other : getIdsExcept({id})) pause(other);
}

void AudioEngine::resumeAllExcept(int id) {
    for (const int other : getIdsExcept({id})) resume(other);
}

void AudioEngine::stopAllExcept(const std::vector<int>& ids) {
    for (const int other : getIdsExcept(ids)) stop(other);
}

const AudioEngine::Sound* AudioEngine::find(int id) const {
    const auto found = sounds_.find(id);
    return found == sounds_.end() || hasEnded(found->second) ? nullptr : &found->second;
}

AudioEngine::Sound* AudioEngine::find(int id) {
    // The cast is sound because this overload runs on an engine that is not const.
    return const_cast<Sound*>(std::as_const(*this).find(id));
}

bool AudioEngine::hasEnded(const Sound& sound) const {
    const std::optional<double> length = findLength(sound.path);
    // A sound that loops, is paused or has no known length never counts as ended. Otherwise one
    // started at 10 with a length of 2 ends when the clock reaches 12, less the tolerance.
    return !sound.loop && !sound.pauseTime && length && Clock::seconds() + kTimeTolerance >= sound.startTime + *length;
}

std::optional<double> AudioEngine::findLength(const std::string& path) const {
    const auto found = lengthByPath_.find(path);
    return found == lengthByPath_.end() ? std::nullopt : found->second;
}

// The result may hold ids that have ended, which pause, resume and setVolume ignore. Ids start at
// 1, so kInvalidId excludes nothing.
std::vector<int> AudioEngine::getIdsExcept(const std::vector<int>& ids) const {
    std::vector<int> others;
    for (const auto& [id, sound] : sounds_) {
        if (std::ranges::find(ids, id) == ids.end()) others.push_back(id);
    }
    return others;
}

std::string AudioEngine::load(const std::string& file, bool urgent) {
    std::string path = Files::instance().findFullPath(file);
    if (path.empty()) {
        logMissing("sound", file);
        return path;
    }
    const auto [entry, added] = lengthByPath_.try_emplace(path);
    // A file that was preloaded and is played before its length is known is pushed again, now as
    // urgent; one already measured is not.
    if (added || (urgent && !entry->second)) {
        lengths_.push(path, urgent);
        Scheduler::instance().schedule(this, kTakeMeasured, 0, [this](float) { takeMeasured(); });
    }
    return path;
}

void AudioEngine::waitUntilMeasured() {
    lengths_.waitUntilIdle();
}

void AudioEngine::takeMeasured() {
    for (const auto& [path, loaded] : lengths_.takeDecoded()) measured(path, loaded);
    // Polling stops when no length is pending; the next load that pushes a file schedules it
    // again.
    if (std::ranges::none_of(lengthByPath_, [](const auto& entry) { return !entry.second; })) {
        Scheduler::instance().unschedule(this, kTakeMeasured);
    }
}

void AudioEngine::measured(const std::string& path, const std::optional<LoadedSound>& loaded) {
    const auto found = lengthByPath_.find(path);
    if (found == lengthByPath_.end()) return;  // uncached meanwhile
    if (!loaded) {
        logMissing("sound", path);
        // Forgetting the file lets a later play or preload try it afresh. The device needs no word
        // of the dropped sounds, as play holds them back until there is a length.
        lengthByPath_.erase(found);
        std::erase_if(sounds_, [&](const auto& entry) { return entry.second.path == path; });
        return;
    }
    // Has to come before the loop below, where hasEnded looks the length up: a sound whose time
    // ran out during the measuring is not started late.
    found->second = loaded->seconds;
    if (!device_) return;
    device_->preload(path, loaded->seconds);
    for (const auto& [id, sound] : sounds_) {
        if (sound.path == path && !hasEnded(sound)) {
            device_->play(id, path, loaded->seconds, sound.loop, sound.actualVolume, sound.pauseTime.has_value());
        }
    }
}

}  // namespace pellora
