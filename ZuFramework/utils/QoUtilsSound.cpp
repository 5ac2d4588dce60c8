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
// The master volume carries the effects' mute, so the music is played and set with this flag to
// stay audible while the effects are muted.
constexpr bool kIgnoreMaster = true;

AudioEngine& audio() {
    return AudioEngine::instance();
}

// The setting is read once and then served from the cache, and only a stored 1 counts as on. A
// change made straight in Settings goes unnoticed until `forgetSound` empties the cache.
bool readSwitch(std::optional<bool>& cache, const char* key) {
    if (!cache) cache = Settings::instance().getInt(key) == 1;
    return *cache;
}

// False when the switch already stood so.
bool writeSwitch(std::optional<bool>& cache, const char* key, bool on) {
    // An empty cache equals neither true nor false, so the first write goes through even when the
    // switch has never been read.
    if (cache == on) return false;
    cache = on;
    Settings::instance().setInt(key, on);
    return true;
}

}

// Asking for the track that is already playing or paused returns its id and leaves its volume as
// it is. Any other call stops the old track first, and that must come before the assignments,
// because `stopBackgroundMusic` clears the same fields.
int QoUtils::playBackgroundMusic(const std::string& file, float volume) {
    if (file == s_currentBGMusic && isEffectPlayingOrPaused(s_bgMusicEffectId)) return s_bgMusicEffectId;
    stopBackgroundMusic();
    s_currentBGMusic = file;
    s_bgMusicIsPlaying = true;
    s_bgMusicVolume = volume;
    // A muted track still starts, at volume 0, while `s_bgMusicVolume` keeps the wanted value.
    // Started at 0.6 under mute, it rises to 0.6 once `setIsBGMusicMute(false)` calls
    // `applyMusicVolume`.
    return s_bgMusicEffectId = audio().play(file, true, getIsBGMusicMute() ? 0 : volume, kIgnoreMaster);
}

void QoUtils::stopBackgroundMusic() {
    audio().stop(s_bgMusicEffectId);
    s_bgMusicEffectId = AudioEngine::kInvalidId;
    s_bgMusicIsPlaying = false;
    s_currentBGMusic.clear();
}

void QoUtils::applyMusicVolume() {
    if (!s_bgMusicIsPlaying) return;
    audio().setVolume(s_bgMusicEffectId, getIsBGMusicMute() ? 0 : s_bgMusicVolume, kIgnoreMaster);
}

// Without music the stored id is `kInvalidId`, so the first test keeps the id of an effect that
// failed to start from passing as the music.
bool QoUtils::isMusic(int id) {
    return id != AudioEngine::kInvalidId && id == s_bgMusicEffectId;
}

// Only the fields are reset here; no sound is stopped and no fade cancelled. The mute switches are
// read from the settings again on next use. Fade keys restart at "_effectTimer1", so a fade still
// scheduled would share its key with a new one.
void QoUtils::forgetSound() {
    s_currentBGMusic.clear();
    s_bgMusicEffectId = AudioEngine::kInvalidId;
    s_bgMusicIsPlaying = false;
    s_bgMusicVolume = 1;
    s_gameSoundPaused = false;
    s_bgMusicMute.reset();
    s_effectMute.reset();
    s_effectKeyVector.clear();
    s_effectVector.clear();
    s_fadeCount = 0;
}

void QoUtils::pauseBackgroundMusic() {
    audio().pause(s_bgMusicEffectId);
}

void QoUtils::resumeBackgroundMusic() {
    audio().resume(s_bgMusicEffectId);
}

// The volume is remembered even when no track runs or the music is muted, but the next
// `playBackgroundMusic` that starts a track replaces it with its own argument.
void QoUtils::setBackgroundMusicVolume(float volume) {
    s_bgMusicVolume = volume;
    applyMusicVolume();
}

float QoUtils::getBackgroundMusicVolume() {
    return s_bgMusicVolume;
}

int QoUtils::getBackgroundMusicId() {
    return s_bgMusicEffectId;
}

bool QoUtils::getIsBGMusicMute() {
    return readSwitch(s_bgMusicMute, kMusicMuteKey);
}

void QoUtils::setIsBGMusicMute(bool mute) {
    if (writeSwitch(s_bgMusicMute, kMusicMuteKey, mute)) applyMusicVolume();
}

bool QoUtils::getIsEffectMute() {
    return readSwitch(s_effectMute, kEffectMuteKey);
}

// Effects are muted through the master volume rather than one by one; the music's id goes along so
// that the music is left out.
void QoUtils::setIsEffectMute(bool mute) {
    if (writeSwitch(s_effectMute, kEffectMuteKey, mute)) audio().setAllVolume(mute ? 0 : 1, s_bgMusicEffectId);
}

// Sounds are silenced by volume and not paused, so they run on unheard. No id is left out here,
// which silences the music too, and the flag tells `stepFade` to leave the master volume in force.
void QoUtils::pauseGameSound() {
    s_gameSoundPaused = true;
    audio().setAllVolume(0);
}

// Music and effects come back separately, each according to its own mute switch: the music at its
// remembered volume, the effects only if they are not muted.
void QoUtils::resumeGameSound() {
    s_gameSoundPaused = false;
    applyMusicVolume();
    if (!getIsEffectMute()) audio().setAllVolume(1, s_bgMusicEffectId);
}

void QoUtils::pauseSound3x() {
    audio().pauseAll();
}

void QoUtils::resumeSound() {
    audio().resumeAll();
}

// Keys and files sit in two vectors where equal indexes belong together, so both must grow and
// shrink in step. A missing file is logged and adds nothing. A repeated key is not refused, but a
// lookup finds its first entry.
void QoUtils::addEffect(const std::string& key, const std::string& file) {
    if (!fileExists(file)) {
        logDebug(kLogTag, "WARNING addEffect: Not found sound file: " + file);
        logMissing("sound", file);
        return;
    }
    s_effectKeyVector.push_back(key);
    s_effectVector.push_back(file);
    audio().preload(file);
}

void QoUtils::addEffect(const std::string& file) {
    addEffect(getEffectKeyByFileName(file), file);
}

// The comparison is by base name without folder or extension: once "a/pop.mp3" is registered,
// "b/pop.mp3" is skipped, since both have the key "pop".
void QoUtils::addEffectOnce(const std::string& file) {
    if (getEffectIndexByKey(getEffectKeyByFileName(file)) < 0) addEffect(file);
}

// Returns -1 for an unknown key. An index holds only until `clearAllEffectExcept` removes an entry
// before it.
int QoUtils::getEffectIndexByKey(const std::string& key) {
    const auto found = std::ranges::find(s_effectKeyVector, key);
    return found == s_effectKeyVector.end() ? -1 : static_cast<int>(found - s_effectKeyVector.begin());
}

std::string QoUtils::getEffectFileNameByKey(const std::string& key) {
    const int index = getEffectIndexByKey(key);
    return index < 0 ? "" : s_effectVector[index];
}

// Only the engine's cached sound goes; the registry keeps its entry, so the key can still be
// looked up.
void QoUtils::releaseEffect(const std::string& file) {
    audio().uncache(file);
}

void QoUtils::releaseEffectByKey(const std::string& key) {
    if (const std::string file = getEffectFileNameByKey(key); !file.empty()) releaseEffect(file);
}

// Each entry leaves with its own key: the first key equal to a file's base name may belong to another file.
void QoUtils::clearAllEffectExcept(const std::vector<std::string>& files) {
    // Runs from the back, because erasing an entry shifts those behind it. With three entries `i`
    // takes the values 2, 1 and 0, and the test before the decrement ends the loop without
    // stepping below 0.
    for (std::size_t i = s_effectVector.size(); i-- > 0;) {
        if (std::ranges::find(files, s_effectVector[i]) != files.end()) continue;
        releaseEffect(s_effectVector[i]);
        s_effectKeyVector.erase(s_effectKeyVector.begin() + static_cast<std::ptrdiff_t>(i));
        s_effectVector.erase(s_effectVector.begin() + static_cast<std::ptrdiff_t>(i));
    }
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

// A muted effect is still started and gets an id, so callers can stop or fade it as usual; the
// master volume is put to 0 beforehand to keep it silent.
int QoUtils::playEffectByIndex(int index, bool loop, float volume) {
    if (getIsEffectMute()) audio().setAllVolumeValue(0);
    return playEffectForceByIndex(index, loop, volume);
}

int QoUtils::playEffectForceByIndex(int index, bool loop, float volume) {
    // An unknown key arrives here as -1 and yields `kInvalidId`. `std::ssize` is signed, so no
    // negative index turns into a huge unsigned one in the comparison.
    if (index < 0 || index >= std::ssize(s_effectVector)) return AudioEngine::kInvalidId;
    return audio().play(s_effectVector[index], loop, volume);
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

// The music counts as a sound to the engine, so its id joins the kept ones; otherwise stopping the
// effects would end the music as well.
void QoUtils::stopAllEffectExcept(const std::vector<int>& ids) {
    std::vector<int> kept = ids;
    kept.push_back(s_bgMusicEffectId);
    audio().stopAllExcept(kept);
}

void QoUtils::pauseAllEffect() {
    audio().pauseAllExcept(s_bgMusicEffectId);
}

void QoUtils::resumeAllEffect() {
    audio().resumeAllExcept(s_bgMusicEffectId);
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

// What a fade remembers between frames.
struct QoUtils::Fade {
    std::string key;
    int id;
    float duration;
    float target;
    bool stopAtEnd;
    std::function<void()> onEnd;
    // Empty until the first step, which reads the volume the sound has by then, after any delay.
    std::optional<float> start{};
    float elapsed = 0;
};

// A fade of the music honours the music's own mute, not the master volume, which is the effects' mute; only while
// the game's sound is paused does the master volume hold the music silent too, keeping the fade's own volume.
void QoUtils::stepFade(Fade& fade, float dt) {
    // The first step only notes the starting volume and counts no time. With a duration of 0 the
    // fade is done in that same step, so the division below is never reached with 0.
    if (fade.start) {
        fade.elapsed += dt;
    } else {
        fade.start = audio().getVolume(fade.id);
    }
    const bool music = isMusic(fade.id);
    const bool done = fade.elapsed >= fade.duration;
    // A fade from 0.8 to 0 over 2 seconds stands at 0.8 + 0.25 * -0.8 = 0.6 after half a second.
    // The last step takes the target itself, so a long frame cannot overshoot it.
    const float volume = done ? fade.target : *fade.start + fade.elapsed / fade.duration * (fade.target - *fade.start);
    if (music && !s_gameSoundPaused) {
        audio().setVolume(fade.id, getIsBGMusicMute() ? 0 : volume, kIgnoreMaster);
    } else {
        audio().setVolume(fade.id, volume);  // while the game's sound is paused the master volume is 0
    }
    if (!done) return;

    // Without this, the next `applyMusicVolume`, such as after unmuting, would bring back the
    // volume from before the fade.
    if (music) s_bgMusicVolume = fade.target;
    if (fade.stopAtEnd) music ? stopBackgroundMusic() : audio().stop(fade.id);
    // The fade leaves the timer before `onEnd` runs, so the callback finds it finished and can
    // start another.
    breakEffectVolumeFade(fade.key);
    if (fade.onEnd) fade.onEnd();
}

std::string QoUtils::setEffectVolumeFadeTo(int id, float duration, float target, float delay, bool stopAtEnd,
                                           std::function<void()> onEnd) {
    // The frame callback shares ownership of the fade, so each step continues with the same start
    // and elapsed time. The counter gives every fade its own key.
    auto fade = std::make_shared<Fade>(
        Fade{"_effectTimer" + std::to_string(++s_fadeCount), id, duration, target, stopAtEnd, std::move(onEnd)});
    QoUtilsTimer::instance().runEveryFrame(fade->key, delay, [fade](float dt) { stepFade(*fade, dt); });
    return fade->key;
}

std::string QoUtils::stopEffectFadeOut(int id, float duration, float delay, std::function<void()> onEnd) {
    return setEffectVolumeFadeTo(id, duration, 0, delay, true, std::move(onEnd));
}

// The volume stays where the fade had brought it; the sound is not stopped and `onEnd` is not
// called. For music the remembered volume is still the one from before the fade.
void QoUtils::breakEffectVolumeFade(const std::string& key) {
    QoUtilsTimer::instance().cancel(key);
}

}
