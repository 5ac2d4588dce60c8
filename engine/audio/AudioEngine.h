// Plays sounds (Ogg Vorbis or WAVE) and keeps track of them by id. The clock, not the sound card, says when a sound
// has ended, so the game flows alike with a device, without one, and under test. A file's length is read on a thread
// of its own; until it is known, a sound of that file plays on. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SoundDecoder.h"

namespace pellora {

class AudioDevice;

/// A sound plays from the moment it is started; an id that has ended or was never given out is unknown.
enum class AudioState { Unknown = -1, Playing = 1, Paused = 2 };

class AudioEngine {
public:
    static constexpr int kInvalidId = -1;

    static AudioEngine& instance();

    AudioEngine();
    ~AudioEngine();

    /// Makes sounds audible from now on. False, and a line in the log, when there is no sound card.
    bool openDevice();
    /// Stops and unloads everything, closes the device and resets the master volume. Ids are still never reused.
    void shutDown();

    /// Gets a file ready, so that playing it costs the frame nothing.
    void preload(const std::string& file);
    /// Stops every sound of the file and frees it.
    void uncache(const std::string& file);

    /// The new sound's id, from 1 up; `kInvalidId` when the file is missing. One whose file turns out to be malformed
    /// ends as that is found, and the file is reported.
    int play(const std::string& file, bool loop = false, float volume = 1, bool ignoreMaster = false);
    void stop(int id);
    void pause(int id);
    void resume(int id);
    AudioState getState(int id) const;

    /// What is heard is the sound's own volume times the master volume, or with `ignoreMaster` its own alone.
    void setVolume(int id, float volume, bool ignoreMaster = false);
    /// The sound's own volume; 0 for an unknown id.
    float getVolume(int id) const;
    /// The volume that is heard; 0 for an unknown id.
    float getActualVolume(int id) const;
    /// Sets the master volume and applies it to every sound but one.
    void setAllVolume(float master, int exceptId = kInvalidId);
    /// Sets the master volume for what is played or set from now on.
    void setAllVolumeValue(float master);

    void pauseAll() { pauseAllExcept(kInvalidId); }
    void resumeAll() { resumeAllExcept(kInvalidId); }
    void pauseAllExcept(int id);
    void resumeAllExcept(int id);
    void stopAllExcept(int id) { stopAllExcept(std::vector{id}); }
    void stopAllExcept(const std::vector<int>& ids);

    /// Waits for the lengths asked for so far, which the next frame takes: a run that does so before each frame goes
    /// alike every time.
    void waitUntilMeasured();

private:
    struct Sound {
        std::string path;
        bool loop = false;
        /// Clock seconds, later by the time it was paused.
        double startTime = 0;
        std::optional<double> pauseTime;
        float volume = 1;
        float actualVolume = 1;
    };

    const Sound* find(int id) const;
    Sound* find(int id);
    bool hasEnded(const Sound& sound) const;
    std::vector<int> getIdsExcept(const std::vector<int>& ids) const;
    /// The file's full path, its length asked for; empty, and reported, when it is missing.
    std::string load(const std::string& file, bool urgent);
    /// Takes the lengths read since the last call: sounds of a file that cannot be played end, the others are heard.
    void takeMeasured();
    void measured(const std::string& path, const std::optional<LoadedSound>& loaded);
    std::optional<double> findLength(const std::string& path) const;

    std::unique_ptr<AudioDevice> device_;
    std::map<int, Sound> sounds_;
    /// Every file asked for; a length is nothing while it is read.
    std::map<std::string, std::optional<double>> lengthByPath_;
    DecodeQueue lengths_;
    float masterVolume_ = 1;
    int lastId_ = 0;
};

}  // namespace pellora
