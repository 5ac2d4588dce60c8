// Where a skeleton's pictures lie: named regions on pages, read from the text that docs/formats.md describes.
// Reading makes plain data on any thread; the pages' textures are added afterwards, on the main thread.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace pellora {

class Texture;

struct AtlasPage {
    std::string file;
    RefPtr<Texture> texture;
};

struct AtlasRegion {
    const AtlasPage* page = nullptr;
    /// From the page's top left.
    Rect pixels;
    /// The picture before its margins were trimmed, and the margins at the left and the bottom.
    Size original;
    Vec2 offset{0, 0};
};

class Atlas {
public:
    /// Null when the text is malformed, has no region or names a page outside the folder of `file`, the atlas's own
    /// (the asset root for "").
    static std::shared_ptr<Atlas> parse(std::string_view text, const std::string& file);
    /// Null also when the file is missing.
    static std::shared_ptr<Atlas> read(const std::string& file);

    Atlas() = default;
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Takes hold of every page's texture; false when one cannot be loaded or a region lies outside it.
    /// From here on the atlas belongs to the main thread.
    bool loadPages();
    const AtlasRegion* findRegion(const std::string& name) const;

private:
    std::deque<AtlasPage> pages_;
    std::map<std::string, AtlasRegion> regions_;
};

/// Lets an atlas page name a texture in memory instead of a file. It keeps no texture alive. Main thread only.
class NamedTextures {
public:
    /// A name that is taken keeps its texture.
    static void add(const std::string& name, Texture* texture);
    static Texture* find(const std::string& name);
    static void remove(const std::string& name);
    static void clear();

    /// The texture of that name, otherwise the texture cache's for that file; null when there is neither.
    static RefPtr<Texture> findOrLoad(const std::string& name);
};

}
