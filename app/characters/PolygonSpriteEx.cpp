#include "app/characters/PolygonSpriteEx.h"

namespace pellora {

PolygonSpriteEx* PolygonSpriteEx::create(const std::string& file, const std::vector<Vec2>& outline, const Rect& rect) {
    auto* sprite = make<PolygonSpriteEx>();
    return sprite->initWithPoly2tri(file, outline, rect) ? sprite : nullptr;
}

bool PolygonSpriteEx::initWithPoly2tri(const std::string& file, const std::vector<Vec2>& outline, const Rect& rect) {
    if (!initWithFile(file)) return false;
    setSpriteFileName(file);
    setPolygonInfo(createPolygonInfo(outline, rect));
    setAnchorPoint(kAnchorCenter);
    return true;
}

PolygonInfo PolygonSpriteEx::createPolygonInfo(const std::vector<Vec2>& outline, const Rect& rect) {
    return {rect, outline, triangulate(outline)};
}

}
