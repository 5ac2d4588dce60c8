/*
 * Pairs a queue of requests with a worker by means of a running number. The worker's results are
 * matched to their requests in collect, which runs when takeDecoded is called, so the queue itself
 * is not touched by the worker's thread.
 */
#include "engine/render/TextureLoader.h"

#include <algorithm>

namespace pellora {

void TextureLoader::add(Request request) {
    std::string key = std::to_string(added_++);
    // A file that an earlier request decodes is decoded once, and found in the cache by then.
    const bool isDecodedBefore =
        std::ranges::any_of(requests_, [&](const Waiting& waiting) { return waiting.request.path == request.path; });
    // The path is copied, since the request itself is moved into the queue below.
    worker_.add(key, [path = request.path, isDecodedBefore](const std::stop_token&) {
        return isDecodedBefore ? std::nullopt : Image::decode(path);
    });
    requests_.push_back({std::move(key), std::move(request)});
}

std::optional<TextureLoader::Request> TextureLoader::takeDecoded() {
    collect();
    // Looks at the front alone, so a later request that is ready waits for those before it.
    if (requests_.empty() || !requests_.front().isDecoded) return std::nullopt;
    Request request = std::move(requests_.front().request);
    requests_.pop_front();
    return request;
}

void TextureLoader::waitUntilDecoded() {
    worker_.waitUntilIdle();
}

void TextureLoader::collect() {
    for (auto& [key, picture] : worker_.takeDone()) {
        const auto waiting = std::ranges::find(requests_, key, &Waiting::key);
        if (waiting == requests_.end()) continue;
        waiting->isDecoded = true;
        // An empty outer optional means that the decode threw; an empty inner one means that it
        // returned no picture.
        waiting->request.hasThrown = !picture;
        waiting->request.picture = std::move(picture).value_or(std::nullopt);
    }
}

}  // namespace pellora
