// Turns sound files into samples that the card takes as they are, on threads that never hold the mixing thread up.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace pellora {

/// Interleaved 16-bit samples in the machine's byte order.
using Samples = std::vector<std::int16_t>;
using SharedSamples = std::shared_ptr<const Samples>;

/// An Ogg Vorbis or WAVE file's samples with `channels` to a frame at `rate` frames a second; nothing when it cannot be
/// decoded.
std::optional<Samples> decodeSound(std::string_view bytes, int rate, int channels);

/// Decodes files, one after another, on a thread of its own. All but the thread itself is for one thread.
class DecodeQueue {
public:
    DecodeQueue(int rate, int channels);

    /// An urgent file goes before those waiting.
    void push(const std::string& path, bool urgent);
    void forget(const std::string& path);
    /// The files decoded since the last call; null for one that failed.
    std::vector<std::pair<std::string, SharedSamples>> takeDecoded();

private:
    void decodeQueued(std::stop_token stop);

    int rate_;
    int channels_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::string> queue_;                            // guarded by mutex_
    std::vector<std::pair<std::string, SharedSamples>> done_;  // guarded by mutex_
    /// Last, so that it stops before the rest is gone.
    std::jthread thread_;
};

}  // namespace pellora
