// Named pictures that are parts of a sprite sheet, and the cache that reads them from the sheet's property list.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace pellora {

struct SpriteFrame : Object {
    RefPtr<Texture> texture;
    /// In pixels from the sheet's top left, with the size that the picture has upright.
    Rect rect;
    /// The sheet holds the picture turned a quarter clockwise.
    bool rotated = false;
    /// The size before transparent margins were trimmed, and the trimmed centre's offset from the whole one's.
    Size originalSize;
    Vec2 offset;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Without `imageFile`, the sheet is the one that the list names, or else the PNG of the list's own name.
    void addSpriteFramesWithFile(const std::string& listFile, const std::string& imageFile = {});
    /// Null, and a line in the log, for an unknown name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// Drops the frames of the sheets that no sprite shows.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames() { frames_.clear(); }

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace pellora
