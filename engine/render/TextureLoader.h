// The texture cache's loader: decodes requested files one after another on a worker of its own, and hands them back
// in that order. All operations belong to the main thread.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Worker.h"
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
        /// Whether its decode threw, which the main thread must not try again.
        bool hasThrown = false;
    };

    void add(Request request);
    /// The oldest request, once it is decoded.
    std::optional<Request> takeDecoded();
    void waitUntilDecoded();
    bool isIdle() const { return requests_.empty(); }

private:
    struct Waiting {
        std::string key;
        Request request;
        bool isDecoded = false;
    };

    /// Hands what the worker decoded to the requests that wait for it.
    void collect();

    std::deque<Waiting> requests_;
    std::uint64_t added_ = 0;
    /// Last, so that it stops before the rest is gone.
    Worker<std::optional<DecodedPicture>> worker_{"the picture loader"};
};

}  // namespace pellora
