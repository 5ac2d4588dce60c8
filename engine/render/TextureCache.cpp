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

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

RefPtr<Texture> TextureCache::addImage(const std::string& file) {
    const std::string path = findPicture(file);
    if (path.empty()) return nullptr;
    if (RefPtr<Texture> cached = find(path)) return cached;
    return store(path, Texture::load(path));
}

RefPtr<Texture> TextureCache::addImage(RefPtr<Image> image, const std::string& key) {
    if (!image) return nullptr;
    auto texture = make<Texture>(std::move(image));
    const std::lock_guard lock(mutex_);
    return textures_[key] = texture;
}

void TextureCache::addImageAsync(const std::string& file, Loaded loaded, Failed failed) {
    std::string path = findPicture(file);
    if (path.empty()) {
        if (failed) failed();
        return;
    }
    if (const RefPtr<Texture> cached = find(path)) {
        if (loaded) loaded(cached.get());
        return;
    }
    if (!loader_) loader_ = std::make_unique<TextureLoader>();
    if (loader_->isIdle()) Scheduler::instance().schedule(this, kAnswerKey, [this](float) { answerNextRequest(); });
    loader_->add({std::move(path), std::move(loaded), std::move(failed), nullptr});
}

void TextureCache::answerNextRequest() {
    const auto request = loader_->takeDecoded();
    if (!request) return;
    if (loader_->isIdle()) Scheduler::instance().unschedule(this, kAnswerKey);

    const RefPtr<Texture> texture = request->texture ? store(request->path, request->texture) : addImage(request->path);
    if (texture && request->loaded) request->loaded(texture.get());
    if (!texture && request->failed) request->failed();
}

void TextureCache::waitUntilDecoded() {
    if (loader_) loader_->waitUntilDecoded();
}

RefPtr<Texture> TextureCache::getTextureForKey(const std::string& key) const {
    const RefPtr<Texture> texture = find(key);
    return texture ? texture : find(Files::instance().findFullPath(key));
}

void TextureCache::removeTextureForKey(const std::string& key) {
    removeTexture(getTextureForKey(key).get());
}

void TextureCache::removeTexture(const Texture* texture) {
    const std::lock_guard lock(mutex_);
    std::erase_if(textures_, [&](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeUnusedTextures() {
    const std::lock_guard lock(mutex_);
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::reset() {
    Scheduler::instance().unschedule(this, kAnswerKey);
    loader_.reset();
    const std::lock_guard lock(mutex_);
    textures_.clear();
}

RefPtr<Texture> TextureCache::find(const std::string& key) const {
    const std::lock_guard lock(mutex_);
    const auto entry = textures_.find(key);
    return entry == textures_.end() ? nullptr : entry->second;
}

/** When two loads of one file race, the first to arrive is the one that everybody gets. */
RefPtr<Texture> TextureCache::store(const std::string& path, RefPtr<Texture> texture) {
    if (!texture) return nullptr;
    const std::lock_guard lock(mutex_);
    return textures_.try_emplace(path, std::move(texture)).first->second;
}

}  // namespace pellora
