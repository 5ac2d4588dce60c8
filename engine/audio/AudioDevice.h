// The sound card behind `AudioEngine`: it makes the engine's sounds heard and decides nothing about them.
// Files are decoded whole on threads of the device's own, effects on one and long tracks on another, straight into
// the card's format; the card's thread only mixes them. No decoding, loading or freeing happens under a lock that the
// card's thread takes, so a buffer is never late, and that thread takes no other lock and allocates nothing. A decode
// that nobody waits for any more, a stopped track's or one still running as the device closes, is given up. Every
// sound glides in and out through `Mixer`, the whole mix too as the device closes.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundDecoder.h"

namespace pellora {

class AudioDevice {
public:
    /// Sees every buffer that goes to the card, on the card's thread, with its channels to a frame and frames a second.
    using Listener = std::function<void(std::span<const std::int16_t>, int, int)>;

    /// Null, and a line in the log, when there is no sound card or it does not take 16-bit samples.
    static std::unique_ptr<AudioDevice> open();
    /// For tools that measure what is heard; an empty one stops listening. Until one is set, the card's thread only
    /// looks at a flag.
    static void setListener(Listener listener);

    /// Use `open`, which has started SDL's sound: this opens the card, paused, in whatever format it gives.
    AudioDevice();
    /// Lets the mix glide out before it closes the card, and ends SDL's sound.
    ~AudioDevice();

    void preload(const std::string& path, double length);
    void unload(const std::string& path);

    /// A track, a sound of `kLongFromSeconds` or more, is heard whatever else is.
    void play(int id, const std::string& path, double length, bool loop, float volume, bool paused);
    /// These ignore an id that is no longer heard.
    void stop(int id);
    void setPaused(int id, bool paused);
    void setVolume(int id, float volume);

private:
    /// A sound asked for before its file was decoded.
    struct Waiting {
        int id;
        std::string path;
        bool loop;
        float volume;
        bool paused;
    };

    static SDL_AudioDeviceID openCard(AudioDevice* device, SDL_AudioSpec& format);
    static void mix(void* device, Uint8* bytes, int length);
    bool isUsable() const;
    static bool isLong(double length);
    DecodeQueue& queueFor(bool isTrack);
    /// Starts decoding a file that is neither decoded nor on its way.
    void decode(const std::string& path, double length, bool urgent);
    /// Keeps the decoded effects that are still wanted, and starts the sounds that waited for them.
    void takeDecoded();
    void take(const std::string& path, const std::optional<LoadedSound>& loaded);
    void start(const Waiting& sound, const SharedSamples& samples, bool isTrack);
    /// Gives up decoding a track that no sound waits for.
    void forgetUnwantedTrack(const std::string& path);
    Waiting* findWaiting(int id);
    /// Frees the sounds that the mixer has done with.
    void freeEnded();
    void glideOut();

    SDL_AudioSpec format_{};
    SDL_AudioDeviceID id_;
    /// Effects, kept until they are unloaded; a long track is kept only by the mixer, as it is heard.
    std::map<std::string, SharedSamples> effects_;
    /// The files being decoded, each with whether it is a long track.
    std::map<std::string, bool> decoding_;
    std::vector<Waiting> waiting_;

    /// Held by the card's thread while it mixes: hold it only to hand a pointer over.
    std::mutex mixing_;
    Mixer mixer_;  // guarded by mixing_
    DecodeQueue effectQueue_;
    DecodeQueue trackQueue_;
};

}  // namespace pellora
