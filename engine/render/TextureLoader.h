// The texture cache's loading thread: decodes requested files one after another and hands them back in that order.
// All operations belong to the main thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/Texture.h"

namespace pellora {

class TextureLoader {
public:
    struct Request {
        /// As it was asked for, and as found.
        std::string file;
        std::string path;
        std::function<void(Texture*)> loaded;
        std::function<void()> failed;
        /// Empty when decoding failed, or was left to an earlier request for the same file.
        std::optional<DecodedPicture> picture{};
    };

    void add(Request request);
    /// The oldest request, once it is decoded.
    std::optional<Request> takeDecoded();
    void waitUntilDecoded();
    bool isIdle() const { return requests_.empty(); }

private:
    void work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Request> requests_;
    /// How many of the oldest requests are done.
    size_t decoded_ = 0;
    std::jthread thread_{[this](std::stop_token stop) { work(stop); }};
};

}  // namespace pellora
