#include "app/characters/PolygonSpriteEx.h"

namespace pellora {

PolygonSpriteEx* PolygonSpriteEx::create(const std::string& file, const std::vector<Vec2>& outline, const Rect& rect) {
    auto* sprite = make<PolygonSpriteEx>();
    sprite->initWithPoly2tri(file, outline, rect);
    return sprite;
}

bool PolygonSpriteEx::initWithPoly2tri(const std::string& file, const std::vector<Vec2>& outline, const Rect& rect) {
    // A picture that does not load is logged by the cache; the sprite then keeps its place and draws nothing.
    initWithFile(file);
    setSpriteFileName(file);
    setPolygonInfo(createPolygonInfo(outline, rect));
    setAnchorPoint(kAnchorCenter);
    return true;
}

PolygonInfo PolygonSpriteEx::createPolygonInfo(const std::vector<Vec2>& outline, const Rect& rect) {
    return {rect, outline, triangulate(outline)};
}

}
