// Turns sound files into samples that the card takes as they are, on threads that never hold the mixing thread up.
// A file whose headers give a rate, a channel count or a length that no sound of the game has is damaged, and is
// refused before anything is made for its samples; so is a file far larger than any sound, and an Ogg stream that is
// not whole: cut, overwritten in part, a page lost, or bytes after its end. A decode gives exactly the samples that
// the headers claim, or nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Worker.h"

namespace pellora {

/// Interleaved 16-bit samples in the machine's byte order.
using Samples = std::vector<std::int16_t>;
using SharedSamples = std::shared_ptr<const Samples>;

/// Asked before each chunk of a file is decoded, the first numbered 0, and before a length is read, as `kMeasuring`:
/// false gives the work up.
using GoOn = std::function<bool(int chunk)>;
constexpr int kMeasuring = -1;

/// How long an Ogg Vorbis or WAVE file plays, in seconds, read from its headers; nothing when it is not one, or its
/// headers are odd.
std::optional<double> measureSound(std::string_view bytes);

/// The file's samples with `channels` to a frame at `rate` frames a second; nothing when it cannot be decoded, its
/// headers are odd, it holds more or fewer samples than they claim, or `goOn` gave it up.
std::optional<Samples> decodeSound(std::string_view bytes, int rate, int channels, const GoOn& goOn = {});

/// What a file became on a loading thread: its length, and its samples when they were asked for.
struct LoadedSound {
    double seconds = 0;
    SharedSamples samples;
};

/// For tests: sees each chunk of each decode on the decoding thread, before it is decoded; `stop` says that nobody
/// waits for it any more. Null stops watching.
using DecodeWatch = void (*)(const std::string& path, int chunk, const std::stop_token& stop);
void watchDecoding(DecodeWatch watch);

/// Loads files, one after another, on a worker of its own. A file is loaded once however often it is pushed, and a
/// load that is forgotten, or still running as the queue stops, stops at its next chunk. All but the worker's thread
/// itself is for one thread.
class DecodeQueue {
public:
    /// Makes what a file's bytes hold; nothing when they cannot be played.
    using Work = std::function<std::optional<LoadedSound>(std::string_view bytes, const GoOn& goOn)>;
    /// A file's path and what it became.
    using Loaded = std::pair<std::string, std::optional<LoadedSound>>;

    explicit DecodeQueue(Work work);

    /// An urgent file goes before those waiting.
    void push(const std::string& path, bool urgent);
    void forget(const std::string& path);
    /// Returns once every file pushed so far has been loaded or forgotten.
    void waitUntilIdle();
    /// The files loaded since the last call; nothing for one that failed. Forgotten ones are not among them.
    std::vector<Loaded> takeDecoded();
    /// Gives up every load, and returns once the thread has ended.
    void stop();

private:
    std::optional<LoadedSound> load(const std::string& path, const std::stop_token& stop) const;

    Work work_;
    /// Last, so that it stops before the rest is gone.
    Worker<std::optional<LoadedSound>> worker_{"the sound decoder"};
};

}  // namespace pellora
