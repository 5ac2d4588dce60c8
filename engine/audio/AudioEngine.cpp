#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundLength.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace pellora {

bool AudioEngine::Sound::hasEnded() const {
    return !pauseTime && Clock::seconds() + kTimeTolerance >= endTime;
}

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

bool AudioEngine::openDevice() {
    if (!device_) device_ = AudioDevice::open();
    return device_ != nullptr;
}

void AudioEngine::shutDown() {
    device_.reset();
    sounds_.clear();
    lengthByPath_.clear();
    masterVolume_ = 1;
}

void AudioEngine::preload(const std::string& file) {
    load(file, Files::instance().findFullPath(file));
}

void AudioEngine::uncache(const std::string& file) {
    const std::string path = Files::instance().findFullPath(file);
    for (const int id : getIdsExcept({})) {
        if (sounds_.at(id).path == path) stop(id);
    }
    lengthByPath_.erase(path);
    if (device_) device_->unload(path);
}

int AudioEngine::play(const std::string& file, bool loop, float volume, bool ignoreMaster) {
    std::erase_if(sounds_, [](const auto& entry) { return entry.second.hasEnded(); });

    const std::string path = Files::instance().findFullPath(file);
    const std::optional<double> length = load(file, path);
    if (!length) return kInvalidId;

    const int id = ++lastId_;
    Sound& sound = sounds_[id];
    sound.path = path;
    sound.endTime = loop ? std::numeric_limits<double>::infinity() : Clock::seconds() + *length;
    setVolume(id, volume, ignoreMaster);
    if (device_) device_->play(id, path, *length, loop, sound.actualVolume);
    return id;
}

void AudioEngine::stop(int id) {
    if (sounds_.erase(id) && device_) device_->stop(id);
}

void AudioEngine::pause(int id) {
    if (getState(id) != AudioState::Playing) return;
    sounds_.at(id).pauseTime = Clock::seconds();
    if (device_) device_->setPaused(id, true);
}

void AudioEngine::resume(int id) {
    Sound* sound = find(id);
    if (!sound || !sound->pauseTime) return;
    sound->endTime += Clock::seconds() - *sound->pauseTime;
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
    return found == sounds_.end() || found->second.hasEnded() ? nullptr : &found->second;
}

AudioEngine::Sound* AudioEngine::find(int id) {
    return const_cast<Sound*>(std::as_const(*this).find(id));
}

std::vector<int> AudioEngine::getIdsExcept(const std::vector<int>& ids) const {
    std::vector<int> others;
    for (const auto& [id, sound] : sounds_) {
        if (std::ranges::find(ids, id) == ids.end()) others.push_back(id);
    }
    return others;
}

std::optional<double> AudioEngine::load(const std::string& file, const std::string& path) {
    if (const auto known = lengthByPath_.find(path); known != lengthByPath_.end()) return known->second;

    const std::optional<double> length = measureSoundLength(Files::instance().read(path).value_or(""));
    if (!length) {
        logMissing("sound", file);
        return std::nullopt;
    }
    lengthByPath_[path] = *length;
    if (device_) device_->preload(path, *length);
    return length;
}

}  // namespace pellora
