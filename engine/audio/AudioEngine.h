// Plays sounds (Ogg Vorbis or WAVE) and keeps track of them by id. The clock, not the sound card, says when a sound
// has ended, so the game flows alike with a device, without one, and under test. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    /// The new sound's id, from 1 up; `kInvalidId` when the file is missing or malformed.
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

private:
    struct Sound {
        std::string path;
        /// Clock seconds; infinite for a loop.
        double endTime = 0;
        std::optional<double> pauseTime;
        float volume = 1;
        float actualVolume = 1;

        bool hasEnded() const;
    };

    const Sound* find(int id) const;
    Sound* find(int id);
    std::vector<int> getIdsExcept(const std::vector<int>& ids) const;
    /// The length in seconds of the file, found at `path`; nothing when it cannot be played.
    std::optional<double> load(const std::string& file, const std::string& path);

    std::unique_ptr<AudioDevice> device_;
    std::map<int, Sound> sounds_;
    std::map<std::string, double> lengthByPath_;
    float masterVolume_ = 1;
    int lastId_ = 0;
};

}  // namespace pellora
