// Plays sounds by key. The key's row in the sound table says which files may sound and how one is chosen, how long it
// waits and lasts, whether it loops, and which keys it must not overlap. Delays and durations end on a 0.1 s tick.
#pragma once

#include <set>

#include "ZuFramework/services/Templates.h"
#include "engine/core/Object.h"

namespace pellora {

inline constexpr int kNoSound = -1;

/// The play record of one key: its latest effect, and the earlier ones that may still sound.
struct ConParam {
    enum class State { Unplayed, Delayed, Timed, Free };

    int audioId = kNoSound;
    /// Kept so that stopping the key silences a loop that a later play overtook.
    std::vector<int> earlierIds;
    /// Both count down, in seconds.
    float duration = 0;
    float delay = 0;
    std::string effectKey = "none";
    bool paused = false;
    bool loop = true;
    State state = State::Unplayed;
    float volume = 1;
};

template <class T>
class ZuAudioControllerT : public Object {
public:
    using Keys = std::vector<std::string>;

    static constexpr float kRowVolume = -1;

    ~ZuAudioControllerT() override;

    /// The audio id; for a delayed play, that of the key's previous effect. `kNoSound` when a mutex key is sounding,
    /// or when the table lacks the key, which is logged: ask `hasSoundKey` first where a sound is optional.
    int play(const std::string& key);
    /// A duration of 0 is no limit. The row, by default the key's own, gives only files, play mode and mutex keys.
    int play(const std::string& key, float duration, float delay, bool loop = false, const T* row = nullptr,
             float volume = 1);
    void playBackgroundMusic(const std::string& key, float volume = kRowVolume);

    bool isPlaying(const std::string& key) const;
    bool isPlayingOrPaused(const std::string& key) const;
    void stop(const std::string& key);
    void pause(const std::string& key);
    void resume(const std::string& key);
    /// Also cancels delayed plays. The music goes on.
    void stopAllExcept(const Keys& keys = {});
    /// Unloads the files of all other keys, and forgets where every key was in its list of files.
    void clearAllExcept(const Keys& keys = {});

    void preloadOne(const std::string& key);
    /// The key's next file: this moves on in its list as a play does. "" for a missing key.
    std::string getSoundFilePath(const std::string& key, const T* row = nullptr);
    ConParam& getFreeConParam(const std::string& key) { return records_[key]; }

    /// Appends the pieces, empty ones included.
    static void split(const std::string& text, char separator, std::vector<std::string>& out);
    void tick(float elapsed);

private:
    static const T* findRow(const std::string& key);
    static std::vector<std::string> getFiles(const T& row);
    ConParam* findRecord(const std::string& key);
    void startTicking();
    bool isBlocked(const T& row) const;
    void preload(const std::string& key, const T& row);
    int choosePosition(const std::string& key, const std::string& playMode, int count);

    std::map<std::string, ConParam> records_;
    std::set<std::string> registeredFiles_;
    /// The index of the file that each key used last.
    std::map<std::string, int> filePositions_;
    bool tickScheduled_ = false;
};

}
