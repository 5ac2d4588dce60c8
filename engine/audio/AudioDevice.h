// The sound card behind `AudioEngine`: it makes the engine's sounds heard and decides nothing about them.
// Effects are decoded whole and mixed on channels; one long sound at a time is streamed.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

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

    Mix_Chunk* decode(const std::string& path);
    void stream(int id, const std::string& path, bool loop, float volume);
    /// -1 when the sound has none.
    int findChannel(int id) const;

    std::map<std::string, std::unique_ptr<Mix_Chunk, Release>> chunks_;
    std::set<std::string> undecoded_;
    std::array<int, kChannelCount> idByChannel_{};
    std::unique_ptr<Mix_Music, Release> stream_;
    int streamId_ = 0;
};

}  // namespace pellora
