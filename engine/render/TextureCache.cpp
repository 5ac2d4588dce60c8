/*
 * Maps full paths and caller-made keys to textures, and fills the map either at once or through a
 * loader created on first need. For a background load, addImageAsync queues the request and
 * schedules answerNextRequest, which takes one decoded picture at a time, stores it and calls
 * back. That schedule exists while the loader has requests and ends with the last one.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/render/TextureLoader.h"

namespace pellora {
namespace {

constexpr const char* kAnswerKey = "answerNextRequest";

std::string findPicture(const std::string& file) {
    std::string path = Files::instance().findFullPath(file);
    if (path.empty()) logMissing("picture", file);
    return path;
}

}  // namespace

// Defined here, where TextureLoader is a complete type, as the unique_ptr to it requires.
TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& file) {
    const std::string path = findPicture(file);
    if (path.empty()) return nullptr;
    // The key is the full path, so different names that lead to one file share a texture.
    if (Texture* cached = find(path)) return cached;
    return store(file, path, Image::decode(path));
}

Texture* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image) return nullptr;
    // No path is passed on, so the texture keeps its image.
    return textures_[key] = make<Texture>(image);
}

void TextureCache::addImageAsync(const std::string& file, Loaded loaded, Failed failed) {
    std::string path = findPicture(file);
    if (path.empty()) {
        if (failed) failed();
        return;
    }
    if (Texture* cached = find(path)) {
        if (loaded) loaded(cached);
        return;
    }
    if (!loader_) loader_ = std::make_unique<TextureLoader>();
    // Has to be asked before the request is added: a loader that is not idle has its answers
    // scheduled already.
    if (loader_->isIdle()) Scheduler::instance().schedule(this, kAnswerKey, 0, [this](float) { answerNextRequest(); });
    loader_->add({file, std::move(path), std::move(loaded), std::move(failed)});
}

void TextureCache::answerNextRequest() {
    auto request = loader_->takeDecoded();
    if (!request) return;
    // Settled before the callbacks run, since one of them may add a request, which schedules anew,
    // or reset the cache, which destroys the loader.
    if (loader_->isIdle()) Scheduler::instance().unschedule(this, kAnswerKey);

    // The file may have entered the cache since it was requested, through addImage or an earlier
    // request.
    Texture* texture = find(request->path);
    // A decode that threw is not tried again here, where a throw would end the game.
    if (!texture && !request->hasThrown) {
        // A request without a picture is decoded here, on the main thread. That happens when it
        // was left to an earlier request whose texture has gone from the cache since.
        texture = store(request->file, request->path,
                        request->picture ? std::move(request->picture) : Image::decode(request->path));
    }
    if (texture && request->loaded) request->loaded(texture);
    if (!texture && request->failed) request->failed();
}

void TextureCache::waitUntilDecoded() {
    if (loader_) loader_->waitUntilDecoded();
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    Texture* texture = find(key);
    return texture ? texture : find(Files::instance().findFullPath(key));
}

void TextureCache::removeTextureForKey(const std::string& key) {
    const Texture* texture = getTextureForKey(key);
    // Compares textures, not keys, so every key of the same texture goes. When nothing was found,
    // no entry matches.
    std::erase_if(textures_, [&](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeUnusedTextures() {
    // The one reference left is the cache's own.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::reset() {
    // Comes before the loader goes, because answerNextRequest uses the loader without a check.
    Scheduler::instance().unschedule(this, kAnswerKey);
    loader_.reset();
    textures_.clear();
}

Texture* TextureCache::find(const std::string& key) const {
    const auto entry = textures_.find(key);
    return entry == textures_.end() ? nullptr : entry->second.get();
}

Texture* TextureCache::store(const std::string& file, const std::string& path, std::optional<DecodedPicture> picture) {
    if (!picture) {
        logMissing("picture", file);
        return nullptr;
    }
    return textures_[path] = make<Texture>(make<Image>(std::move(*picture)), path);
}

}  // namespace pellora
