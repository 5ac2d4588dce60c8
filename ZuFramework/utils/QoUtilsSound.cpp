// The music track, the registry of sound effects, the mute switches and volume fades.
#include <algorithm>

#include "ZuFramework/utils/UtilsState.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace pellora {
namespace {

constexpr char kMusicMuteKey[] = "isBGMusicMute";
constexpr char kEffectMuteKey[] = "isEffectMute";
constexpr bool kIgnoreMaster = true;

SoundState& sound() {
    return utilsState().sound;
}

AudioEngine& audio() {
    return AudioEngine::instance();
}

bool readSwitch(std::optional<bool>& cache, const char* key) {
    if (!cache) cache = Settings::instance().getInt(key) == 1;
    return *cache;
}

// False when the switch already stood so.
bool writeSwitch(std::optional<bool>& cache, const char* key, bool on) {
    if (cache == on) return false;
    cache = on;
    Settings::instance().setInt(key, on);
    return true;
}

// The master volume is the effects' mute, so the music stands outside it.
void applyMusicVolume() {
    audio().setVolume(sound().musicId, QoUtils::getIsBGMusicMute() ? 0 : sound().musicVolume, kIgnoreMaster);
}

struct Fade {
    std::string key;
    int id;
    float duration;
    float target;
    bool stopAtEnd;
    std::function<void()> onEnd;
    std::optional<float> start{};
    float elapsed = 0;

    void step(float dt) {
        if (start) {
            elapsed += dt;
        } else {
            start = audio().getVolume(id);
        }
        const bool isMusic = id != AudioEngine::kInvalidId && id == sound().musicId;
        const float volume = elapsed < duration ? *start + elapsed / duration * (target - *start) : target;
        audio().setVolume(id, isMusic && QoUtils::getIsBGMusicMute() ? 0 : volume);
        if (elapsed < duration) return;

        if (isMusic) sound().musicVolume = target;
        if (stopAtEnd) isMusic ? QoUtils::stopBackgroundMusic() : audio().stop(id);
        QoUtils::breakEffectVolumeFade(key);
        if (onEnd) onEnd();
    }
};

}

int QoUtils::playBackgroundMusic(const std::string& file, float volume) {
    if (file == sound().musicFile && isEffectPlayingOrPaused(sound().musicId)) return sound().musicId;
    stopBackgroundMusic();
    sound().musicFile = file;
    sound().musicVolume = volume;
    return sound().musicId = audio().play(file, true, getIsBGMusicMute() ? 0 : volume, kIgnoreMaster);
}

void QoUtils::stopBackgroundMusic() {
    audio().stop(sound().musicId);
    sound().musicId = AudioEngine::kInvalidId;
    sound().musicFile.clear();
}

void QoUtils::pauseBackgroundMusic() {
    audio().pause(sound().musicId);
}

void QoUtils::resumeBackgroundMusic() {
    audio().resume(sound().musicId);
}

void QoUtils::setBackgroundMusicVolume(float volume) {
    sound().musicVolume = volume;
    applyMusicVolume();
}

float QoUtils::getBackgroundMusicVolume() {
    return sound().musicVolume;
}

int QoUtils::getBackgroundMusicId() {
    return sound().musicId;
}

bool QoUtils::getIsBGMusicMute() {
    return readSwitch(sound().musicMute, kMusicMuteKey);
}

void QoUtils::setIsBGMusicMute(bool mute) {
    if (writeSwitch(sound().musicMute, kMusicMuteKey, mute)) applyMusicVolume();
}

bool QoUtils::getIsEffectMute() {
    return readSwitch(sound().effectMute, kEffectMuteKey);
}

void QoUtils::setIsEffectMute(bool mute) {
    if (writeSwitch(sound().effectMute, kEffectMuteKey, mute)) audio().setAllVolume(mute ? 0 : 1, sound().musicId);
}

void QoUtils::pauseGameSound() {
    audio().setAllVolume(0);
}

void QoUtils::resumeGameSound() {
    applyMusicVolume();
    if (!getIsEffectMute()) audio().setAllVolume(1, sound().musicId);
}

void QoUtils::pauseSound3x() {
    audio().pauseAll();
}

void QoUtils::resumeSound() {
    audio().resumeAll();
}

void QoUtils::addEffect(const std::string& key, const std::string& file) {
    if (!fileExists(file)) {
        logDebug(kLogTag, "WARNING addEffect: Not found sound file: " + file);
        logMissing("sound", file);
        return;
    }
    sound().effects.push_back({key, file});
    audio().preload(file);
}

void QoUtils::addEffect(const std::string& file) {
    addEffect(getEffectKeyByFileName(file), file);
}

void QoUtils::addEffectOnce(const std::string& file) {
    if (getEffectIndexByKey(getEffectKeyByFileName(file)) < 0) addEffect(file);
}

int QoUtils::getEffectIndexByKey(const std::string& key) {
    const auto& effects = sound().effects;
    const auto found = std::ranges::find(effects, key, &SoundState::Effect::key);
    return found == effects.end() ? -1 : static_cast<int>(found - effects.begin());
}

std::string QoUtils::getEffectFileNameByKey(const std::string& key) {
    const int index = getEffectIndexByKey(key);
    return index < 0 ? "" : sound().effects[index].file;
}

void QoUtils::releaseEffect(const std::string& file) {
    audio().uncache(file);
}

void QoUtils::releaseEffectByKey(const std::string& key) {
    if (const std::string file = getEffectFileNameByKey(key); !file.empty()) releaseEffect(file);
}

void QoUtils::clearAllEffectExcept(const std::vector<std::string>& files) {
    std::erase_if(sound().effects, [&](const SoundState::Effect& effect) {
        const bool goes = std::ranges::find(files, effect.file) == files.end();
        if (goes) releaseEffect(effect.file);
        return goes;
    });
}

void QoUtils::clearAllEffect() {
    clearAllEffectExcept({});
}

void QoUtils::clearEffect() {
    clearAllEffect();
}

int QoUtils::playEffect(const std::string& key, bool loop, float volume) {
    return playEffectByIndex(getEffectIndexByKey(key), loop, volume);
}

int QoUtils::playEffectForce(const std::string& key, bool loop, float volume) {
    return playEffectForceByIndex(getEffectIndexByKey(key), loop, volume);
}

int QoUtils::playEffectByIndex(int index, bool loop, float volume) {
    if (getIsEffectMute()) audio().setAllVolumeValue(0);
    return playEffectForceByIndex(index, loop, volume);
}

int QoUtils::playEffectForceByIndex(int index, bool loop, float volume) {
    if (index < 0 || index >= std::ssize(sound().effects)) return AudioEngine::kInvalidId;
    return audio().play(sound().effects[index].file, loop, volume);
}

void QoUtils::stopEffect(int id) {
    audio().stop(id);
}

void QoUtils::pauseEffect(int id) {
    audio().pause(id);
}

void QoUtils::resumeEffect(int id) {
    audio().resume(id);
}

void QoUtils::stopAllEffect() {
    stopAllEffectExcept({});
}

void QoUtils::stopAllEffectExcept(const std::vector<int>& ids) {
    std::vector<int> kept = ids;
    kept.push_back(sound().musicId);
    audio().stopAllExcept(kept);
}

void QoUtils::pauseAllEffect() {
    audio().pauseAllExcept(sound().musicId);
}

void QoUtils::resumeAllEffect() {
    audio().resumeAllExcept(sound().musicId);
}

bool QoUtils::isEffectPlaying(int id) {
    return audio().getState(id) == AudioState::Playing;
}

bool QoUtils::isEffectPaused(int id) {
    return audio().getState(id) == AudioState::Paused;
}

bool QoUtils::isEffectPlayingOrPaused(int id) {
    return audio().getState(id) != AudioState::Unknown;
}

std::string QoUtils::setEffectVolumeFadeTo(int id, float duration, float target, float delay, bool stopAtEnd,
                                           std::function<void()> onEnd) {
    const auto fade = std::make_shared<Fade>(
        Fade{"_effectTimer" + std::to_string(++sound().fadeCount), id, duration, target, stopAtEnd, std::move(onEnd)});
    QoUtilsTimer::instance().runEveryFrame(fade->key, delay, [fade](float dt) { fade->step(dt); });
    return fade->key;
}

std::string QoUtils::stopEffectFadeOut(int id, float duration, float delay, std::function<void()> onEnd) {
    return setEffectVolumeFadeTo(id, duration, 0, delay, true, std::move(onEnd));
}

void QoUtils::breakEffectVolumeFade(const std::string& key) {
    QoUtilsTimer::instance().cancel(key);
}

}
