// The sound card behind `AudioEngine`: it makes the engine's sounds heard and decides nothing about them.
// Effects are decoded whole and mixed by `Mixer` onto the one long sound that is streamed. Preloaded effects are
// decoded on a thread of the device's own, since one Ogg file takes the main thread a whole millisecond or more.
// A sound that stops glides out over a few milliseconds after the engine has let it go; a track that replaces a
// stopping one starts once that one is silent.
#pragma once

#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/Mixer.h"

namespace pellora {

class AudioDevice {
public:
    /// Null, and a line in the log, when there is no sound card.
    static std::unique_ptr<AudioDevice> open();
    /// Use `open`.
    explicit AudioDevice(Mixer mixer);
    ~AudioDevice();

    void preload(const std::string& path, double length);
    void unload(const std::string& path);

    void play(int id, const std::string& path, double length, bool loop, float volume);
    /// These ignore an id that is no longer heard.
    void stop(int id);
    void setPaused(int id, bool paused);
    void setVolume(int id, float volume);

private:
    /// Effects heard at once, those gliding out included.
    static constexpr int kSoundLimit = 48;

    struct Release {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    using Chunk = std::unique_ptr<Mix_Chunk, Release>;
    /// Shared with the sounds that play it, so that unloading a file lets its sounds glide out.
    using SharedChunk = std::shared_ptr<Mix_Chunk>;
    /// A track waiting for the stopped one to fall silent.
    struct Track {
        int id;
        std::string path;
        bool loop;
        float volume;
        bool paused = false;
    };

    static void mixEffects(int channel, void* samples, int bytes, void* device);
    SharedChunk decode(const std::string& path);
    Chunk load(const std::string& path);
    void decodeQueued(std::stop_token stop);
    void forgetQueued(const std::string& path);
    /// Keeps the decoded effects that are still wanted.
    void takeDecoded();
    /// Frees the effects that the mixer has done with.
    void freeEnded();
    /// Whether a long sound that starts now can be streamed at once, or has to wait for the stopping track.
    bool canStreamNow() const;
    void stream(const Track& track);
    void stopStream();
    /// Halts the stopped track once it is silent and starts the waiting one.
    void settleStream();

    std::map<std::string, SharedChunk> chunks_;
    /// Preloaded and not decoded yet: a decoded effect that is no longer here was unloaded meanwhile.
    std::set<std::string> undecoded_;

    /// The mixer's loader is not made for two threads at once.
    std::mutex loading_;
    std::mutex queueMutex_;
    std::condition_variable_any queueChanged_;
    std::deque<std::string> queue_;                       // guarded by queueMutex_
    std::vector<std::pair<std::string, Chunk>> decoded_;  // guarded by queueMutex_
    /// Held by the mixing thread while it mixes: never call the sound library while holding it.
    mutable std::mutex mixing_;
    Mixer mixer_;  // guarded by mixing_
    std::unique_ptr<Mix_Music, Release> stream_;
    /// 0 while the stream is stopping, or when there is none.
    int streamId_ = 0;
    std::optional<Track> waitingTrack_;
    std::jthread decoder_;
};

}  // namespace pellora
