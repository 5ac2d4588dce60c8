#include "engine/render/TextureLoader.h"

#include <SDL_thread.h>

#include <algorithm>

namespace pellora {

void TextureLoader::add(Request request) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
    changed_.notify_all();
}

std::optional<TextureLoader::Request> TextureLoader::takeDecoded() {
    const std::lock_guard lock(mutex_);
    if (decoded_ == 0) return std::nullopt;
    Request request = std::move(requests_.front());
    requests_.pop_front();
    --decoded_;
    return request;
}

void TextureLoader::waitUntilDecoded() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return decoded_ == requests_.size(); });
}

void TextureLoader::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return decoded_ < requests_.size(); }) && !stop.stop_requested()) {
        const auto next = requests_.begin() + static_cast<ptrdiff_t>(decoded_);
        const std::string path = next->path;
        if (std::ranges::find(requests_.begin(), next, path, &Request::path) == next) {
            lock.unlock();
            auto picture = Image::decode(path);
            lock.lock();
            requests_[decoded_].picture = std::move(picture);
        }
        ++decoded_;
        changed_.notify_all();
    }
    SDL_TLSCleanup();  // a failed decode leaves its message with the thread
}

}  // namespace pellora
