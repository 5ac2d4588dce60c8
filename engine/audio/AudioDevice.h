// The sound card behind `AudioEngine`: it makes the engine's sounds heard and decides nothing about them.
// Effects are decoded whole and mixed on channels; one long sound at a time is streamed. Preloaded effects are
// decoded on a thread of the device's own, since one Ogg file takes the main thread a whole millisecond or more.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace pellora {

class AudioDevice {
public:
    /// Null, and a line in the log, when there is no sound card.
    static std::unique_ptr<AudioDevice> open();
    ~AudioDevice();

    void preload(const std::string& path, double length);
    void unload(const std::string& path);

    void play(int id, const std::string& path, double length, bool loop, float volume);
    /// These ignore an id that is no longer heard.
    void stop(int id);
    void setPaused(int id, bool paused);
    void setVolume(int id, float volume);

private:
    static constexpr int kChannelCount = 48;

    struct Release {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    using Chunk = std::unique_ptr<Mix_Chunk, Release>;

    Mix_Chunk* decode(const std::string& path);
    Chunk load(const std::string& path);
    void decodeQueued(std::stop_token stop);
    void forgetQueued(const std::string& path);
    /// Keeps the decoded effects that are still wanted.
    void takeDecoded();
    void stream(int id, const std::string& path, bool loop, float volume);
    /// -1 when the sound has none.
    int findChannel(int id) const;

    std::map<std::string, Chunk> chunks_;
    /// Preloaded and not decoded yet: a decoded effect that is no longer here was unloaded meanwhile.
    std::set<std::string> undecoded_;

    /// The mixer's loader is not made for two threads at once.
    std::mutex loading_;
    std::mutex queueMutex_;
    std::condition_variable_any queueChanged_;
    std::deque<std::string> queue_;                       // guarded by queueMutex_
    std::vector<std::pair<std::string, Chunk>> decoded_;  // guarded by queueMutex_
    std::array<int, kChannelCount> idByChannel_{};
    std::unique_ptr<Mix_Music, Release> stream_;
    int streamId_ = 0;
    std::jthread decoder_;
};

}  // namespace pellora
