// A polygon cut out of a picture that remembers its file, so that a piece of fruit can be cut again.
#pragma once

#include <string>

#include "engine/scene/PolygonSprite.h"

namespace pellora {

class PolygonSpriteEx : public PolygonSprite {
public:
    /// The outline is in pixels from the picture's bottom left. Always a sprite: without its picture it draws nothing.
    static PolygonSpriteEx* create(const std::string& file, const std::vector<Vec2>& outline, const Rect& rect = {});
    /// Always true.
    bool initWithPoly2tri(const std::string& file, const std::vector<Vec2>& outline, const Rect& rect);
    static PolygonInfo createPolygonInfo(const std::vector<Vec2>& outline, const Rect& rect);

    const std::string& getSpriteFileName() const { return fileName_; }
    void setSpriteFileName(std::string name) { fileName_ = std::move(name); }

private:
    std::string fileName_;
};

}
