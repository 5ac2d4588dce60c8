// Holds one texture for each picture file, and loads files in the background on a thread of its own.
// Every operation and every callback belongs to the main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace pellora {

class TextureLoader;

class TextureCache {
public:
    using Loaded = std::function<void(Texture*)>;
    using Failed = std::function<void()>;

    static TextureCache& instance();
    ~TextureCache();

    /// The file's texture, decoded now unless it is cached: a picture that cannot be drawn is refused here, as on the
    /// loading thread. Null when it is missing or malformed (logged once, by `file`).
    Texture* addImage(const std::string& file);
    /// Caches a texture of the image under `key`, in place of any earlier one.
    Texture* addImage(Image* image, const std::string& key);

    /// Calls exactly one of the two: at once for a cached or missing file, otherwise in a later frame, one request a
    /// frame in the order they were made.
    void addImageAsync(const std::string& file, Loaded loaded, Failed failed = {});
    /// Blocks until every requested file is decoded, so that the frames in which they are answered are repeatable.
    void waitUntilDecoded();

    /// By key or by file name; null when it is not cached.
    Texture* getTextureForKey(const std::string& key) const;

    /// Those who hold a removed texture go on using it.
    void removeTextureForKey(const std::string& key);
    /// Drops the textures that nothing else holds.
    void removeUnusedTextures();
    /// Drops every texture, and every request without an answer.
    void reset();

private:
    TextureCache();
    Texture* find(const std::string& key) const;
    /// Null for no picture, which is logged by the name that it was asked for.
    Texture* store(const std::string& file, const std::string& path, std::optional<DecodedPicture> picture);
    void answerNextRequest();

    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    std::unique_ptr<TextureLoader> loader_;
};

}  // namespace pellora
