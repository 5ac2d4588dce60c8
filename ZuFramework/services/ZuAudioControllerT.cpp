/*
 * Plays sound effects by key and keeps one record per key with its state and countdowns. A play
 * looks up the key's row, gives up if a rival key sounds, registers the files and overwrites the
 * record; then it starts the effect at once or leaves the record Delayed. A scheduler timer calls
 * tick, which counts a delay down to a start and a duration down to a stop. A record outlives its
 * sound, until clearAllExcept drops it.
 */
#include "ZuFramework/services/ZuAudioControllerT.h"

#include <algorithm>

#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace pellora {
namespace {

using State = ConParam::State;

constexpr char kTickKey[] = "tick";
constexpr float kTickInterval = 0.1f;

// The current id moves to earlierIds before playEffect replaces it, or stop could no longer reach
// that effect. Ids that have ended are dropped first, so the list does not grow with every play.
void start(ConParam& record) {
    std::erase_if(record.earlierIds, [](int id) { return !QoUtils::isEffectPlayingOrPaused(id); });
    if (QoUtils::isEffectPlayingOrPaused(record.audioId)) record.earlierIds.push_back(record.audioId);
    record.audioId = QoUtils::playEffect(record.effectKey, record.loop, record.volume);
    record.state = record.duration > 0 ? State::Timed : State::Free;
}

void markStopped(ConParam& record) {
    record.paused = false;
    record.state = State::Free;
}

// A Delayed record still holds the id of the key's previous effect, so pause and resume must leave
// that id alone.
bool hasStarted(const ConParam& record) {
    return record.state == State::Timed || record.state == State::Free;
}

bool isListed(const std::vector<std::string>& keys, const std::string& key) {
    return std::ranges::find(keys, key) != keys.end();
}

}

template <class T>
ZuAudioControllerT<T>::~ZuAudioControllerT() {
    if (tickScheduled_) Scheduler::instance().unschedule(this, kTickKey);
}

template <class T>
int ZuAudioControllerT<T>::play(const std::string& key) {
    const T* row = findRow(key);
    return row ? play(key, row->duration, row->delay, row->isLoop, row, row->volume) : kNoSound;
}

template <class T>
int ZuAudioControllerT<T>::play(const std::string& key, float duration, float delay, bool loop, const T* row,
                                float volume) {
    startTicking();
    if (!row) row = findRow(key);
    if (!row || isBlocked(*row)) return kNoSound;

    // Must come before getFreeConParam, which creates a missing record: preload takes an existing
    // record to mean that the files are registered. The mutex test comes earlier still, so a
    // refused play does not move on in the list of files.
    preload(key, *row);
    ConParam& record = getFreeConParam(key);
    // The new value is built in full before it is assigned, so it can take over the old ids.
    // Fields not named here, such as paused, return to their defaults, and a play still waiting
    // under this key is replaced.
    record = {.audioId = record.audioId,
              .earlierIds = std::move(record.earlierIds),
              .duration = duration,
              .delay = delay,
              .effectKey = QoUtils::getEffectKeyByFileName(getSoundFilePath(key, row)),
              .loop = loop,
              .state = State::Delayed,
              .volume = volume};
    if (delay <= 0) start(record);
    return record.audioId;
}

template <class T>
void ZuAudioControllerT<T>::playBackgroundMusic(const std::string& key, float volume) {
    if (const T* row = findRow(key)) {
        QoUtils::playBackgroundMusic(getSoundFilePath(key, row), volume == kRowVolume ? row->volume : volume);
    }
}

// A timed play that is not paused counts until its duration is over, even if the effect itself
// ended sooner. A delayed one counts only while the key's previous effect sounds.
template <class T>
bool ZuAudioControllerT<T>::isPlaying(const std::string& key) const {
    if (!records_.contains(key)) return false;
    const ConParam& record = records_.at(key);
    return (record.state == State::Timed && !record.paused) || QoUtils::isEffectPlaying(record.audioId);
}

template <class T>
bool ZuAudioControllerT<T>::isPlayingOrPaused(const std::string& key) const {
    if (!records_.contains(key)) return false;
    const ConParam& record = records_.at(key);
    return record.state == State::Timed || QoUtils::isEffectPlayingOrPaused(record.audioId);
}

template <class T>
void ZuAudioControllerT<T>::stop(const std::string& key) {
    if (ConParam* record = findRecord(key)) {
        markStopped(*record);
        for (const int id : std::exchange(record->earlierIds, {})) QoUtils::stopEffect(id);
        QoUtils::stopEffect(record->audioId);
    }
}

template <class T>
void ZuAudioControllerT<T>::pause(const std::string& key) {
    if (ConParam* record = findRecord(key)) {
        record->paused = true;
        if (hasStarted(*record)) QoUtils::pauseEffect(record->audioId);
    }
}

template <class T>
void ZuAudioControllerT<T>::resume(const std::string& key) {
    if (ConParam* record = findRecord(key)) {
        record->paused = false;
        if (hasStarted(*record)) QoUtils::resumeEffect(record->audioId);
    }
}

template <class T>
void ZuAudioControllerT<T>::stopAllExcept(const Keys& keys) {
    std::vector<int> keptIds;
    for (auto& [key, record] : records_) {
        if (isListed(keys, key)) {
            keptIds.push_back(record.audioId);
            keptIds.insert(keptIds.end(), record.earlierIds.begin(), record.earlierIds.end());
        } else {
            markStopped(record);
        }
    }
    QoUtils::stopAllEffectExcept(keptIds);
}

// A dropped record makes the key's next play register its files again. A kept key skips that, so
// its files must be in keptFiles. Asking has instead of findRow passes over a key without a row
// and logs nothing.
template <class T>
void ZuAudioControllerT<T>::clearAllExcept(const Keys& keys) {
    std::vector<std::string> keptFiles;
    for (const std::string& key : keys) {
        if (T::has(key)) split(T::get(key).name, ':', keptFiles);
    }
    std::erase_if(records_, [&](const auto& entry) { return !isListed(keys, entry.first); });
    QoUtils::clearAllEffectExcept(keptFiles);
    registeredFiles_.clear();
    filePositions_.clear();
}

template <class T>
void ZuAudioControllerT<T>::preloadOne(const std::string& key) {
    if (const T* row = findRow(key)) preload(key, *row);
}

template <class T>
std::string ZuAudioControllerT<T>::getSoundFilePath(const std::string& key, const T* row) {
    if (!row) row = findRow(key);
    if (!row) return {};
    const std::vector<std::string> files = getFiles(*row);
    return files[choosePosition(key, row->playMode, static_cast<int>(files.size()))];
}

// Opens a piece before the loop, so the text never runs on into what `out` already holds. "a::b"
// gives "a", "" and "b"; an empty text gives one empty piece, so getFiles never returns an empty
// list.
template <class T>
void ZuAudioControllerT<T>::split(const std::string& text, char separator, std::vector<std::string>& out) {
    out.emplace_back();
    for (const char letter : text) {
        if (letter == separator) {
            out.emplace_back();
        } else {
            out.back() += letter;
        }
    }
}

// With ticks of 0.1 s, a delay of 0.25 falls to 0.15, 0.05 and -0.05, and the sound starts on the
// third; its duration counts from the tick after. Calling stop inside the loop works because it
// changes the record but not the map.
template <class T>
void ZuAudioControllerT<T>::tick(float elapsed) {
    for (auto& [key, record] : records_) {
        if (record.paused) continue;
        if (record.state == State::Delayed) {
            record.delay -= elapsed;
            if (record.delay <= 0) start(record);
        } else if (record.state == State::Timed) {
            record.duration -= elapsed;
            if (record.duration < 0) stop(key);
        }
    }
}

template <class T>
const T* ZuAudioControllerT<T>::findRow(const std::string& key) {
    if (T::has(key)) return &T::get(key);
    logMissing("sound", key);
    return nullptr;
}

template <class T>
std::vector<std::string> ZuAudioControllerT<T>::getFiles(const T& row) {
    std::vector<std::string> files;
    split(row.name, ':', files);
    return files;
}

template <class T>
ConParam* ZuAudioControllerT<T>::findRecord(const std::string& key) {
    const auto found = records_.find(key);
    return found == records_.end() ? nullptr : &found->second;
}

// The scheduler is asked, not the flag: the game's controller outlives a reset of the engine.
template <class T>
void ZuAudioControllerT<T>::startTicking() {
    Scheduler& scheduler = Scheduler::instance();
    if (scheduler.isScheduled(this, kTickKey)) return;
    QoUtils::randomize();
    scheduler.schedule(this, kTickKey, kTickInterval, [this](float elapsed) { tick(elapsed); });
    tickScheduled_ = true;
}

// Pieces are not trimmed: "a, b" names the rivals "a" and " b". A paused rival blocks too, but one
// that waits for its delay does not, unless its previous effect is still sounding or paused.
template <class T>
bool ZuAudioControllerT<T>::isBlocked(const T& row) const {
    if (row.mutex.empty()) return false;
    Keys rivals;
    split(row.mutex, ',', rivals);
    return std::ranges::any_of(rivals, [this](const std::string& rival) { return isPlayingOrPaused(rival); });
}

template <class T>
void ZuAudioControllerT<T>::preload(const std::string& key, const T& row) {
    if (!records_.try_emplace(key).second) return;
    for (const std::string& file : getFiles(row)) {
        if (registeredFiles_.insert(file).second) QoUtils::addEffect(file);
    }
}

// "Order" starts at 0 and goes up by one, wrapping at the end. "NoRepetitionRandom" adds 1 to
// count - 1 steps: from position 2 of 3 files it reaches 0 or 1, not 2 again. Other modes pick at
// random and store nothing.
template <class T>
int ZuAudioControllerT<T>::choosePosition(const std::string& key, const std::string& playMode, int count) {
    const bool inOrder = playMode == "Order";
    const int random = QoUtils::randomInt(count);
    if (!inOrder && playMode != "NoRepetitionRandom") return random;

    const auto [entry, isFirst] = filePositions_.try_emplace(key, inOrder ? 0 : random);
    int& position = entry->second;
    if (!isFirst) position = (position + 1 + (inOrder ? 0 : QoUtils::randomInt(count - 1))) % count;
    return position;
}

// The member bodies are in this .cpp, so another row type needs its own line here to link.
template class ZuAudioControllerT<SoundTemplate>;

}
